// The report's pedigree page is built from the herd it is handed, whatever
// file the program has open elsewhere.
#include "engine/reports/pedigreepage.h"

#include "engine/charts/chartmodel.h"
#include "reportfixture.h"

#include <QBuffer>
#include <QImage>

namespace {

class PedigreePage : public ReportFixture {
protected:
    void storeLogo()
    {
        QImage logo(20, 10, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(logo.save(&buffer, "PNG"));
        ASSERT_TRUE(database.exec(QStringLiteral("UPDATE settings SET logoPic = ? WHERE id = 1"), {bytes}));
    }
};

TEST_F(PedigreePage, TheCertificateIsReadFromTheHerdItIsHanded)
{
    const QString id = addAnimal(QStringLiteral("Ch"), QStringLiteral("Rosebud"), QStringLiteral("female"));
    storeLogo();
    user.stud = QStringLiteral("Hill Farm Stud");
    const Herd herd = this->herd();
    // Another, empty file open beside it changes nothing.
    TestDatabase elsewhere;

    const std::optional<PrintSettings> settings = pdfs::reportTemplate(herd.connection(), QString());
    ASSERT_TRUE(settings.has_value());
    const certificate::Certificate page = pdfs::reportCertificate(herd, false, nullptr, animal.get(), *settings);
    EXPECT_EQ(page.connection, database.shared());
    EXPECT_EQ(page.user.get(), &user);
    EXPECT_EQ(page.animalId, id);
    EXPECT_FALSE(page.logo.isNull()) << "the logo of the herd's settings";
    const certificate::LayoutObject* subject = page.layout.find(charts::Family::Box, 0);
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(subject->animalId, id);
    const certificate::LayoutObject* title = page.layout.find(charts::Family::BoldTitle);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, user.stud);
}

} // namespace
