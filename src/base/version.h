#pragma once
// The version and release stage this program was built with.

#include <QString>

namespace App {

constexpr int majorVersion = OSTREVANE_VERSION_MAJOR;
constexpr int minorVersion = OSTREVANE_VERSION_MINOR;
constexpr int patchVersion = OSTREVANE_VERSION_PATCH;

enum class Stage { Development, Alpha, Beta, Final };
Stage stage();

inline QString name() { return QStringLiteral("Ostrevane"); }

} // namespace App
