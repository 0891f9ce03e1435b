#include "widgets/archiveaccountdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QPushButton* okButton(ArchiveAccountDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

TEST(ArchiveAccountDialog, OkWaitsForAllThreeAndThePasswordIsMasked)
{
    ArchiveAccountDialog dialog({QStringLiteral("ftp.example.invalid:2121"), QString(), QString()}, false);
    dialog.show();
    EXPECT_EQ(dialog.password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.server->text(), QStringLiteral("ftp.example.invalid:2121"));
    const struct {
        QLineEdit* field;
        const char* typed;
        bool okAfter;
    } steps[] = {
        {dialog.user, "breeder", false},
        {dialog.password, "s3cret pw", true},
    };
    EXPECT_FALSE(okButton(dialog)->isEnabled());
    for (const auto& step : steps) {
        QTest::keyClicks(step.field, QString::fromUtf8(step.typed));
        EXPECT_EQ(okButton(dialog)->isEnabled(), step.okAfter) << step.typed;
    }
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const archive::Account account = dialog.account();
    EXPECT_EQ(account.server, QStringLiteral("ftp.example.invalid:2121"));
    EXPECT_EQ(account.user, QStringLiteral("breeder"));
    EXPECT_EQ(account.password, QStringLiteral("s3cret pw"));
}

TEST(ArchiveAccountDialog, ARefusedLoginIsSaidAbove)
{
    for (const bool refused : {false, true}) {
        ArchiveAccountDialog dialog({}, refused);
        EXPECT_EQ(dialog.note->text().contains(QStringLiteral("refused")), refused);
    }
}

} // namespace
