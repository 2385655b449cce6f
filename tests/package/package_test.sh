#!/usr/bin/env bash
# Builds the Debian package from the release programs, unpacks it into a
# scratch root with dpkg -x and runs the programs from there, as a user with
# an empty home would: a broken installation layout fails here.
# Usage: package_test.sh SOURCE_DIR WORK_DIR VERSION
set -euo pipefail
src=$(cd "$1" && pwd)
work=$2
version=$3

fail() {
  echo "package test: $*" >&2
  exit 1
}

# The release build (scripts/test makes it beforehand, so this only checks
# that it is up to date). A configured build keeps its own settings.
(cd "$src" && { [ -f build/package/CMakeCache.txt ] || cmake --preset package >/dev/null; } &&
  cmake --build --preset package -j 2 >/dev/null) || fail "the release build failed"

rm -rf "$work"
mkdir -p "$work/out" "$work/home" "$work/tmp" "$work/courses"
chmod 700 "$work/tmp"
(cd "$src/build/package" && cpack -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/vellumar_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $(ls "$work/out")"

# The dependencies come from the linked libraries.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}')
for lib in libqt6webenginecore6 libqt6widgets6 libzip4 libssl3 libjpeg62-turbo \
  libqt6webenginecore6-bin; do
  grep -qx "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/vellumar usr/bin/vellumar-cli \
  usr/share/vellumar/configuration/definition.xml \
  usr/share/vellumar/configuration/lang/lang.lang \
  usr/share/vellumar/exports/Page/page.html \
  usr/share/applications/org.orvanta.Vellumar.desktop \
  usr/share/metainfo/org.orvanta.Vellumar.metainfo.xml \
  usr/share/mime/packages/vellumar.xml \
  usr/share/icons/hicolor/scalable/apps/vellumar.svg \
  usr/share/icons/hicolor/48x48/apps/vellumar.png \
  usr/share/icons/hicolor/256x256/apps/vellumar.png \
  usr/share/man/man1/vellumar-cli.1.gz usr/share/man/man1/vellumar.1.gz; do
  [ -e "$root/$f" ] || fail "missing /$f"
done
file -b "$root/usr/share/icons/hicolor/48x48/apps/vellumar.png" | grep -q "48 x 48" ||
  fail "the 48 px icon is not 48 px"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/usr/share/applications/org.orvanta.Vellumar.desktop" ||
    fail "desktop entry invalid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.orvanta.Vellumar.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "AppStream invalid"; }
fi
# The course file's type, as the desktop's MIME database compiles it, is
# the one the desktop entry opens.
if command -v update-mime-database >/dev/null; then
  cp -r "$root/usr/share/mime" "$work/mime"
  update-mime-database "$work/mime" >/dev/null 2>&1 || fail "the MIME type does not compile"
  grep -qx "application/x-vellumar-project:\*\.vlmproject" <(cut -d: -f2- "$work/mime/globs2") ||
    fail "*.vlmproject has no MIME type"
  grep -qx "MimeType=application/x-vellumar-project;" \
    "$root/usr/share/applications/org.orvanta.Vellumar.desktop" ||
    fail "the desktop entry does not open courses"
fi
if command -v man >/dev/null; then
  man -l "$root/usr/share/man/man1/vellumar-cli.1.gz" 2>/dev/null | grep -q "export scorm" ||
    fail "the manual page does not read"
fi

# From here on the programs see only the unpacked root: no VELLUMAR_HOME,
# a fresh home, a private temporary folder.
stamp="$work/stamp"
touch "$stamp"
sleep 1
environment=(PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/tmp" LANG=C.UTF-8
  XDG_RUNTIME_DIR="$work/tmp" QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1)
run() {
  env -i "${environment[@]}" "$@"
}
cli="$root/usr/bin/vellumar-cli"
out=$(run "$cli" --version) || fail "vellumar-cli --version failed"
[ "$out" = "vellumar-cli $version" ] || fail "--version says '$out'"
cd "$work/courses"
run "$cli" --quiet --lang EN new --template 02_short course.vlmproject >/dev/null ||
  fail "a course from a template could not be made"
run "$cli" --quiet --log --lang EN export scorm -o course.zip course.vlmproject >/dev/null ||
  fail "the SCORM export failed"
compgen -G "$work/home/.local/share/Orvanta/Vellumar 4/4.0/vellumar-cli_*.log" >/dev/null ||
  fail "the log is not in the user's data folder"
entries=$(unzip -Z1 course.zip) || fail "the SCORM package is no zip file"
grep -qx "imsmanifest.xml" <<<"$entries" || fail "the SCORM package has no manifest"
grep -q "\.html$" <<<"$entries" || fail "the SCORM package has no pages"
# The page renderer is a module of its own, found from the installed program.
run "$cli" --quiet --lang EN render course.vlmproject --item 2 -o page.png >/dev/null ||
  fail "vellumar-cli render could not draw a page"
[ "$(head -c 4 page.png | tail -c 3)" = "PNG" ] || fail "render wrote no PNG picture"

# The desktop program starts off screen and ends cleanly on SIGTERM. It is
# ready for the signal once it catches it (SIGTERM is bit 15 of SigCgt).
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && (((0x$mask >> 14) & 1))
}
# The user's own choice, which the program must keep when it writes back.
user_config="$work/home/.config/vellumar/config.ini"
mkdir -p "$(dirname "$user_config")"
printf '[language]\r\nlang=EN\r\n' >"$user_config"
# exec: $! is then the program itself, not a shell around it.
(exec env -i "${environment[@]}" "$root/usr/bin/vellumar") >"$work/gui.log" 2>&1 &
pid=$!
for _ in $(seq 600); do
  catches_term && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
catches_term || { cat "$work/gui.log" >&2; fail "vellumar did not start"; }
compgen -G "$work/tmp/vlm*" >/dev/null || fail "vellumar made no working folder"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat "$work/gui.log" >&2; fail "vellumar ended with $status"; }
! compgen -G "$work/tmp/vlm*" >/dev/null || fail "the run's working folder stayed"
grep -q "^autoupdate=" "$user_config" ||
  fail "the configuration was not written to the user's config.ini"
grep -q "^lang=EN" "$user_config" || fail "the user's language was not kept: $(cat "$user_config")"

# Nothing was written into the installation.
written=$(find "$root" -newer "$stamp")
[ -z "$written" ] || fail "written into the installation: $written"
echo "package test: $(basename "$deb") installs and runs"
