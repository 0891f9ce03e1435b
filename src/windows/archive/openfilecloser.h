#pragma once
// What the archive window asks of the main window, without knowing the main
// window itself: the database file it holds open closed before the archive
// reads or replaces that file.

class OpenFileCloser {
public:
    // Closes the file held open and shows the open page; nothing while no
    // file is open.
    virtual void closeOpenFile() = 0;

protected:
    ~OpenFileCloser() = default;
};
