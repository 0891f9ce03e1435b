#pragma once
// One animal's pedigree page in the box layout: a heading with the name,
// logo and stud details, the animal's details and photo, then a grid of pale
// green and pink boxes, one column per generation under its heading. Built
// in one call from its options and its context, as the branch page is; the
// name, link and litter texts are the branch page's own.

#include "engine/web/buildcontext.h"
#include "engine/web/pagegenerator.h"

#include <QString>
#include <QStringList>

namespace web {

// Whether a box page of these options reads its ancestors' whole records.
bool boxReadsRecords(const PageOptions& options);
// The last index of the ancestor array a box page of the count fills.
qint64 boxLastAncestorIndex(qint64 generations);

class Boxpedigree {
public:
    Boxpedigree(BuildContext& context, const PageOptions& options);

    // Builds the page unless the stop token is raised; every run ends with
    // isComplete set. A failure leaves htmlResult empty and is handed back.
    using Run = PageRun;
    Run run();

    // The whole page; throws on a failure that spoils the page (no settings
    // record). The generation count is taken as 3 to 6 first.
    QString createBoxHtml();

    // The grid's rows, the cell texts of one box and the subject's texts.
    QString makeBoxPedigree(qint64 generations);
    qint64 getHTMLGenNum() const;
    QString br(qint64 index);
    QString bn(qint64 rowspan, const QString& cellClass, qint64 index, bool asParagraph);
    QString bd(qint64 rowspan, const QString& cellClass, qint64 index, bool asParagraph);
    QString bt(qint64 index);
    QString ba(qint64 index);

    QStringList htmlTree;
    QString htmlResult;
    bool isComplete = false;
    qint64 genNumber = 4;  // as the page builds it after createBoxHtml: 3 to 6

private:
    QString idAt(qint64 index) const;
    QString fieldLines(const QString& id);
    QString headPiece();
    QString titleBlock();
    QString subjectBlock();
    QString headingPart() const;
    QString footer() const;

    BuildContext& context_;
    const PageOptions& options_;
};

} // namespace web
