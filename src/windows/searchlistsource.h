#pragma once
// What windows other than the main window may ask of it about the search
// list, without knowing the main window itself.

#include <QStringList>

class SearchListSource {
public:
    // The animals the search list shows, top to bottom.
    virtual QStringList searchListIds() const = 0;

protected:
    ~SearchListSource() = default;
};
