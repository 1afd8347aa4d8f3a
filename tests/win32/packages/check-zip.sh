#!/usr/bin/env bash
# The portable zip as a user takes it: unpacked on drive C: of a fresh Wine session into a
# folder named after it, as Explorer's "Alle extrahieren" does, that folder holds exactly the
# build's program folder, byte for byte, the read-me and the notices, with no second folder
# inside; both window programs started from there come up with their data.
#
#   check-zip.sh CMAKE WINE_RUN STATE PROBE ZIP PROGRAM_DIR
set -euo pipefail
cmake=$1 wine_run=$2 state=$3 probe=$4 zip=$5 program_dir=$6
[ -f "$zip" ] || { echo "No $zip: cpack makes it after the build (make windows)."; exit 1; }

"$wine_run" "$state" start
trap '"$wine_run" "$state" stop' EXIT

top=$(basename "$zip" .zip)
unpacked=$state/prefix/drive_c/Portable
mkdir -p "$unpacked/$top"
(cd "$unpacked/$top" && "$cmake" -E tar xf "$zip")

expected=$( (echo "./$top"; for file in LIESMICH.txt LIZENZEN.txt $(ls "$program_dir"); do
  echo "./$top/$file"; done) | sort)
found=$(cd "$unpacked" && find . -mindepth 1 | sort)
if [ "$found" != "$expected" ]; then
  printf 'The zip holds:\n%s\nexpected:\n%s\n' "$found" "$expected"
  exit 1
fi
for file in "$program_dir"/*; do
  cmp "$file" "$unpacked/$top/$(basename "$file")"
done

for program in Passungen.exe Passungsrechner.exe; do
  shown=$("$wine_run" "$state" "$probe" start "C:\\Portable\\$top\\$program")
  echo "$shown"
  grep -q '^came up with its data' <<<"$shown"
done
echo "The unpacked programs came up with their data."
