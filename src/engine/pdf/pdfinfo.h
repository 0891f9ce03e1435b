#pragma once
// The document information a PDF carries besides its title: the subject and
// the producer go into its metadata packet (XMP), since the PDF writer puts
// its own name in the information dictionary's producer.

#include <QByteArray>
#include <QString>

namespace pdf {

// A metadata packet with the title, the subject (the description) and the
// producer, each escaped for XML.
QByteArray xmpPacket(const QString& title, const QString& subject, const QString& producer);

} // namespace pdf
