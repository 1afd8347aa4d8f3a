#!/bin/sh
# The class list's figures of the Windows program under Wine (bench/Win32ListFigures.cpp): the
# shipped file first, whose peak working set is the program's floor that the other shapes'
# peaks are taken less, then each shape named (the 90,000 short class lines unless named).
#
#   bench/win32-list.sh NATIVE_BUILD WINDOWS_BUILD [REPETITIONS [SHAPE...]]
#
# The native build writes the data file shapes; the figures run in a Wine session of the
# Windows build's own, started once before them.
set -eu

native=$(realpath "$1")
windows=$(realpath -m "$2")
repetitions=${3:-7}
shift $(($# < 3 ? $# : 3))
shapes=${*:-repeated-class-short}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
wine_run=$source_dir/cmake/wine-run.sh
figures=$windows/test-bin/passungen-bench-win32-list.exe
if [ ! -f "$figures" ]; then
  echo "win32-list: $figures is not built"
  exit 0
fi

folder=$native/bench-data
"$native/bin/passungen-bench-files" "$folder"
windows_folder="Z:$(printf '%s' "$folder" | tr / '\\')"
state=$windows/bench-wine-list
"$wine_run" "$state" start
trap '"$wine_run" "$state" stop' EXIT

echo "load before: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"
printf '%-8s %-20s %-14s %13s %13s %13s %13s %13s %22s %12s %12s %s\n' toolkit shape figure \
  time floor 'cold floor' repaint 'shown change' 'ratio min/median/max' 'less repaint' \
  'less both' target
# The shipped file's rows are kept and printed, not passed through "tee /dev/stderr": that opens
# the output anew and empties it when make bench's output goes to a file.
shipped=$("$wine_run" "$state" "$figures" shipped "$windows_folder" "$repetitions")
printf '%s\n' "$shipped"
floor=$(printf '%s\n' "$shipped" | sed -n 's/.*floor bytes: //p' | tr -d '\r')
for shape in $shapes; do
  "$wine_run" "$state" "$figures" "$shape" "$windows_folder" "$repetitions" "$floor"
done 2>&1 | grep -v 'floor bytes:'
echo "load after: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"
