#pragma once
// What windows other than the main window may ask of it about its open
// page, without knowing the main window itself.

class OpenPageShower {
public:
    // The open page shown with the data folder's database list anew.
    virtual void showOpenPage() = 0;

protected:
    ~OpenPageShower() = default;
};
