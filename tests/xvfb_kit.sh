# Sourced by the tests that run a desktop program in a real window: a virtual
# X server of the test's own, its window, and counts of colours in screenshots.
# Sets work (a scratch directory) and DISPLAY; the caller sets pid to the
# program it starts, so that the exit trap ends both.
work=$(mktemp -d)
xpid=
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$(basename "$0" .sh): $*" >&2; exit 1; }

start_xvfb() {
  local display=":$((200 + $$ % 700))"
  Xvfb "$display" -screen 0 1600x1200x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo -display "$display" >/dev/null 2>&1 || fail "Xvfb did not start"
  export DISPLAY="$display" SDL_AUDIODRIVER=dummy
}

# The window of the program with this class, waited for up to 10 s.
find_window() {
  local win=
  for _ in $(seq 100); do
    win=$(xdotool search --class "$1" 2>/dev/null | head -1)
    [ -n "$win" ] && break
    sleep 0.1
  done
  echo "$win"
}

# How many pixels of the PNG lie within 10% of a colour.
count_colour() {
  convert "$1" -fuzz 10% -fill '#FF00FF' -opaque "$2" -fill black +opaque '#FF00FF' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Waits up to $1 tenths of a second for a screenshot in which colour $2 covers more than $3 pixels.
wait_for_colour() {
  for _ in $(seq "$1"); do
    import -window root "$work/now.png" 2>/dev/null && [ "$(count_colour "$work/now.png" "$2")" -gt "$3" ] && return 0
    sleep 0.1
  done
  return 1
}
