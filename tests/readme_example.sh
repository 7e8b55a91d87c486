#!/usr/bin/env bash
# The README's headless example, run as the README writes it (its PNGs sent to
# a scratch folder): both title pages are complete, as the golden screens show
# them, and the run ends with status 0.
#   readme_example.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
top=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "readme_example: $*" >&2; exit 1; }

command=$(sed -n '/rhetoric_color_headless --trace - \\$/,/--keys/p' "$top/README.md" |
          sed 's/\\$//' | tr -s ' \n' ' ')
[ -n "$command" ] || fail "no example in the README"
command=${command//\/tmp\//$work/}
command=${command/cd build\/data/cd $build\/data}
(cd "$top" && eval "$command" > "$work/trace" 2>&1) || fail "the example failed: $command"
grep -q ' exit 0$' "$work/trace" || fail "the example did not end with status 0"
for page in 1 2; do
  [ -f "$work/page$page.png" ] || fail "no page$page.png"
  differ=$(compare -metric AE "$work/page$page.png" "$top/tests/golden/color_title$page.png" null: 2>&1)
  [ "$differ" = 0 ] || fail "page$page.png differs from the finished title page $page in $differ pixels"
done
echo "readme_example: both title pages complete, status 0"
