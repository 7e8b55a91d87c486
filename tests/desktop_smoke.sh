#!/usr/bin/env bash
# The desktop programs in a real window under a virtual X server: the window
# opens on the title frame, a key reaches the program and brings title page 2,
# Esc ends it with status 0; the probe answers 4 with a display and 2 without.
#   desktop_smoke.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
. "$(dirname "$0")/xvfb_kit.sh"
start_xvfb

"$build/vidprobe"; code=$?
[ "$code" -eq 4 ] || fail "probe with a display answered $code, not 4"
DISPLAY= "$build/vidprobe"; code=$?
[ "$code" -eq 2 ] || fail "probe without a display answered $code, not 2"

(cd "$build/data" && exec "$build/rhetoric_color") &
pid=$!
win=$(find_window rhetoric_color)
[ -n "$win" ] || fail "no window appeared"

wait_for_colour 50 '#FFFF55' 1000 || fail "title page 1 shows no yellow frame"
wait_for_colour 50 '#FF55FF' 500 || fail "title page 1 shows no magenta caption"
cp "$work/now.png" "$work/page1.png"
[ "$(count_colour "$work/page1.png" '#0000AA')" -gt 100000 ] || fail "title page 1 shows no blue background"

sleep 3.2  # the captions type for 2.8 s; keys before the melody are discarded
xdotool windowfocus --sync "$win" key Return
wait_for_colour 50 '#FFFFFF' 3000 || fail "title page 2 shows no white frame"
[ "$(count_colour "$work/now.png" '#FF55FF')" -lt 50 ] || fail "title page 2 still shows page 1's caption"

wait_for_colour 150 '#AAAAAA' 20000 || fail "the main menu's grey bar did not appear"  # after 7.6 s of typing and 1 s
xdotool key Escape
wait_for_colour 50 '#FFFF55' 500 || fail "the farewell screen did not appear"
xdotool key Return  # stops the farewell melody and ends the program
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"; status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "desktop_smoke: window, keys, frames and exit as expected"
