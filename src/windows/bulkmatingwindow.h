#pragma once
// The bulk mating window's list of females, filled from selected animals.

#include <QStringList>
#include <QWidget>

class QListWidget;

class BulkMatingWindow : public QWidget {
    Q_OBJECT
public:
    explicit BulkMatingWindow(QWidget* parent);

    // Adds the females among the animals; females already listed stay.
    void fillBulkMatingList(const QStringList& ids);

    QListWidget* lstFemales = nullptr;

private:
    bool listed(const QString& id) const;
};
