#pragma once
// The breeder's pedigree logo: shown, and chosen by the user, on the
// settings window's Pedigree page and in the print designer. It stores the
// logo in the settings row by itself, apart from the settings window's Save.

#include <QWidget>

class logoChooser : public QWidget {
    Q_OBJECT
public:
    explicit logoChooser(QWidget* parent = nullptr);
};
