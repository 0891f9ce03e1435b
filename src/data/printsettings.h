#pragma once
// One certificate template: what the print designer holds as its current
// settings (publicVar.P) and what the pedigree charts read of it. For now
// the label templates of the six generation columns and the stored layout;
// the fonts, colours and pictures come with the designer.

#include <QString>
#include <QStringList>

class PrintSettings {
public:
    // Label templates, with [variables], of the subject's box (gen0), the
    // parents (gen1), and so on to the fifth generation of ancestors (gen5).
    QString gen0;
    QString gen1;
    QString gen2;
    QString gen3;
    QString gen4;
    QString gen5;
    // The stored layout of the certificate: a position list, or empty.
    QString objectPositions;

    // Every generation's template becomes "[prefix] [name] [suffix]";
    // nothing else changes.
    void setDefaultProperties();
    // gen0 to gen5, in that order.
    QStringList generationTemplates() const;
};
