#pragma once
// What the archive window asks of the main window, without knowing the main
// window itself: the database file it holds open closed before the archive
// reads or replaces that file, and the settings of the file open or open
// last, whose breeder names the archive's folder.

#include <QString>

#include <memory>

class User;

class OpenFileCloser {
public:
    // Closes the file held open and shows the open page; nothing while no
    // file is open. The windows of the file close first: false, with the
    // file still open, when one of them keeps the user's unsaved typing.
    [[nodiscard]] virtual bool closeOpenFile() = 0;
    // The path of the file held open; "" while none is.
    virtual QString openFilePath() const = 0;
    // The settings record of the file open, or of the one open last once it
    // closed; none before any file was opened.
    virtual std::shared_ptr<const User> lastSettings() const = 0;

protected:
    ~OpenFileCloser() = default;
};
