// The choosers the layout builder makes read the herd the window's source
// gives when they read, as the main window's do while files open and close.

#include "widgets/contactchooser.h"
#include "widgets/namechooser.h"
#include "windows/layout/controlspec.h"
#include "windows/layout/layoutbuilder.h"

#include "support/animalrow.h"
#include "support/testdatabase.h"

#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds a name chooser and a contact chooser through the layout builder, handing it a function
// that returns the currently open herd. The same two ids are then written with no herd, with an
// open one and with none again, and the names shown are compared after each write. The cases share
// the widgets and run in order, so the last one also proves that names shown earlier go away.
TEST(ChooserHerd, AnIdWrittenShowsItsNameInTheHerdTheSourceGivesThen)
{
    TestDatabase database;
    const QString bella = insertAnimalRow(database.connection(), {.name = "Bella"});
    database.exec(QStringLiteral("INSERT INTO contacts (name) VALUES (?)"), {QStringLiteral("Ann")});
    const QString ann = QString::number(database.connection().lastInsertId());

    std::shared_ptr<Herd> open;  // no file open yet
    QWidget window;
    // The function captures `open` by reference, so assigning a new herd in the loop reaches
    // choosers that are already built.
    layout::Builder builder(&window, &window, [&open] { return open; });
    builder.build({layout::ControlSpec{.order = 1, .name = "picName", .kind = layout::Kind::Custom,
                                       .className = "nameChooser", .width = 340, .height = 26},
                   layout::ControlSpec{.order = 2, .name = "picBuyer", .kind = layout::Kind::Custom,
                                       .className = "contactChooser", .top = 30, .width = 340, .height = 26}},
                  {});
    auto* animal = builder.registry().get<nameChooser>(QStringLiteral("picName"));
    auto* contact = builder.registry().get<contactChooser>(QStringLiteral("picBuyer"));
    ASSERT_NE(animal, nullptr);
    ASSERT_NE(contact, nullptr);

    struct Case {
        const char* what;
        bool fileOpen;
        QString animalName;
        QString contactName;
    };
    const std::vector<Case> cases{
        {"no file open", false, QString(), QString()},
        {"the file opened", true, QStringLiteral("Bella"), QStringLiteral("Ann")},
        {"the file closed again", false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open = c.fileOpen ? database.openHerd() : nullptr;
        // QLineEdit reports a text change only when the text differs. Without the clearing, the
        // second case would write the id already there and the name would not be looked up again.
        animal->txtId->clear();
        contact->txtId->clear();
        animal->txtId->setText(bella);
        contact->txtId->setText(ann);
        EXPECT_EQ(animal->txtName->text(), c.animalName);
        EXPECT_EQ(contact->txtName->text(), c.contactName);
    }
}

} // namespace
