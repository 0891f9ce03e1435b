#pragma once
// An animal's chosen fields as lines of a web page: "label: value" per field
// that has a value, joined by "<br>". Labels and values are escaped here, so
// a value holding mark-up shows as text.

#include "engine/web/buildcontext.h"

#include <QString>
#include <QStringList>

namespace web {

// Keys compare ignoring case; a key the table does not know is a custom
// field. "coi" recomputes the coefficient once per build. The empty text for
// an empty id or when no field has a value.
QString getHTMLFieldDetails(BuildContext& context, const QString& id, const QStringList& fields);
// Whether those lines need the animal's whole record, not only its own
// columns: a page then reads its ancestors' records in one go first.
bool readsWholeRecord(const QStringList& fields);

} // namespace web
