#pragma once
// The field chooser: 32 boxes of animal fields (the key of each is its
// tooltip), Select All, Deselect All and Done. Shown modally; Done gives the
// ticked keys in box order, any other close gives none. The custom fields'
// boxes show the names the settings gave them when the chooser was made and
// are hidden for fields without a name. Its texts stay as laid out.

#include "windows/toolwindow/toolwindow.h"

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class frmFieldChoices : public toolwindow::ToolWindow<frmFieldChoices, QDialog> {
    Q_OBJECT
public:
    // The one chooser the web pedigree window uses: made over the main
    // window on first use, kept (hidden) after Done, released by its close
    // box, so the next use reads the custom field names again.
    static frmFieldChoices* instance(std::shared_ptr<Herd> herd);
    static frmFieldChoices* existing(); // null when none is kept

    explicit frmFieldChoices(std::shared_ptr<Herd> herd, QWidget* parent = nullptr);
    ~frmFieldChoices() override;

    static constexpr int fieldCount = 32;
    // The keys by box index.
    static const QStringList& keys();

    // Unticks every box, then ticks those whose key is one of `keys`
    // (letter case ignored; hidden boxes too). No list only unticks.
    void loadFields(const std::optional<QStringList>& keys);
    // Centred over the main window, modal: the ticked keys in box order after
    // Done (an empty list when none is ticked); no list when closed another way.
    std::optional<QStringList> getfields();
    // The ticked keys in box order.
    QStringList tickedKeys() const;

    std::vector<QCheckBox*> chkField;
    QPushButton* btnSelectAll = nullptr;
    QPushButton* btnDeselectAll = nullptr;
    QPushButton* btnDone = nullptr;
    // True once Done was pressed in this run.
    bool OK = false;

    void btnDone_Action();
    void btnSelectAll_Action();
    void btnDeselectAll_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCustomFieldCheckboxes();
    void selectBoxes(bool ticked);
    static int customBox(int customField);

    bool shared_ = false;  // the instance() one, released when closed
    bool waiting_ = false; // getfields shows it
    bool closed_ = false;
};
