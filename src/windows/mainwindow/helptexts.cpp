#include "windows/mainwindow/helptexts.h"

#include "widgets/formhelpers.h"
#include "base/language.h"

#include <functional>
#include <vector>

namespace helpTexts {
namespace {

const QString nl = QStringLiteral("\n");

QString deleteHint(const QString& click)
{
    return QStringLiteral("Select one or more rows ") + click + QStringLiteral(" and choose DELETE to remove entries.");
}

QString saleText(const Context& c, const QString& click)
{
    return QStringLiteral("Add sale of ") + c.species + QStringLiteral(". Choose the EDIT button to add or update information.")
           + nl + deleteHint(click);
}

struct Row {
    QString key; // empty: the species word
    std::function<QString(const Context&, const QString& click)> text;
};

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        {QString(),
         [](const Context& c, const QString&) {
             return QStringLiteral("The ") + c.species
                    + QStringLiteral(" tab displays basic information about the individual animal.") + nl
                    + QStringLiteral("Choose the EDIT button to add or make changes to this information.") + nl
                    + QStringLiteral("Choose the picture boxes to add a new picture or change an existing one. Fill "
                                     "picture boxes in order.");
         }},
        {QStringLiteral("journal"),
         [](const Context&, const QString& click) {
             return QStringLiteral("Add daily events in the Journal tab. This could include any daily notes you want "
                                   "to keep eg. results of training, behaviour etc.")
                    + nl
                    + QStringLiteral("Choose the EDIT button to add or make changes to this information. Select one or "
                                     "more rows ")
                    + click + QStringLiteral(" and choose DELETE to remove entries.");
         }},
        {QStringLiteral("Tree"),
         [](const Context& c, const QString&) {
             return QStringLiteral("View a 5/6 generation pedigree of the current ") + c.species
                    + QStringLiteral(". Add to the pedigree by right-clicking on an ancestor and choosing Add "
                                     "Father/Mother from the pop-up menu.")
                    + nl
                    + QStringLiteral("Select a view option from the list. The mouse-over view option can be used with "
                                     "other views by selecting it last.");
         }},
        {QStringLiteral("Descendants"),
         [](const Context& c, const QString&) {
             return QStringLiteral("Displays the Descendants of the current ") + c.species
                    + QStringLiteral(". Click on any name to view parents and highlight the bloodline back to the "
                                     "subject ")
                    + c.species + QStringLiteral(".");
         }},
        {QStringLiteral("Documents"),
         [](const Context&, const QString& click) {
             return QStringLiteral("Add links to Documents here. Links to previously compiled pdf pedigrees are also "
                                   "listed. Select a document and click VIEW to launch it.")
                    + nl
                    + QStringLiteral("Select OPEN FOLDER to view the actual files. Select one or more rows ") + click
                    + QStringLiteral(" and choose DELETE to remove entries.");
         }},
        {QStringLiteral("Shows"),
         [](const Context&, const QString& click) {
             return QStringLiteral("Record show events and results here. Choose the EDIT button to add or make "
                                   "changes to this information. Select one or more rows ")
                    + click + QStringLiteral(" and choose DELETE to remove entries.");
         }},
        {QStringLiteral("Treatments"),
         [](const Context&, const QString& click) {
             return QStringLiteral("Use Treatments to schedule things like vaccinations, grooming and vet "
                                   "appointments.")
                    + nl
                    + QStringLiteral("Click on a row and choose EDIT to make changes or MARK DONE when treatment is "
                                     "completed. Select one or more rows ")
                    + click + QStringLiteral(" and choose DELETE to remove records.");
         }},
        {QStringLiteral("Diet"),
         [](const Context& c, const QString& click) {
             return QStringLiteral("Click ADD to make a feeding plan for the selected ") + c.species
                    + QStringLiteral(" in the Search list. Your daily feeding schedule will display in the list.") + nl
                    + QStringLiteral("Click on a row and choose EDIT To make changes. Select one or more rows ") + click
                    + QStringLiteral(" and choose DELETE to remove records.");
         }},
        {QStringLiteral("Weights"),
         [](const Context& c, const QString& click) {
             return QStringLiteral("Click ADD to anter a new Weight for the selected ") + c.species
                    + QStringLiteral(" in the Search list. Click on a row and choose EDIT To make changes. Select one "
                                     "or more rows ")
                    + nl + click + QStringLiteral(" and choose DELETE To remove records.");
         }},
        {QStringLiteral("Health Notes"),
         [](const Context& c, const QString&) {
             if (c.healthNotes.size() < 3) return language::gl(QStringLiteral("Click ADD to enter Health Notes."));
             return QStringLiteral("Click EDIT to change or remove Health Notes for the selected ") + c.species
                    + QStringLiteral(" in the Search list.");
         }},
        {QStringLiteral("Heat"),
         [](const Context&, const QString&) {
             return QStringLiteral("Make sure you have information in Settings before you add a Heat event. Select a "
                                   "row and Choose the EDIT button to adjust intervals and dates based on your "
                                   "observations.")
                    + nl + QStringLiteral("Reminders will appear in the Calendar when they get close.");
         }},
        {QStringLiteral("Mating"),
         [](const Context& c, const QString& click) {
             const QString first =
                 c.eggLayer ? QStringLiteral("Track laying and hatching events here. Choose the EDIT button to add or "
                                             "update information eg. hatch. Hatch due and other milestone reminders "
                                             "will appear in the Calendar when they get close.")
                            : QStringLiteral("Track mating events here. Choose the EDIT button to add or update "
                                             "information. Births, weaning and other milestone reminders will appear "
                                             "in the Calendar when they get close.");
             return first + nl + deleteHint(click);
         }},
        {QStringLiteral("Pairs"),
         [](const Context&, const QString&) {
             return QStringLiteral("Pairs is a display page to group mating information together. To edit the "
                                   "offspring record click on the name and choose EDIT.");
         }},
        {QStringLiteral("Purchases"),
         [](const Context& c, const QString& click) {
             return QStringLiteral("Add details of the purchase of the current ") + c.species
                    + QStringLiteral(" here. Choose the EDIT button to add or update information.") + nl
                    + deleteHint(click);
         }},
        {QStringLiteral("Sold"), saleText},
        {QStringLiteral("For Sale"), saleText},
        {QStringLiteral("Produce"),
         [](const Context&, const QString& click) {
             return QStringLiteral("Use the Produce tab to record and graph anything your animal produces for sale "
                                   "eg. wool, milk etc. Choose the EDIT button to add or update information.")
                    + nl + deleteHint(click);
         }},
        {QStringLiteral("Expenditure"),
         [](const Context&, const QString& click) {
             return QStringLiteral("ADD basic income and expenses here. Choose the EDIT button to add or update "
                                   "information.")
                    + nl + deleteHint(click);
         }},
    };
    return table;
}

} // namespace

QString forTab(const QString& tabKey, const Context& context)
{
    const QString click = mysystem::CtrlClick();
    for (const Row& row : rows()) {
        const QString& key = row.key.isNull() ? context.species : row.key;
        if (tabKey.compare(key, Qt::CaseInsensitive) == 0) return row.text(context, click);
    }
    return QString();
}

} // namespace helpTexts
