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
    ArchiveAccountDialog dialog({QStringLiteral("ftp.example.invalid:2121"), QString(), QString(), {}}, false);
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

TEST(ArchiveAccountDialog, ReturnInTheFieldIsOkAndEscapeCancels)
{
    const struct {
        const char* name;
        Qt::Key key;
        QDialog::DialogCode result;
    } cases[] = {
        {"Return", Qt::Key_Return, QDialog::Accepted},
        {"Escape", Qt::Key_Escape, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArchiveAccountDialog dialog({QStringLiteral("ftp.example.invalid"), QStringLiteral("breeder"), QString(), {}}, false);
        dialog.show();
        QTest::keyClicks(dialog.password, QStringLiteral("s3cret"));
        QTest::keyClick(dialog.password, c.key);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), c.result);
    }
}

TEST(ArchiveAccountDialog, ARefusedLoginIsSaidAbove)
{
    for (const bool refused : {false, true}) {
        ArchiveAccountDialog dialog({}, refused);
        EXPECT_EQ(dialog.note->text().contains(QStringLiteral("refused")), refused);
    }
}

} // namespace
