#pragma once
// The stored form of text in the database: apostrophes as backticks and a fixed
// set of characters as "-chr<code>-" tokens. Existing database files hold this
// form, so every text written is converted with rma and every text read with rpa.

#include <QDateTime>
#include <QString>

#include <optional>

namespace validate {

QString rma(const QString& text);
QString rpa(const QString& text, bool keepCodes = false);

// The two directions of the escape table alone.
QString removeIllegalCharacter(const QString& text);   // characters to tokens
QString replaceIllegalCharacter(const QString& text);  // tokens to characters

// Days from midnight of the first date's day to midnight of the second's (today
// when missing); 0 when the first date is missing.
double GetAgeInDays(const std::optional<QDateTime>& first, const std::optional<QDateTime>& second);

} // namespace validate
