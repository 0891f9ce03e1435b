// The output kinds of a description, and the sibling list as a page cell.

#include "engine/describe/output.h"

#include "describefixture.h"

#include <QRegularExpression>

namespace {

using describe::OutputKind;
using describe::Render;

// Each input goes through both kinds, so a row shows what they share and where they part. Plain
// text loses nothing but the markers. Html drops the markers too, then escapes the five special
// characters and turns line ends into break tags.
TEST(DescribeFinish, PlainKeepsTheTextAndHtmlEscapesItOnce)
{
    const QString empty(describe::emptyMarker);
    const QString keep(describe::keepMarker);
    struct Case {
        QString plain, asPlain, asHtml;
    };
    // A CR LF pair counts as one line end and a lone CR as another, so "one\r\ntwo\rthree\n" gets
    // three break tags, while the plain form keeps its carriage returns. Input is taken as plain
    // text, so an ampersand that already starts an entity is escaped again.
    const Case cases[] = {
        {"Rex <b>&</b> Co", "Rex <b>&</b> Co", "Rex &lt;b&gt;&amp;&lt;/b&gt; Co"},
        {"Won \"Best\"\nat Tom's", "Won \"Best\"\nat Tom's", "Won &quot;Best&quot;<br>at Tom&#39;s"},
        {"one\r\ntwo\rthree\n", "one\r\ntwo\rthree\n", "one<br>two<br>three<br>"},
        {"a" + empty + "b" + keep + "\n" + keep, "ab\n", "ab<br>"},
        {"&amp;", "&amp;", "&amp;amp;"},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.toStdString());
        EXPECT_EQ(describe::finish(OutputKind::PlainText, c.plain), c.asPlain);
        EXPECT_EQ(describe::finish(OutputKind::Html, c.plain), c.asHtml);
    }
}

TEST(DescribeFinish, RenderAppliesItsOwnKind)
{
    // An empty Source will do here, because finish needs no connection, kinship engine or
    // settings.
    const Render html(Render::Source{}, OutputKind::Html, 1);
    const Render plain(Render::Source{}, OutputKind::PlainText, 1);
    EXPECT_EQ(html.finish(QStringLiteral("a<b\nc")), QStringLiteral("a&lt;b<br>c"));
    EXPECT_EQ(plain.finish(QStringLiteral("a<b\nc")), QStringLiteral("a<b\nc"));
}

class SiblingsHtmlTest : public DescribeFixture {
protected:
    QString cellOf(const QString& id)
    {
        // A new render for each call keeps cached animals of one cell out of the next.
        Render render(Render::Source{db.shared(), kinship::engine(db.connection()), user, true}, OutputKind::Html, 1);
        return describe::siblingsHtml(render, render.animal(id));
    }
    // The number of the one bold line, or 0 when not exactly one line is bold.
    static int boldNumber(const QString& cell)
    {
        // The match below finds the first bold line alone, so two bold lines would pass unnoticed
        // without this count. Numbering starts at 1, which leaves 0 free to mean failure.
        if (cell.count(QStringLiteral("<b>")) != 1) return 0;
        const auto match = QRegularExpression(QStringLiteral("<b>(\\d+)\\. ")).match(cell);
        return match.hasMatch() ? match.captured(1).toInt() : 0;
    }
};

TEST_F(SiblingsHtmlTest, EscapesEveryLineAndBoldsTheAnimalsOwnRow)
{
    const QString max = add(QStringLiteral("Max"), QStringLiteral("male"));
    const QString queen = add(QStringLiteral("Queen"), QStringLiteral("female"));
    add(QStringLiteral("<Arno & Co>"), QStringLiteral("male"), max, queen);
    const QString cleo = add(QStringLiteral("Cleo"), QStringLiteral("female"), max, queen, {{"prefix", "Oak"}});
    // Half shares the sire but has no dam, so he must stay out of Cleo's cell.
    add(QStringLiteral("Half"), QStringLiteral("male"), max, QString());
    // Max and Queen have no recorded parents either, so matching on two empty parent ids would put
    // them in Stray's cell.
    const QString stray = add(QStringLiteral("Stray"), QStringLiteral("female"));

    struct Case {
        QString id, expected;
    };
    const Case cases[] = {
        {cleo, "<br>1. &lt;Arno &amp; Co&gt; (M)<br><b>2. Oak Cleo (F)</b><br>"},
        {stray, "<br><b>1. Stray (F)</b><br>"},  // not every parentless animal
        {"999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        EXPECT_EQ(cellOf(c.id), c.expected);
    }
}

TEST_F(SiblingsHtmlTest, ASiblingOfTheSameNameStaysPlain)
{
    // Two full siblings share a name, so the bold row has to be chosen by id: choosing by name
    // would bold both, and boldNumber would return 0.
    const QString max = add(QStringLiteral("Max"), QStringLiteral("male"));
    const QString queen = add(QStringLiteral("Queen"), QStringLiteral("female"));
    const QString first = add(QStringLiteral("Bella"), QStringLiteral("female"), max, queen);
    const QString second = add(QStringLiteral("Bella"), QStringLiteral("female"), max, queen);
    // Abel sorts first and takes number 1, which leaves 2 and 3 for the two Bellas.
    add(QStringLiteral("Abel"), QStringLiteral("undefined"), max, queen);

    const QString firstCell = cellOf(first);
    const QString secondCell = cellOf(second);
    EXPECT_TRUE(firstCell.startsWith(QStringLiteral("<br>1. Abel Undefined<br>"))) << firstCell.toStdString();
    // The copies are needed because remove changes the string in place. Without the bold tags both
    // cells must be equal, so the order doesn't depend on which sibling is asked about.
    EXPECT_EQ(QString(firstCell).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")),
              QString(secondCell).remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>")));
    const int firstBold = boldNumber(firstCell);
    const int secondBold = boldNumber(secondCell);
    // Which Bella comes first is left open; each cell just has to mark a different one.
    EXPECT_TRUE((firstBold == 2 && secondBold == 3) || (firstBold == 3 && secondBold == 2))
        << firstCell.toStdString() << " / " << secondCell.toStdString();
}

TEST_F(SiblingsHtmlTest, NoConnectionGivesNoCell)
{
    const QString id = add(QStringLiteral("Bella"), QStringLiteral("female"));
    Animal bella;
    // The id is set by hand because a render without a connection would load an empty animal. This
    // way a valid id reaches siblingsHtml and the null connection alone accounts for the empty
    // result.
    bella.id = id;
    Render render(Render::Source{nullptr, kinship::engine(db.connection()), user, true}, OutputKind::Html, 1);
    EXPECT_EQ(describe::siblingsHtml(render, bella), QString());
}

} // namespace
