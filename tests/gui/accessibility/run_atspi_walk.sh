#!/usr/bin/env bash
# Starts the desktop program on a small project under a virtual display with the accessibility bus
# running, then reads it as a screen reader does (atspi_walk.py). Exit code 77: a tool is missing,
# the test is skipped.
# Usage: run_atspi_walk.sh PROGRAM CLI
set -euo pipefail
program=$1
cli=$2
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

for tool in xvfb-run dbus-run-session convert "$launcher"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/pictures" "$work/home"
colours=(firebrick seagreen navy goldenrod orchid)
for i in 1 2 3 4 5; do
  convert -size 120x80 "xc:${colours[$((i - 1))]}" "$work/pictures/p$i.jpg"
done
"$cli" new "$work/walk.zel" "$work/pictures" --title Walk >/dev/null

# xvfb-run picks a free display and waits until its server is ready.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" dbus-run-session -- bash -c '
  "$1" --launch-immediately >/dev/null 2>&1 &
  "$2" "$3" >"$4/program.log" 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 "$5" "$app" 5 || status=$?
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  [ $status -eq 0 ] || { echo "--- program output"; cat "$4/program.log"; }
  exit $status
' bash "$launcher" "$program" "$work/walk.zel" "$work" "$here/atspi_walk.py"
