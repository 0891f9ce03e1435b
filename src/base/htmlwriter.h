#pragma once
// Building HTML pages (web pedigrees, reports, printed pages) from texts that
// come from the records: every such text is escaped and every link encoded
// and checked, so a name like "<script>" or a link "javascript:..." shows as
// text and never runs in the reader's browser.
//
// Tag and attribute names are the program's own: they are taken only as
// string literals, checked while compiling (letters, digits, "-" and ":";
// no "on..." event attributes, whose values would be script).

#include <QLatin1String>
#include <QString>

#include <cstddef>
#include <string_view>
#include <vector>

namespace html {

// The text with & < > " ' as &amp; &lt; &gt; &quot; &#39;, safe between
// tags and inside attribute values in either kind of quotes.
QString escape(const QString& text);

// Escaped as above, each of the text's own line ends (CR LF, CR or LF) then
// one "<br>".
QString escapeLines(const QString& text);

// The link in the form an href or src attribute takes: UTF-8 percent-encoded
// ("my dog.jpg" -> "my%20dog.jpg", quotes, "<", ">" and blanks too), with the
// characters that give a link its structure (: / ? # & = and a "%" that
// starts an escape) kept, so encoding twice changes nothing. Empty when the
// link is refused: a scheme other than http, https, ftp, mailto or file
// ("javascript:", "data:", "vbscript:" and "c:" among them), judged as a
// browser reads it, tabs and line breaks inside and blanks around ignored.
// The result still needs attribute escaping (for "&"), which Writer does.
QString encodeLink(const QString& url);

namespace detail {

constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr bool isHtmlName(std::string_view name)
{
    if (name.empty() || !isAsciiLetter(name.front())) return false;
    for (const char c : name) {
        if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '-' && c != ':') return false;
    }
    return true;
}

constexpr bool isEventAttribute(std::string_view name)
{
    return name.size() > 2 && (name[0] == 'o' || name[0] == 'O') && (name[1] == 'n' || name[1] == 'N');
}

} // namespace detail

// A tag name written in the program ("p", "td", "h1"). A name that breaks the
// rules reaches the throw while compiling, which stops the build.
class Tag {
public:
    template <std::size_t N>
    consteval Tag(const char (&name)[N]) : name_(name, N - 1)
    {
        if (!detail::isHtmlName(name_)) throw "a tag name is letters, digits and '-'";
    }
    QLatin1String latin1() const { return QLatin1String(name_.data(), static_cast<qsizetype>(name_.size())); }

private:
    std::string_view name_;
};

// An attribute name written in the program ("class", "href", "colspan").
class AttributeName {
public:
    template <std::size_t N>
    consteval AttributeName(const char (&name)[N]) : name_(name, N - 1)
    {
        if (!detail::isHtmlName(name_)) throw "an attribute name is letters, digits, '-' and ':'";
        if (detail::isEventAttribute(name_)) throw "event attributes hold script and are not written";
    }
    QLatin1String latin1() const { return QLatin1String(name_.data(), static_cast<qsizetype>(name_.size())); }

private:
    std::string_view name_;
};

struct Attribute {
    AttributeName name;
    QString value;  // plain text; escaped when written, encoded when a link
};
using Attributes = std::vector<Attribute>;

// A page or a piece of one, written in order. Attribute values are escaped;
// those that hold a link (href, src, action, ...) are also encoded with
// encodeLink, and dropped when it refuses them.
class Writer {
public:
    // Text between tags, escaped. Not for the inside of script or style
    // elements, where escaping does not apply.
    Writer& text(const QString& text);
    // Markup as it is: only the program's own template markup, never a text
    // from the records or the user.
    Writer& raw(const QString& markup);

    // An element with its start tag, escaped text and end tag. A void element
    // ("br", "img", "hr", ...) has no text and no end tag.
    Writer& element(Tag tag, const QString& text, const Attributes& attributes = {});
    // A start tag; every element but a void one is to be closed.
    Writer& open(Tag tag, const Attributes& attributes = {});
    // The end tag of the innermost open element, which must be this tag.
    Writer& close(Tag tag);

    // A link to href with the text; a refused link leaves the text alone.
    Writer& link(const QString& href, const QString& text, const Attributes& attributes = {});
    // An image; a refused source leaves the alternative text alone.
    Writer& image(const QString& src, const QString& alt, const Attributes& attributes = {});

    QString result() const { return html_; }
    // Every end tag matched its start tag and no element is left open.
    bool wellFormed() const { return !mismatched_ && open_.empty(); }

private:
    void startTag(Tag tag, const Attributes& attributes);

    QString html_;
    std::vector<QLatin1String> open_;
    bool mismatched_ = false;
};

} // namespace html
