#pragma once
// One animal's pedigree page in the branch layout: a heading with the name,
// logo and stud details, the animal's details and photo, and up to six
// generations of ancestors, each a name cell over a detail cell, joined by
// green branch lines. Built in one call from its options and its context.

#include "engine/web/buildcontext.h"
#include "engine/web/pagegenerator.h"

#include <QString>
#include <QStringList>

namespace web {

// Cells the box layout shares.
// The name text: red prefix, name, green suffix and the sex mark, escaped;
// "&nbsp;" for an empty id.
QString nameText(BuildContext& context, const QString& id);
// The page of the animal as linked from another page of its site.
QString pageLink(BuildContext& context, const QString& id);
// The animal's full siblings as escaped lines, its own in bold.
QString litterList(BuildContext& context, const QString& id);
// The name cell of an animal, its name linked to its page when `linked`;
// rowspan 0 writes none. Empty for an empty id.
QString nameCell(BuildContext& context, qint64 rowspan, const QString& cellClass, const QString& id, bool linked);

// The last index of the ancestor array a page of G generations shows.
qint64 lastAncestorIndex(qint64 generations);
// Whether a branch page of these options reads its ancestors' whole records.
bool branchReadsRecords(const PageOptions& options);

class Branchpedigree {
public:
    Branchpedigree(BuildContext& context, const PageOptions& options);

    // Builds the page unless the stop token is raised; every run ends with
    // isComplete set. A failure is logged and leaves htmlResult empty.
    using Run = PageRun;
    Run run();

    QString bn(qint64 rowspan, const QString& cellClass, qint64 index, bool flag = false);
    QString bd(qint64 rowspan, const QString& cellClass, qint64 index, bool flag = false);
    QString bt(qint64 index);
    QString ba(qint64 index);
    QString createBranchHtml();
    // A whole table of n generations, a row of name cells and a row of
    // detail cells per row pair; no page calls it. Counts above 12 are
    // taken as 12: the ancestor array ends long before.
    QString buildPedigreeHTML(qint64 generations);

    QStringList htmlTree;
    QString htmlResult;
    bool isComplete = false;

private:
    QString idAt(qint64 index) const;
    QString headPiece() const;
    QString headingTable();
    QString subjectTable();
    QString ancestorTable();
    QString footer() const;

    BuildContext& context_;
    const PageOptions& options_;
};

} // namespace web
