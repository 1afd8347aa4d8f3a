#!/usr/bin/env bash
# The README's terminal screenshots of `passungen-tabelle H7/g6 25`: in an xterm (UTF-8,
# DejaVu Sans Mono) on an Xvfb display of its own, and, given the Windows build's program
# folder, in a Windows console under Wine (the text through WriteConsoleW).
# Usage: scripts/terminal-screenshot.sh [BIN_FOLDER [PNG [WINDOWS_BIN_FOLDER WINDOWS_PNG]]]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$(realpath "${1:-build/native/bin}")
out=$(realpath -m "${2:-docs/tabelle-terminal.png}")
export LANG=C.UTF-8 LC_ALL=C.UTF-8
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  bin=$1 out=$2
  xterm -T tabelle -geometry 118x19+0+0 -fa "DejaVu Sans Mono" -fs 10 -bg white -fg black \
        -u8 -e bash -c "printf \"\$ passungen-tabelle H7/g6 25\n\"; \"$bin/passungen-tabelle\" H7/g6 25; sleep 30" &
  terminal=$!
  sleep 3
  xwd -silent -name tabelle | xwdtopnm 2>/dev/null | pnmtopng > "$out"
  kill $terminal
' _ "$bin" "$out"
echo "wrote $out"

[ $# -ge 4 ] || exit 0
windows_bin=$(realpath "$3")
windows_out=$(realpath -m "$4")
state=$(mktemp -d)
"$here/cmake/wine-run.sh" "$state" start
trap '"$here/cmake/wine-run.sh" "$state" stop; rm -rf "$state"' EXIT
export DISPLAY=:$(head -n 1 "$state/display")
# The program and its data file are copied to where a user would unpack them, so that the
# prompt in the picture shows that folder and not the build folder.
mkdir -p "$state/prefix/drive_c/Passungen"
cp "$windows_bin/passungen-tabelle.exe" "$windows_bin"/*.csv "$state/prefix/drive_c/Passungen/"
timeout 60 "$here/cmake/wine-run.sh" "$state" wineconsole cmd /k \
  "cd /d C:\Passungen && passungen-tabelle H7/g6 25" >/dev/null 2>&1 &
sleep 15
# The console window stands at the screen's top left corner.
xwd -silent -root | xwdtopnm 2>/dev/null | pnmcut -left 0 -top 0 -width 665 -height 427 |
  pnmtopng > "$windows_out"
echo "wrote $windows_out"
