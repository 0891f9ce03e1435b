#pragma once
// The about panel: logo, product word, product name and the about text. Used
// in the About window and on the main window's open page.

#include <QWidget>

class QLabel;

class aboutInfo : public QWidget {
    Q_OBJECT
public:
    explicit aboutInfo(QWidget* parent = nullptr);

    // Version, web site, e-mail and, when the language file names one, its author.
    static QString getAboutText();
    // The version as the About box shows it: "10.09.09", no stage word.
    static QString shortVersion();

    QLabel* picLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblProduct = nullptr;
    QLabel* lblVelmoran = nullptr;

protected:
    // The about text takes the panel's height, less its bottom margin: a
    // holder with more room shows more lines (the small-screen hint).
    void resizeEvent(QResizeEvent* event) override;

private:
    void Event_Open();
};
