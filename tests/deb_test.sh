#!/usr/bin/env bash
# The Debian package of make dist: what it holds, what lintian says of it, and
# the tutorial it installs, unpacked into a scratch root and started from its
# own data directory in a real window, compared with the headless host's
# screen of the same moment.
#   deb_test.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
. "$(dirname "$0")/xvfb_kit.sh"

deb=$(ls "$build"/dist/rhetoric_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package in $build/dist (make dist)"

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/rhetoric ./usr/lib/rhetoric/rhetoric_color ./usr/lib/rhetoric/rhetoric_mono ./usr/lib/rhetoric/vidprobe
  ./usr/share/applications/rhetoric.desktop ./usr/share/man/man6/rhetoric.6.gz
  ./usr/share/doc/rhetoric/copyright ./usr/share/doc/rhetoric/changelog.gz
  ./usr/share/icons/hicolor/48x48/apps/rhetoric.png ./usr/share/icons/hicolor/512x512/apps/rhetoric.png)
for name in "$build"/data/*.dat; do expected+=("./usr/share/rhetoric/$(basename "$name")"); done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libsdl2' <<<"$depends" || fail "Depends does not name SDL2: $depends"
grep -q 'libgtest\|libpng\|libfreetype' <<<"$depends" && fail "Depends names a build-time library: $depends"

report=$(lintian "$deb" 2>/dev/null)
grep '^E:' <<<"$report" && fail "lintian reports errors"
grep '^W:' <<<"$report" >&2

root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
desktop="$root/usr/share/applications/rhetoric.desktop"
grep -qx 'Name=修辞' "$desktop" && grep -q '^Categories=.*Education' "$desktop" || fail "the desktop entry lacks its name or category"
grep -qx 'installed_programs=/usr/lib/rhetoric' "$root/usr/bin/rhetoric" || fail "the launcher does not know where the programs are"
for notice in 'License: Expat' 'WenQuanYi' 'Institute of Software, Academia Sinica' 'console-data'; do
  grep -q "$notice" "$root/usr/share/doc/rhetoric/copyright" || fail "the copyright file lacks $notice"
done
zcat "$root/usr/share/man/man6/rhetoric.6.gz" | grep -q '^\.TH RHETORIC 6' || fail "the manual page is not rhetoric(6)"

# The installed tutorial, from its own data directory, in a window.
start_xvfb
(cd "$root/usr/share/rhetoric" && exec "$root/usr/lib/rhetoric/rhetoric_color") &
pid=$!
win=$(find_window rhetoric_color)
[ -n "$win" ] || fail "no window appeared"
wait_for_colour 50 '#FF55FF' 500 || fail "title page 1 did not appear"
sleep 3.2  # the captions type for 2.8 s
import -window "$win" "$work/window.png" || fail "no screenshot of the window"
(cd "$root/usr/share/rhetoric" && "$build/rhetoric_color_headless" --keys "snap:3000:$work/headless.png" --max-ms 3100 >/dev/null 2>&1)
[ -f "$work/headless.png" ] || fail "the headless host made no screenshot"

# The window shows the screen scaled smoothly to 4:3: brought back to the
# screen's own size, all but the pixels at the edges of strokes must match.
convert "$work/window.png" -resize '640x350!' "$work/window-640.png"
differ=$(compare -metric AE -fuzz 25% "$work/window-640.png" "$work/headless.png" null: 2>&1)
[ "${differ%%.*}" -lt 4480 ] || fail "the window differs from the headless screen in $differ of 224000 pixels"
echo "deb_test: $(basename "$deb") holds what it should, lintian has no errors, its tutorial starts ($differ pixels at stroke edges differ)"
