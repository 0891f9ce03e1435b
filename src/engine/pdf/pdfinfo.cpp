#include "engine/pdf/pdfinfo.h"

namespace pdf {

namespace {

QString alternative(const char* element, const QString& text)
{
    return QStringLiteral("<%1><rdf:Alt><rdf:li xml:lang=\"x-default\">%2</rdf:li></rdf:Alt></%1>\n")
        .arg(QLatin1String(element), text.toHtmlEscaped());
}

} // namespace

QByteArray xmpPacket(const QString& title, const QString& subject, const QString& producer)
{
    QString packet;
    // The packet begins with the byte order mark, as the format asks.
    packet += QStringLiteral("<?xpacket begin=\"") + QChar(0xFEFF) +
              QStringLiteral("\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n");
    packet += QStringLiteral("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n");
    packet += QStringLiteral("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n");
    packet += QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n");
    packet += alternative("dc:title", title);
    packet += alternative("dc:description", subject);
    packet += QStringLiteral("</rdf:Description>\n");
    packet += QStringLiteral("<rdf:Description rdf:about=\"\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n");
    packet += QStringLiteral("<pdf:Producer>%1</pdf:Producer>\n").arg(producer.toHtmlEscaped());
    packet += QStringLiteral("</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>");
    return packet.toUtf8();
}

} // namespace pdf
