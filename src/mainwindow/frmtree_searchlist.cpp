// The search list: selection, the simple search, the recent list, the result
// line, painting options and the sort button.
#include "mainwindow/frmtree.h"

#include "app/publicvar.h"
#include "core/language.h"
#include "data/user.h"

namespace {

// Builds the own-stock entry in the user's language, for example "My" followed by the animal type.
// Without a user the word is empty and the result ends in the space, so it matches only an entry
// built the same way.
QString myStockChoice()
{
    const QString word = publicVar.U ? publicVar.U->animalType : QString();
    return language::gl(QStringLiteral("My")) + QLatin1Char(' ') + word;
}

} // namespace

void frmTree::lstSearch_Change() {}

bool frmTree::lstSearch_CellClick(int, int, int, int)
{
    return false;
}

void frmTree::lstSearch_DoubleClick() {}

void frmTree::searchCharacter() {}

void frmTree::txtFind_TextChange() {}

bool frmTree::txtFind_MouseDown(int, int)
{
    return false;
}

bool frmTree::cboGroup_MouseDown(int, int)
{
    return false;
}

void frmTree::cboGroup_MouseEnter() {}

void frmTree::cboGroup_Change() {}

void frmTree::btnClearGroups_Action() {}

void frmTree::chkMyStock_Action() {}

void frmTree::chkRecent_Action() {}

void frmTree::btnClearRecent_Action() {}

// Writes the short result line first and the full sentence for the filter search after it. An
// exception on the way ends the work quietly, so the first label can be new while the second still
// shows the previous search.
void frmTree::ShowResultsCount()
{
    try {
        const int rows = lstSearch->rowCount();
        const QString count = QString::number(rows);
        if (rows > 0) {
            // One row reads "1 result. Click to view." and, on the next line, "Double click to
            // edit."; from two rows on the word is "results". Each phrase is translated by itself,
            // with the punctuation added outside it.
            lblResultsFound->setText(count + QLatin1Char(' ')
                                     + language::gl(rows == 1 ? QStringLiteral("result") : QStringLiteral("results"))
                                     + QStringLiteral(". ") + language::gl(QStringLiteral("Click to view"))
                                     + QLatin1Char('.') + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Double click to edit")) + QLatin1Char('.'));
        } else if (cboBreed->currentText().compare(myStockChoice(), Qt::CaseInsensitive) == 0) {
            // The breed box stands on the user's own stock here, so an empty list may only mean
            // that the animal belongs to someone else; hence the hint to widen the search.
            lblResultsFound->setText(language::gl(QStringLiteral("No result found")) + QLatin1Char('\n')
                                     + language::gl(QStringLiteral("Try searching All Records.")));
        } else {
            lblResultsFound->setText(language::gl(QStringLiteral("No result found.")));
        }

        // The page is recognised by its translated caption, so the tab's caption and the word
        // "Simple" must come from the same translation. If they differ, the simple search gets the
        // filter sentence too.
        const QString page = tabSearch->caption(tabSearch->value());
        if (page.compare(language::gl(QStringLiteral("Simple")), Qt::CaseInsensitive) == 0) {
            lblSubjectAnimal->clear();
            return;
        }
        // The phrase brings its own trailing space, so that leaving it out does not leave two
        // spaces in the sentence.
        const QString stock = optCStock->isChecked() ? language::gl(QStringLiteral("of my stock")) + QLatin1Char(' ')
                                                     : QString();
        const QString quote = QStringLiteral("\"");
        QString sentence = language::gl(QStringLiteral("Search Result")) + QStringLiteral(": ") + count
                           + QLatin1Char(' ') + stock + language::gl(QStringLiteral("records found where"))
                           + QLatin1Char(' ') + cboSearch->currentText() + QLatin1Char(' ')
                           + language::gl(QStringLiteral("is")) + QLatin1Char(' ') + quote + cboBreed->currentText()
                           + quote;
        if (!cboSearch2->currentText().isEmpty()) {
            // The words stand in the order of the optContains buttons, as the index from
            // checkSearchOption picks one directly. Another button needs another word here, or the
            // index runs past the array.
            static const char* const comparisons[] = {"is", "contains", "is not"};
            sentence += QLatin1Char(' ') + language::gl(QStringLiteral("and")) + QLatin1Char(' ')
                        + cboSearch2->currentText() + QLatin1Char(' ')
                        + language::gl(QString::fromLatin1(comparisons[checkSearchOption()])) + QLatin1Char(' ')
                        + quote + cboBreed2->currentText() + quote;
        }
        lblSubjectAnimal->setText(sentence);
    } catch (const std::exception&) {
        // What was written stays.
    }
}

int frmTree::checkSearchOption()
{
    // Empty places in the set are skipped. With no button checked the answer is 0, the same as for
    // the first button, which ShowResultsCount words as "is".
    for (int index = 0; index < static_cast<int>(optContains.size()); ++index) {
        if (optContains[static_cast<size_t>(index)] && optContains[static_cast<size_t>(index)]->isChecked()) return index;
    }
    return 0;
}

void frmTree::refreshSearch() {}

void frmTree::chkShowPhotos_Action() {}

void frmTree::chkShowPrefix_Action() {}

bool frmTree::cmdSort_MouseDown(int, int)
{
    return false;
}

void frmTree::cmdSort_MouseUp(int, int) {}
