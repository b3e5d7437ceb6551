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

for tool in Xvfb dbus-run-session convert "$launcher"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/pictures" "$work/home"
colours=(firebrick seagreen navy goldenrod orchid)
for i in 1 2 3 4 5; do
  convert -size 120x80 "xc:${colours[$((i - 1))]}" "$work/pictures/p$i.jpg"
done
"$cli" new "$work/walk.zel" "$work/pictures" --title Walk >/dev/null

Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the virtual display did not start"; exit 1; }

export DISPLAY=":$(cat "$work/display")" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
dbus-run-session -- bash -c '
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
