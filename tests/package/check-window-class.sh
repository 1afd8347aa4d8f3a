#!/bin/sh
# Starts the packaged program on an X display of its own and compares the class of its main
# window (WM_CLASS) with the StartupWMClass of its desktop entry, by which a dock matches the
# window to its launcher.
#   check-window-class.sh ROOT DESKTOP-ENTRY
set -eu
root=$1
expected=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$2")
[ -n "$expected" ] || { echo "the desktop entry has no StartupWMClass"; exit 1; }

work=$(mktemp -d)
xvfb=
program=
finish() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# Xvfb picks a free display itself and writes its number once it accepts connections; the pipe
# ends without one when it fails.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp </dev/null >/dev/null 2>&1 3>"$work/display" &
xvfb=$!
number=
read -r number <"$work/display" || true
[ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=:$number
export DISPLAY

QT_QPA_PLATFORM=xcb "$root/usr/bin/passungen" >"$work/log" 2>&1 &
program=$!
# The main window is the one with a title and a class: "title": ("instance" "class"). Only a
# hang takes a minute to show it.
classes=
deadline=$(($(date +%s) + 60))
while [ -z "$classes" ]; do
  kill -0 "$program" 2>/dev/null || { echo "the program ended:"; cat "$work/log"; exit 1; }
  [ "$(date +%s)" -lt "$deadline" ] || { echo "waited 60 s in vain for the main window"; exit 1; }
  sleep 0.2  # between two looks
  classes=$(xwininfo -root -tree | sed -n 's/.*": ("[^"]*" "\([^"]*\)").*/\1/p')
done
echo "window classes: ${classes:-none}; StartupWMClass: $expected"
[ "$classes" = "$expected" ] || { cat "$work/log"; exit 1; }
