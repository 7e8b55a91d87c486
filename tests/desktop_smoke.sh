#!/usr/bin/env bash
# The desktop programs in a real window under a virtual X server: the window
# opens on the title frame, a key reaches the program and brings title page 2,
# Esc ends it with status 0; the probe answers 4 with a display and 2 without.
#   desktop_smoke.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
xpid=
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "desktop_smoke: $*" >&2; exit 1; }

# How many pixels of the PNG lie within 10% of a colour.
count_colour() {
  convert "$1" -fuzz 10% -fill '#FF00FF' -opaque "$2" -fill black +opaque '#FF00FF' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

display=":$((200 + $$ % 700))"
Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

"$build/vidprobe"; code=$?
[ "$code" -eq 4 ] || fail "probe with a display answered $code, not 4"
DISPLAY= "$build/vidprobe"; code=$?
[ "$code" -eq 2 ] || fail "probe without a display answered $code, not 2"

(cd "$build/data" && exec "$build/rhetoric_color") &
pid=$!
win=
for _ in $(seq 100); do
  win=$(xdotool search --class rhetoric_color 2>/dev/null | head -1)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || fail "no window appeared"
sleep 0.5
import -window root "$work/page1.png" || fail "no screenshot"
[ "$(count_colour "$work/page1.png" '#FFFF55')" -gt 1000 ] || fail "title page 1 shows no yellow frame"
[ "$(count_colour "$work/page1.png" '#0000AA')" -gt 100000 ] || fail "title page 1 shows no blue background"

sleep 3  # the captions type for 2.8 s; keys before the melody are discarded
xdotool windowfocus --sync "$win" key Return
sleep 0.8
import -window root "$work/page2.png"
[ "$(count_colour "$work/page1.png" '#FF55FF')" -gt 500 ] || fail "title page 1 shows no magenta caption"
[ "$(count_colour "$work/page2.png" '#FF55FF')" -lt 50 ] || fail "title page 2 still shows page 1's caption"
[ "$(count_colour "$work/page2.png" '#FFFFFF')" -gt 3000 ] || fail "title page 2 shows no white frame"

sleep 8.5  # page 2 types for 7.6 s and pauses 1 s
xdotool key Escape
sleep 0.5
xdotool key Return  # stops the farewell melody and ends the program
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid"; status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "desktop_smoke: window, keys, frames and exit as expected"
