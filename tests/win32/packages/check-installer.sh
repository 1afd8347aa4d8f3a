#!/usr/bin/env bash
# The installer as a user runs it, in a fresh Wine session: silently (/S) it puts the program,
# its data file, the read-me, the notices and the uninstaller into the user's own program
# folder and two shortcuts (the program, a console there) into the user's Start menu, and
# nothing else on drive C:; the program started from the shortcut's target comes up with its
# data; the uninstaller (/S) leaves drive C: and the registry as they were before.
#
#   check-installer.sh WINE_RUN STATE PROBE INSTALLER PROGRAM_DIR
set -euo pipefail
wine_run=$1 state=$2 probe=$3 installer=$4 program_dir=$5
[ -f "$installer" ] || { echo "No $installer: cpack makes it after the build (make windows)."; exit 1; }

# Installed per user: the installer asks Windows for no administrator rights.
grep -a -q 'level="asInvoker"' "$installer" || { echo "The installer asks for elevation."; exit 1; }

"$wine_run" "$state" start
trap '"$wine_run" "$state" stop' EXIT

drive_c=$state/prefix/drive_c
user=$(ls "$drive_c/users" | grep -v '^Public$')
# Drive C: apart from Windows' own folder and the temporary folders, which Wine and the
# uninstaller's running copy use.
snapshot() {
  (cd "$drive_c" && find . -mindepth 1 \( -path ./windows -o -name Temp \) -prune -o -print) |
    sort >"$state/$1"
}
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Passungen'
registered() { "$wine_run" "$state" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1; }

local_programs=./users/$user/AppData/Local/Programs
folder=$local_programs/Passungen
start_menu="./users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
shortcut="$start_menu/Passungen.lnk"
console_shortcut="$start_menu/Passungen-Tabelle (Eingabeaufforderung).lnk"
rechner_shortcut="$start_menu/Passungsrechner.lnk"
windows_path() { echo "C:${1#.}" | tr / '\\'; }

snapshot before
"$wine_run" "$state" "$installer" /S
snapshot installed

{
  grep -qxF "$local_programs" "$state/before" || echo "$local_programs"
  echo "$folder"
  for file in Deinstallieren.exe LIESMICH.txt LIZENZEN.txt $(ls "$program_dir"); do echo "$folder/$file"; done
  echo "$shortcut"
  echo "$console_shortcut"
  echo "$rechner_shortcut"
} | sort >"$state/expected"
if ! comm -13 "$state/before" "$state/installed" | cmp -s - "$state/expected" ||
  [ -n "$(comm -23 "$state/before" "$state/installed")" ]; then
  echo "The installer changed drive C: so:"
  diff "$state/before" "$state/installed" || true
  exit 1
fi
for file in "$program_dir"/*; do
  cmp "$file" "$drive_c/$folder/$(basename "$file")"
done
registered || { echo "The installer wrote no uninstall entry."; exit 1; }

shown=$("$wine_run" "$state" "$probe" shortcut "$(windows_path "$shortcut")")
echo "$shown"
grep -qF "target: $(windows_path "$folder/Passungen.exe")" <<<"$shown"
grep -q '^came up with its data' <<<"$shown"
shown=$("$wine_run" "$state" "$probe" shortcut "$(windows_path "$rechner_shortcut")")
echo "$shown"
grep -qF "target: $(windows_path "$folder/Passungsrechner.exe")" <<<"$shown"
grep -q '^came up with its data' <<<"$shown"

# The uninstaller runs on as a copy of itself in the temporary folder and returns at once: the
# probe waits for the copy's end too.
"$wine_run" "$state" "$probe" run "$(windows_path "$folder/Deinstallieren.exe")" /S
snapshot uninstalled
if ! cmp -s "$state/before" "$state/uninstalled"; then
  echo "The uninstaller left drive C: so:"
  diff "$state/before" "$state/uninstalled" || true
  exit 1
fi
if registered; then
  echo "The uninstaller left its uninstall entry."
  exit 1
fi
echo "Installed, both windows started from the Start menu with their data, and uninstalled without a trace."
