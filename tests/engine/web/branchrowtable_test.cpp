// The branch page's whole-table writer: per row pair a row of name cells and
// a row of detail cells, for the counts its table gives, with empty slots and
// indices past the end of the ancestor array.
#include "engine/web/branchpedigree.h"

#include "webfixture.h"

namespace {

class RowTable : public WebFixture {
protected:
    QString row(const QString& name, const QString& sex)
    {
        insert(QStringLiteral("tree"), {{QStringLiteral("name"), name}, {QStringLiteral("sex"), sex},
                                        {QStringLiteral("tag"), name + QLatin1String("-t")}});
        return QString::number(db.connection().lastInsertId());
    }
    web::PageOptions options() const
    {
        web::PageOptions page;
        page.genPics = false;
        page.genFields = {QStringLiteral("tag")};
        page.fields = {QStringLiteral("tag")};
        page.includeHeader = true;
        return page;
    }
    static QString name(const char* n, const char* sex, int span, const char* cls)
    {
        return QStringLiteral("<td rowspan = '%1' class='%2'>%3 (%4)</td>")
            .arg(span)
            .arg(QLatin1String(cls), QLatin1String(n), QLatin1String(sex));
    }
    static QString detail(const char* n, int span, const char* cls)
    {
        return QStringLiteral("<td rowspan = '%1' class='%2'>Registration: %3-t</td>").arg(span).arg(QLatin1String(cls), QLatin1String(n));
    }
    static QString table(const QStringList& rows)
    {
        QString text = QStringLiteral("<table><tbody>");
        for (const QString& r : rows) text += QLatin1String("<tr>") + r + QLatin1String("</tr>\n");
        return text + QLatin1String("</tbody></table>");
    }
};

TEST_F(RowTable, EachCountGivesTheRowPairsOfItsTable)
{
    const QString s = row(QStringLiteral("S"), QStringLiteral("male"));
    const QString a = row(QStringLiteral("A"), QStringLiteral("male"));
    const QString b = row(QStringLiteral("B"), QStringLiteral("female"));
    const QString c = row(QStringLiteral("C"), QStringLiteral("male"));
    const struct {
        qint64 generations;
        QString expected;
    } cases[] = {
        {-2, table({})},
        {0, table({})},
        {1, table({name("S", "M", 1, "n"), detail("S", 1, "d")})},
        {2, table({name("S", "M", 1, "n") + name("A", "M", 2, "n lb"), detail("S", 1, "d") + detail("A", 2, "d lb"),
                   name("A", "M", 1, "n"), detail("A", 1, "d")})},
        // Index 2 twice in row pair 2, as its layout gives it.
        {3, table({name("S", "M", 1, "n") + name("A", "M", 2, "n lb") + name("C", "M", 4, "n lb"),
                   detail("S", 1, "d") + detail("A", 2, "d lb") + detail("C", 4, "d lb"),
                   name("A", "M", 1, "n"), detail("A", 1, "d"),
                   name("B", "F", 1, "n") + name("B", "F", 2, "n lb"), detail("B", 1, "d") + detail("B", 2, "d lb"),
                   name("C", "M", 1, "n"), detail("C", 1, "d")})},
    };
    web::PageOptions page = options();
    web::Branchpedigree pedigree(context(), page);
    pedigree.htmlTree = {s, a, b, c};
    for (const auto& t : cases) EXPECT_EQ(pedigree.buildPedigreeHTML(t.generations), t.expected) << t.generations;
}

TEST_F(RowTable, AnEmptySlotKeepsOnlyItsEmptyDetailCellAndOnePastTheEndNeither)
{
    const QString s = row(QStringLiteral("S"), QStringLiteral("male"));
    const QString b = row(QStringLiteral("B"), QStringLiteral("female"));
    web::PageOptions page = options();
    web::Branchpedigree pedigree(context(), page);
    pedigree.htmlTree = {s, QString(), b};  // index 3 lies past the end
    EXPECT_EQ(pedigree.buildPedigreeHTML(3),
              table({name("S", "M", 1, "n"), detail("S", 1, "d") + QLatin1String("<td rowspan = '2'></td>"),
                     QString(), QStringLiteral("<td rowspan = '1'></td>"),
                     name("B", "F", 1, "n") + name("B", "F", 2, "n lb"), detail("B", 1, "d") + detail("B", 2, "d lb"),
                     QString(), QString()}));
}

TEST_F(RowTable, ASiteOfAllAnimalsLinksTheNameCells)
{
    const QString s = row(QStringLiteral("S"), QStringLiteral("male"));
    web::PageOptions page = options();
    web::Branchpedigree pedigree(context(true), page);
    pedigree.htmlTree = {s};
    EXPECT_EQ(pedigree.buildPedigreeHTML(1),
              table({QStringLiteral("<td rowspan ='1' class='n'><a href='S.html'>S (M)</a></td>"), detail("S", 1, "d")}));
}

} // namespace
