#!/usr/bin/env bash
# The desktop programs in a real window under a virtual X server: the window
# opens on the title frame, a key reaches the program and brings title page 2,
# Alt+Enter goes to full screen and back, F12 mutes with a word in the title,
# Esc ends it with status 0; the probe answers 4 with a display and 2 without;
# started without its data or without a display, the program says so.
#   desktop_smoke.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
. "$(dirname "$0")/xvfb_kit.sh"
start_xvfb

# Started away from its data, the program says where it looked and how to start it.
message=$(cd "$work" && DISPLAY= "$build/rhetoric_color" 2>&1)
grep -q "data files are not in $work (no engbase.dat" <<<"$message" && grep -q 'scripts/start-tutorial' <<<"$message" ||
  fail "no word on the missing data files: $message"
grep -q 'there is no display here' <<<"$message" || fail "no plain word on the missing display: $message"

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

# Alt+Enter covers the display (here there is no window manager) and comes back to the window as it was.
geometry() { xwininfo -id "$win" | grep -E 'Absolute|Width|Height' | tr -s ' ' | tr '\n' ' '; }
before=$(geometry)
import -window root "$work/before.png"
xdotool windowfocus --sync "$win" key alt+Return
for _ in $(seq 50); do geometry | grep -q 'Width: 1600 *Height: 1200' && break; sleep 0.1; done
geometry | grep -q 'Width: 1600 *Height: 1200' || fail "full screen left the window at $(geometry)"
wait_for_colour 30 '#AAAAAA' 40000 || fail "the full screen does not show the whole menu bar"
xdotool windowfocus --sync "$win" key alt+Return
for _ in $(seq 50); do [ "$(geometry)" = "$before" ] && break; sleep 0.1; done
[ "$(geometry)" = "$before" ] || fail "back from full screen the window is at $(geometry), not $before"
sleep 0.3
import -window root "$work/after.png"
[ "$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1)" = 0 ] || fail "back from full screen the picture changed"

# F12 mutes and says so for a moment in the title.
title() { xprop -id "$win" _NET_WM_NAME; }
xdotool windowfocus --sync "$win" key F12
sleep 0.3
title | grep -q '静音' || fail "F12 did not show the mute in the title: $(title)"
xdotool windowfocus --sync "$win" key F12
sleep 0.3
title | grep -q '声音开启' || fail "F12 again did not show the sound on in the title: $(title)"
for _ in $(seq 40); do title | grep -q '开启' || break; sleep 0.1; done
title | grep -q '开启' && fail "the title keeps the notice: $(title)"
xdotool key Escape
wait_for_colour 50 '#FFFF55' 500 || fail "the farewell screen did not appear"
xdotool key Return  # stops the farewell melody and ends the program
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"; status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "desktop_smoke: window, keys, frames and exit as expected"
