// Names that only look like the stored row pass: a StoredRow in a comment,
// in a text and inside a longer name.
#include <QString>

struct StoredRows {
    QString text = QStringLiteral("StoredRow");
};
