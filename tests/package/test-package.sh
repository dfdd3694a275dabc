#!/usr/bin/env bash
# Installs the Debian package on this machine, checks what a user gets from it, and purges
# it again, checking that nothing of it is left.
#   tests/package/test-package.sh PACKAGE.deb OUT_DIR
set -euo pipefail
deb=$(realpath "$1")
out=$(realpath -m "$2")
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
app=example.zorvane.Zorvane
mkdir -p "$out"
work=$(mktemp -d)
purge() { $sudo apt-get purge -y -qq zorvane >/dev/null 2>&1 || true; }
trap 'purge; rm -rf "$work"' EXIT
step() { echo "== $*"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

step "lintian"
lintian --fail-on error "$deb" | tee "$out/lintian.txt"

step "install"
purge
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb" >/dev/null
dpkg -L zorvane > "$work/files"

step "desktop entry, metadata, manual pages"
desktop-file-validate /usr/share/applications/$app.desktop
appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml
for page in zorvane zorvane-reading zorvane-dict; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l /usr/share/man/man1/$page.1.gz 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "manual page $page: $warnings"
done
# Every option and command the programs name in their help has its place in the manual.
# (Outputs are taken whole before grep -q looks at them: it stops reading at the first match.)
manual() { zcat "/usr/share/man/man1/$1.1.gz" | sed 's/\\-/-/g'; }
reading_manual=$(manual zorvane-reading)
for option in $(zorvane-reading --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q -- "$option" <<<"$reading_manual" || fail "zorvane-reading.1 lacks $option"
done
dict_manual=$(manual zorvane-dict)
for command in $(zorvane-dict --help | grep -o 'zorvane-dict [a-z]*' | cut -d' ' -f2); do
    grep -q "^\.B zorvane-dict $command" <<<"$dict_manual" || fail "zorvane-dict.1 lacks $command"
done
# A saved reading is a file type of its own, and the program is the one that opens it.
mime=application/x-zorvane-reading
touch "$work/x.num"
[ "$(xdg-mime query filetype "$work/x.num")" = "$mime" ] || fail "the type of a .num file"
[ "$(xdg-mime query default $mime)" = "$app.desktop" ] || fail "the program for $mime"
grep -q "^Exec=zorvane %f$" /usr/share/applications/$app.desktop || fail "the entry takes no file"
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
    [ "$(identify -format %wx%h /usr/share/icons/hicolor/$size/apps/zorvane.png)" = "$size" ] ||
        fail "icon $size"
done

# A user of its own, so the dictionary copy and the settings land in the work folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
cd "$work"

step "command-line programs"
help=$(zorvane-reading --help)
grep -q -- '--number <NAME>' <<<"$help" || fail "zorvane-reading --help"
reading=$(zorvane-reading --first JOHN --last SMITH --day 29 --month November --year 1999 \
    --number life-path --format json)
grep -q '"caption": "LifePath Number"' <<<"$reading" || fail "a reading"
found=$(zorvane-dict search --prefix 'life path' /usr/share/zorvane/numerology.dll)
grep -qx 'Life Path Number' <<<"$found" || fail "search on the installed dictionary"
updated=$(zorvane-dict update /usr/share/zorvane/numerology.dll)
grep -q '^0 terms added' <<<"$updated" || fail "update"
[ -f "$XDG_DATA_HOME/zorvane/numerology.dll" ] || fail "no user copy of the dictionary"

step "the windows, on a virtual screen"
cat > "$work/windows.sh" <<'WINDOWS'
set -eu
zorvane & pid=$!
start=$(xdotool search --sync --onlyvisible --name '^QV Zorvane v2.20$' | head -1)
import -window root "$OUT/start-window.png"
# The dictionary: the second choice, then Proceed.
xdotool windowfocus --sync "$start" key Down key alt+p
# The start page's heading bar shows once the browser has drawn the page.
for _ in $(seq 60); do
    import -window root "$OUT/dictionary.png"
    drawn=$(convert "$OUT/dictionary.png" -fill black +opaque '#006C6C' -fill white \
        -opaque '#006C6C' -format '%[fx:int(mean*w*h)]' info:)
    [ "$drawn" -gt 2000 ] && break
    sleep 0.5
done
kill $pid; wait $pid || true
[ "$drawn" -gt 2000 ] || { echo "the dictionary page was not drawn" >&2; exit 1; }
WINDOWS
OUT="$out" QTWEBENGINE_DISABLE_SANDBOX=1 QT_QPA_PLATFORM=xcb \
    timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/windows.sh" 2>"$work/windows.log" ||
    { cat "$work/windows.log" >&2; fail "the windows"; }

step "purge"
cd /
$sudo apt-get purge -y -qq zorvane >/dev/null
left=$(while read -r path; do
    [ -e "$path" ] && [ ! -d "$path" ] && echo "$path"
    case "$path" in */zorvane) [ -d "$path" ] && echo "$path" ;; esac
done < "$work/files")
[ -z "$left" ] || fail "left behind: $left"
echo "package test passed: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
