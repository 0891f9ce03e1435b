/*
 * Checks how text and links become HTML, from the bottom up: the name rules at compile time, then
 * the functions that escape text and encode links, and last the Writer that applies them. Each
 * test runs a table of inputs against the exact output expected. In the Writer cases a small
 * function drives a fresh writer, and both the markup and the verdict on its nesting are compared.
 */
#include "base/htmlwriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// These checks run while compiling, so the functions have to stay constexpr, and a broken rule
// stops the build.
static_assert(html::detail::isHtmlName("td") && html::detail::isHtmlName("xlink:href")
              && html::detail::isHtmlName("data-id"));
// A blank, a quote or > inside a name would end the name or the tag early, and escaping covers
// only texts and values, so such names have to be refused.
static_assert(!html::detail::isHtmlName("") && !html::detail::isHtmlName("a b") && !html::detail::isHtmlName("1a")
              && !html::detail::isHtmlName("a\"") && !html::detail::isHtmlName("a>"));
// The test is for a leading "on" in any letter case; "open" starts with "op" and stays allowed.
static_assert(html::detail::isEventAttribute("onclick") && html::detail::isEventAttribute("ONLOAD")
              && !html::detail::isEventAttribute("open"));

struct EscapeCase {
    QString text;
    QString escaped;
};

TEST(HtmlWriterTest, EscapeLeavesNoMarkupInText)
{
    // An ampersand is escaped whatever follows it, so "&amp;" becomes "&amp;amp;" and shows as
    // typed. Escaping is therefore not repeatable: doing it twice changes the text shown.
    const std::vector<EscapeCase> cases{
        {"", ""},
        {"Rex", "Rex"},
        {"<script>alert('x')</script>", "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"&amp;", "&amp;amp;"},
        {"\"quoted\"", "&quot;quoted&quot;"},
        {"Élodie von Ü, 日本 🐕", "Élodie von Ü, 日本 🐕"},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(html::escape(c.text), c.escaped);
    }
}

struct LinkCase {
    QString url;
    QString encoded;  // empty: refused
};

TEST(HtmlWriterTest, EscapeLinesGivesEachLineEndOneBreakAfterEscaping)
{
    // \r\n counts as one line end, so "a\n\r\nb" has two and gets two breaks. Escaping has to come
    // first, or the inserted <br> tags would themselves be escaped.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", ""},
        {"one line", "one line"},
        {"a\r\nb", "a<br>b"},
        {"a\rb\nc", "a<br>b<br>c"},
        {"a\n\r\nb", "a<br><br>b"},
        {"<b>\n&", "&lt;b&gt;<br>&amp;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(html::escapeLines(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown));
    }
}

TEST(HtmlWriterTest, EncodeLinkKeepsStructureEncodesTheRestAndRefusesScript)
{
    // A percent sign is kept only before two hex digits: "%20" stays, while "50%2.jpg" becomes
    // "50%252.jpg". Anything before a real colon is read as a scheme, so "c:" is refused like
    // "javascript:". Tabs and line breaks inside a scheme are refused too, because browsers drop
    // them and would still see "javascript:".
    const std::vector<LinkCase> cases{
        {"Rex.jpg", "Rex.jpg"},
        {"my dog.jpg", "my%20dog.jpg"},
        {"pages/Rex's page.html", "pages/Rex%27s%20page.html"},
        {"Rex\"><script>.jpg", "Rex%22%3E%3Cscript%3E.jpg"},
        {"chien é.jpg", "chien%20%C3%A9.jpg"},
        {"日本.html", "%E6%97%A5%E6%9C%AC.html"},
        {"100%.jpg", "100%25.jpg"},
        {"50%2.jpg", "50%252.jpg"},
        {"already%20encoded.jpg", "already%20encoded.jpg"},
        {"a\\b.jpg", "a%5Cb.jpg"},
        {"http://example.com/a b?x=1&y=2#top", "http://example.com/a%20b?x=1&y=2#top"},
        {"HTTPS://Example.com/", "HTTPS://Example.com/"},
        {"mailto:breeder@example.com", "mailto:breeder@example.com"},
        {"file:///home/me/Rex.jpg", "file:///home/me/Rex.jpg"},
        {"#litter", "#litter"},
        {"  Rex.jpg  ", "Rex.jpg"},
        {"", ""},
        {"   ", ""},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {"  javascript:alert(1)", ""},
        {"java\tscript:alert(1)", ""},
        {"java\nscript:alert(1)", ""},
        {"\x01javascript:alert(1)", ""},
        {"vbscript:msgbox", ""},
        {"data:text/html,<script>alert(1)</script>", ""},
        {"c:\\pictures\\Rex.jpg", ""},
        {"javascript%3Aalert(1)", "javascript%3Aalert(1)"},  // no scheme: a relative name
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        const QString encoded = html::encodeLink(c.url);
        EXPECT_EQ(encoded, c.encoded);
        // The writer encodes href values itself, so a link that a caller has already encoded must
        // pass through unchanged and not turn %20 into %2520.
        EXPECT_EQ(html::encodeLink(encoded), encoded) << "encoding twice changed it";
    }
}

struct PageCase {
    const char* name;
    std::function<void(html::Writer&)> build;
    QString html;
    bool wellFormed;
};

TEST(HtmlWriterTest, WriterEscapesEveryTextAndChecksEveryLink)
{
    // A link value takes two steps: the blank becomes %20 and then & becomes &amp; for the
    // attribute. A refused link or image leaves its escaped text behind, so the reader loses the
    // target but not the words. The last three cases misuse the writer: a text in a void element
    // and a wrong end tag are dropped from the output, and only wellFormed() tells of the mistake.
    const std::vector<PageCase> cases{
        {"text", [](html::Writer& w) { w.text("<b>Rex</b> & co"); }, "&lt;b&gt;Rex&lt;/b&gt; &amp; co", true},
        {"raw template markup", [](html::Writer& w) { w.raw("<hr>"); }, "<hr>", true},
        {"element", [](html::Writer& w) { w.element("td", "<script>x</script>"); },
         "<td>&lt;script&gt;x&lt;/script&gt;</td>", true},
        {"attribute values",
         [](html::Writer& w) { w.element("p", "x", {{"class", "a\" onclick=\"evil()"}, {"title", "it's <b>"}}); },
         "<p class=\"a&quot; onclick=&quot;evil()\" title=\"it&#39;s &lt;b&gt;\">x</p>", true},
        {"nested", [](html::Writer& w) { w.open("tr").element("td", "a").element("td", "b").close("tr"); },
         "<tr><td>a</td><td>b</td></tr>", true},
        {"link", [](html::Writer& w) { w.link("Rex page.html?a=1&b=2", "Rex & Co"); },
         "<a href=\"Rex%20page.html?a=1&amp;b=2\">Rex &amp; Co</a>", true},
        {"link with attributes", [](html::Writer& w) { w.link("a.html", "A", {{"target", "_blank"}}); },
         "<a href=\"a.html\" target=\"_blank\">A</a>", true},
        {"refused link keeps its text", [](html::Writer& w) { w.link("javascript:alert(1)", "<Rex>"); },
         "&lt;Rex&gt;", true},
        {"image", [](html::Writer& w) { w.image("my dog.jpg", "Rex \"the\" dog"); },
         "<img src=\"my%20dog.jpg\" alt=\"Rex &quot;the&quot; dog\">", true},
        {"refused image keeps its text", [](html::Writer& w) { w.image("data:image/png;base64,xx", "Rex"); }, "Rex",
         true},
        {"link attribute given directly is encoded",
         [](html::Writer& w) { w.element("a", "x", {{"href", "my page.html"}}); },
         "<a href=\"my%20page.html\">x</a>", true},
        {"refused link attribute given directly is left out",
         [](html::Writer& w) { w.element("a", "x", {{"href", " javascript:alert(1)"}, {"class", "c"}}); },
         "<a class=\"c\">x</a>", true},
        {"void element", [](html::Writer& w) { w.open("p").text("a").open("br").text("b").close("p"); },
         "<p>a<br>b</p>", true},
        {"void element with text", [](html::Writer& w) { w.element("br", "text"); }, "<br>", false},
        {"end tag of another element", [](html::Writer& w) { w.open("p").close("td"); }, "<p>", false},
        {"element left open", [](html::Writer& w) { w.open("table"); }, "<table>", false},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own writer, so neither markup nor a failed verdict carries over.
        html::Writer writer;
        c.build(writer);
        // Asking for the result closes nothing: an open table gives just "<table>", and
        // wellFormed() is then false.
        EXPECT_EQ(writer.result(), c.html);
        EXPECT_EQ(writer.wellFormed(), c.wellFormed);
    }
}

} // namespace
