#pragma once
// The Tree tab's way back: the animals that were current before each click on
// a pedigree box, newest first. The charts add to it, the back button takes
// from it and a pick in the search list starts it anew.

#include <QString>
#include <QStringList>

class BackHistory {
public:
    // Puts the animal in front; an empty id is not kept.
    void push(const QString& id);
    // Takes the newest entry off and returns it; empty when there is none.
    QString take();
    void clear() { ids_.clear(); }
    bool isEmpty() const { return ids_.isEmpty(); }
    // The entries newest first, each followed by "," (34 then 12: "34,12,").
    QString text() const;

private:
    QStringList ids_;
};
