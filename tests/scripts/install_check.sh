#!/bin/bash
# Installs the build into a temporary prefix and checks that the desktop finds
# what it needs there: the program, a valid menu entry naming its icon, the
# icon and the database file type.
set -u
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }

status=0
for file in bin/ostrevane share/applications/ostrevane.desktop \
            share/icons/hicolor/scalable/apps/ostrevane.svg share/mime/packages/ostrevane-qbx.xml; do
  if [ ! -s "$prefix/$file" ]; then echo "not installed: $file"; status=1; fi
done
[ -x "$prefix/bin/ostrevane" ] || { echo "bin/ostrevane is not executable"; status=1; }

entry="$prefix/share/applications/ostrevane.desktop"
if [ -f "$entry" ]; then
  desktop-file-validate "$entry" || { echo "desktop-file-validate refused the entry"; status=1; }
  grep -qx 'Icon=ostrevane' "$entry" || { echo "the entry names no Icon=ostrevane"; status=1; }
  grep -qx 'MimeType=application/x-ostrevane-database;' "$entry" || { echo "the entry opens no .qbx files"; status=1; }
fi
grep -q '<glob pattern="\*.qbx"/>' "$prefix/share/mime/packages/ostrevane-qbx.xml" 2>/dev/null \
  || { echo "the file type has no *.qbx pattern"; status=1; }
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/ostrevane.svg" 2>/dev/null \
  || { echo "the icon is no SVG picture"; status=1; }
[ $status -eq 0 ] && echo "installed and valid"
exit $status
