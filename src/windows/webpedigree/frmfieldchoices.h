#pragma once
// The field chooser: 32 boxes of animal fields (the key of each is its
// tooltip), Select All, Deselect All and Done. Shown modally; Done gives the
// ticked keys in box order, any other close gives none.

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace layout {
class Builder;
}

class frmFieldChoices : public QDialog {
    Q_OBJECT
public:
    explicit frmFieldChoices(QWidget* parent = nullptr);
    ~frmFieldChoices() override;

    static constexpr int fieldCount = 32;
    // The keys by box index.
    static const QStringList& keys();

    // Unticks every box, then ticks those whose key is one of `keys`
    // (letter case ignored).
    void loadFields(const QStringList& keys);
    // Centred over the main window, modal: the ticked keys in box order after
    // Done; nothing when closed another way.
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

private:
    void selectBoxes(bool ticked);
    std::unique_ptr<layout::Builder> builder_;
};
