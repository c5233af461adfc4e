#!/usr/bin/env bash
# Checks the program as a person installs it: validates the desktop entry and the AppStream file, builds
# the Debian package, unpacks it into a scratch root with dpkg -x and starts the unpacked program,
# without QUELVARIUM_HOME, on the content that came with it, offscreen, up to its first photo.
# The installed content checker runs on the installed content.
# Usage: scripts/check-install.sh [build folder, default build/dev]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/dev}"

tools=(dpkg-dev desktop-file-utils appstream)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

fail() { echo "install check: FAILED: $*" >&2; exit 1; }

desktop-file-validate dist/org.quelvarium.Quelvarium.desktop
appstreamcli validate --no-net dist/org.quelvarium.Quelvarium.metainfo.xml

cmake --build "$build" --target quelvarium quelvarium-check quelvarium-sample quelvarium_man_pages >/dev/null
rm -f "$build"/quelvarium_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls "$build"/quelvarium_*.deb)"
echo "Built $deb ($(du -h "$deb" | cut -f1))"

depends="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav; do
  grep -q "$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/root"
dpkg -x "$deb" "$root"
for f in usr/bin/quelvarium usr/bin/quelvarium-check usr/share/man/man1/quelvarium-check.1.gz usr/share/applications/org.quelvarium.Quelvarium.desktop \
  usr/share/metainfo/org.quelvarium.Quelvarium.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.quelvarium.Quelvarium.svg \
  usr/share/icons/hicolor/256x256/apps/org.quelvarium.Quelvarium.png \
  usr/share/man/man1/quelvarium.1.gz usr/share/quelvarium/manifest.json; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$root/usr/share/applications/org.quelvarium.Quelvarium.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quelvarium.Quelvarium.metainfo.xml" >/dev/null
zcat "$root/usr/share/man/man1/quelvarium.1.gz" | grep -q '^\.TH QUELVARIUM' || fail "the manual page does not read"
# Printing, sounds and films live in a module the program loads through its run path when first used: the
# run path must lead to the packaged module, and the module's own libraries must resolve.
runpath="$(readelf -d "$root/usr/bin/quelvarium" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')"
module="${runpath//\$ORIGIN/$root/usr/bin}/libquelvarium-devices.so"
[ -f "$module" ] || fail "the program's run path ($runpath) does not lead to its device module"
! ldd "$module" | grep -q "not found" || fail "the device module's libraries do not resolve: $(ldd "$module")"
! readelf -d "$root/usr/bin/quelvarium" | grep -E -q "NEEDED.*(Multimedia|PrintSupport)" ||
  fail "the program links Qt Multimedia or Qt Print Support at start"

# A person of its own: the per-user folders start empty, and a copy of the program that runs elsewhere on
# the machine holds no lock here (its second-instance question would wait for an answer).
mkdir -p "$scratch/home" && mkdir -m 700 "$scratch/runtime"
output="$(cd "$scratch" && env -u QUELVARIUM_HOME HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
  XDG_CONFIG_HOME="$scratch/home/.config" \
  XDG_DATA_HOME="$scratch/home/.local/share" QT_QPA_PLATFORM=offscreen QUELVARIUM_EXIT_AFTER_FIRST_PHOTO=1 \
  timeout 120 "$root/usr/bin/quelvarium")" || fail "the installed program did not show its first photo (status $?)"
echo "$output"
grep -q "^First photo shown: $root/usr/share/quelvarium/" <<<"$output" ||
  fail "the first photo did not come from the installed content"
# The start reads ahead on worker threads before the application exists; one that Qt took for the main
# thread left the application off it (Qt warns), and the program could hang at its end. It was a race:
# a few starts more.
for run in 1 2 3 4 5 6 7 8 9 10; do
  warnings="$(cd "$scratch" && env -u QUELVARIUM_HOME HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_HOME="$scratch/home/.local/share" QT_QPA_PLATFORM=offscreen \
    QUELVARIUM_EXIT_AFTER_FIRST_PHOTO=1 timeout 60 "$root/usr/bin/quelvarium" 2>&1 >/dev/null)" ||
    fail "start $run of the installed program failed (status $?)"
  ! grep -q "main() thread" <<<"$warnings" || fail "start $run: $warnings"
done
# The content that came with the package passes the content checker: nothing but the gaps the program
# expects and answers with a message of its own.
QT_QPA_PLATFORM=offscreen "$root/usr/bin/quelvarium-check" "$root/usr/share/quelvarium" ||
  fail "the content checker found problems in the installed sample content (status $?)"
echo "install check: passed"
