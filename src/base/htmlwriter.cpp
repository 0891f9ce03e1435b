/*
 * Builds HTML text piece by piece, escaping what goes in and vetting links. Writer appends to one
 * string, html_, and keeps the open elements on the stack open_, so tags must be closed in the
 * reverse of the order they were opened; a slip sets mismatched_ and the writing goes on.
 * Attribute values pass through startTag, where those a browser follows as links first go through
 * encodeLink: cleaned, checked by scheme, then percent encoded. An empty result from encodeLink
 * means there is no link to write, and link and image then fall back to plain text.
 */
#include "base/htmlwriter.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace html {
namespace {

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Bytes a link keeps as they are: the unreserved characters and those that
// give it its structure. The apostrophe is left out: it would end an
// attribute written in single quotes by a careless template.
bool keptInLink(char c)
{
    if (detail::isAsciiLetter(c) || (c >= '0' && c <= '9')) return true;
    // The percent sign is missing here on purpose: percentEncoded decides by what follows it.
    constexpr std::string_view kept = "-._~:/?#[]@!$&()*+,;=";
    return kept.find(c) != std::string_view::npos;
}

// Browsers drop tabs and line breaks anywhere in a link, and control
// characters and blanks at its ends, before they read its scheme.
QString asBrowsersRead(const QString& url)
{
    QString cleaned;
    cleaned.reserve(url.size());
    for (const QChar c : url) {
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r')) cleaned += c;
    }
    const auto isEdge = [](QChar c) { return c.unicode() <= 0x20; };
    qsizetype start = 0;
    qsizetype end = cleaned.size();
    while (start < end && isEdge(cleaned.at(start))) ++start;
    while (end > start && isEdge(cleaned.at(end - 1))) --end;
    return cleaned.mid(start, end - start);
}

// The scheme before the first ":", lower case; empty for a relative link.
QString schemeOf(const QString& url)
{
    // A link starting with "/", "#", "?" or a digit has no scheme and counts as relative.
    if (url.isEmpty() || !detail::isAsciiLetter(url.front().toLatin1())) return {};
    for (qsizetype i = 1; i < url.size(); ++i) {
        const QChar c = url.at(i);
        if (c == QLatin1Char(':')) return url.left(i).toLower();
        const bool schemeCharacter = c.unicode() < 128
                                     && (c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-')
                                         || c == QLatin1Char('.'));
        // A character no scheme can hold before any colon makes the link relative: "a/b:c" stops
        // at the slash, so its colon is part of the path. "C:/x", though, yields the scheme "c".
        if (!schemeCharacter) return {};
    }
    return {};
}

// Compares exactly, so it relies on schemeOf having lowered the case. An empty scheme is not in
// the list; encodeLink lets relative links through before asking.
bool isAllowedScheme(const QString& scheme)
{
    static const std::array<QLatin1String, 5> allowed{QLatin1String("http"), QLatin1String("https"),
                                                      QLatin1String("ftp"), QLatin1String("mailto"),
                                                      QLatin1String("file")};
    return std::find(allowed.begin(), allowed.end(), scheme) != allowed.end();
}

QString percentEncoded(const QString& url)
{
    // Works on UTF-8 bytes, so a character outside ASCII becomes several escapes: "é" gives
    // "%C3%A9".
    const QByteArray bytes = url.toUtf8();
    QByteArray encoded;
    encoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        // An escape already there stays, so encoding a link twice changes nothing more: "a%20b" is
        // kept, while the lone sign in "100%" becomes "%25".
        const bool escapeAlready =
            c == '%' && i + 2 < bytes.size() && isHexDigit(bytes.at(i + 1)) && isHexDigit(bytes.at(i + 2));
        if (keptInLink(c) || escapeAlready) {
            encoded += c;
        } else {
            encoded += '%';
            // The cast keeps bytes from 128 up from counting as negative numbers; the padding
            // gives small ones their two digits, 1 becoming "%01".
            encoded += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
        }
    }
    return QString::fromLatin1(encoded);
}

// Attributes whose value the browser follows as a link.
bool holdsLink(QLatin1String name)
{
    static const std::array<QLatin1String, 9> linkAttributes{
        QLatin1String("href"),   QLatin1String("src"),        QLatin1String("action"),
        QLatin1String("cite"),   QLatin1String("formaction"), QLatin1String("poster"),
        QLatin1String("background"), QLatin1String("longdesc"), QLatin1String("xlink:href")};
    return std::any_of(linkAttributes.begin(), linkAttributes.end(),
                       [name](QLatin1String link) { return name.compare(link, Qt::CaseInsensitive) == 0; });
}

// These elements have no closing tag, so open keeps them off the stack and element never closes
// them.
bool isVoidElement(QLatin1String tag)
{
    static const std::array<QLatin1String, 13> voidElements{
        QLatin1String("area"), QLatin1String("base"),  QLatin1String("br"),     QLatin1String("col"),
        QLatin1String("embed"), QLatin1String("hr"),   QLatin1String("img"),    QLatin1String("input"),
        QLatin1String("link"), QLatin1String("meta"),  QLatin1String("source"), QLatin1String("track"),
        QLatin1String("wbr")};
    return std::any_of(voidElements.begin(), voidElements.end(),
                       [tag](QLatin1String v) { return tag.compare(v, Qt::CaseInsensitive) == 0; });
}

} // namespace

QString escape(const QString& text)
{
    // Most texts hold none of the five: they are shared, not copied.
    const auto special = [](QChar c) {
        return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\'';
    };
    if (std::none_of(text.begin(), text.end(), special)) return text;
    // One pass over the source, so the ampersands of the entities written are not escaped again.
    // Text that is already escaped does gain a second layer: "&lt;" becomes "&amp;lt;".
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': escaped += QLatin1String("&amp;"); break;
        case u'<': escaped += QLatin1String("&lt;"); break;
        case u'>': escaped += QLatin1String("&gt;"); break;
        case u'"': escaped += QLatin1String("&quot;"); break;
        case u'\'': escaped += QLatin1String("&#39;"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString escapeLines(const QString& text)
{
    // Escaping comes first, or the brackets of the "<br>" tags would be escaped too. CR LF is
    // replaced before the single characters, or one such line end would give two breaks.
    QString escaped = escape(text);
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    escaped.replace(QLatin1Char('\r'), QLatin1String("<br>"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

QString encodeLink(const QString& url)
{
    const QString link = asBrowsersRead(url);
    if (link.isEmpty()) return {};
    // The scheme is read from the cleaned link, the same string that is encoded and returned, so a
    // line break inside "mail\nto:" doesn't hide it.
    const QString scheme = schemeOf(link);
    if (!scheme.isEmpty() && !isAllowedScheme(scheme)) return {};
    return percentEncoded(link);
}

Writer& Writer::text(const QString& text)
{
    html_ += escape(text);
    return *this;
}

// Appends the markup unescaped, so any text in it must be escaped by the caller. Its tags don't
// enter open_, and close can't match them.
Writer& Writer::raw(const QString& markup)
{
    html_ += markup;
    return *this;
}

void Writer::startTag(Tag tag, const Attributes& attributes)
{
    html_ += QLatin1Char('<') + tag.latin1();
    for (const Attribute& attribute : attributes) {
        const QLatin1String name = attribute.name.latin1();
        QString value = attribute.value;
        if (holdsLink(name)) {
            value = encodeLink(value);
            if (value.isEmpty()) continue;  // a refused link is left out, never written as it came
        }
        // Links are escaped as well: percentEncoded keeps "&", which has to stand as "&amp;" in an
        // attribute. Names are written as they come.
        html_ += QLatin1Char(' ') + name + QLatin1String("=\"") + escape(value) + QLatin1Char('"');
    }
    html_ += QLatin1Char('>');
}

Writer& Writer::open(Tag tag, const Attributes& attributes)
{
    startTag(tag, attributes);
    if (!isVoidElement(tag.latin1())) open_.push_back(tag.latin1());
    return *this;
}

Writer& Writer::close(Tag tag)
{
    // On a mismatch nothing is written and the stack stays as it was, so the element on top can
    // still be closed by its own tag.
    if (open_.empty() || open_.back() != tag.latin1()) {
        mismatched_ = true;
        return *this;
    }
    open_.pop_back();
    html_ += QLatin1String("</") + tag.latin1() + QLatin1Char('>');
    return *this;
}

Writer& Writer::element(Tag tag, const QString& text, const Attributes& attributes)
{
    open(tag, attributes);
    if (isVoidElement(tag.latin1())) {
        if (!text.isEmpty()) mismatched_ = true;  // a void element holds no text
        return *this;
    }
    return this->text(text).close(tag);
}

Writer& Writer::link(const QString& href, const QString& text, const Attributes& attributes)
{
    // A refused or empty link leaves its text in the page, without the element and its attributes.
    if (encodeLink(href).isEmpty()) return this->text(text);
    // The address goes in as given, since startTag encodes it. It stands first because browsers
    // keep the first of two attributes with the same name.
    Attributes all{{"href", href}};
    all.insert(all.end(), attributes.begin(), attributes.end());
    return element("a", text, all);
}

Writer& Writer::image(const QString& src, const QString& alt, const Attributes& attributes)
{
    if (encodeLink(src).isEmpty()) return text(alt);
    Attributes all{{"src", src}, {"alt", alt}};
    all.insert(all.end(), attributes.begin(), attributes.end());
    // No close follows: img is a void element, so open leaves nothing on the stack.
    return open("img", all);
}

} // namespace html
