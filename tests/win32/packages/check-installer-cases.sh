#!/usr/bin/env bash
# The installer and the uninstaller where a user's work is at stake, in a fresh Wine session:
# - installed again over a data file that the user edited (each window program has its own),
#   the installer keeps that file as it was, puts the shipped one beside it and says so in its
#   log (silent mode), and installs the shipped one over a file not edited;
# - while Passungen.exe or passungen-tabelle.exe runs from the program folder, the installer and
#   the uninstaller end with an error and change nothing, and the uninstall entry stays;
# - passungen-tabelle --ausgabe, run in the program folder, refuses the data file under another
#   case;
# - once the programs are closed, the uninstaller removes everything but the edited data files.
#
#   check-installer-cases.sh WINE_RUN STATE PROBE INSTALLER PROGRAM_DIR
set -euo pipefail
wine_run=$1 state=$2 probe=$3 installer=$4 program_dir=$5
[ -f "$installer" ] || { echo "No $installer: cpack makes it after the build (make windows)."; exit 1; }

"$wine_run" "$state" start
running=()
cleanup() {
  for pid in "${running[@]}"; do kill "$pid" 2>/dev/null || true; done
  "$wine_run" "$state" stop
}
trap cleanup EXIT

drive_c=$state/prefix/drive_c
user=$(ls "$drive_c/users" | grep -v '^Public$')
folder=$drive_c/users/$user/AppData/Local/Programs/Passungen
windows_folder="C:\\users\\$user\\AppData\\Local\\Programs\\Passungen"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Passungen'
registered() { "$wine_run" "$state" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1; }
fail() { echo "$*"; exit 1; }
log_says() { iconv -f UTF-16 -t UTF-8 "$folder/Installation.log" | grep -qF "$1"; }
# The program folder's files with their digests, apart from the installer's log.
contents() { (cd "$folder" && sha256sum -- * | grep -v ' Installation.log$'); }
# Runs a command that ends once the awaited event has happened, with an outer limit that only
# a hang reaches.
hang_limit=60
await() {
  local awaited=$1 status=0
  shift
  timeout "$hang_limit" "$@" || status=$?
  [ "$status" -ne 124 ] || fail "Waited $hang_limit s in vain for $awaited."
  [ "$status" -eq 0 ] || fail "Gave up waiting for $awaited (status $status)."
}

"$wine_run" "$state" "$installer" /S
[ -f "$folder/Passungen.csv" ] || fail "The first installation put no data file in $folder."

# In the program folder, where the bare command runs, passungen-tabelle's --ausgabe takes the
# data file under another case for what it is, and refuses it even with --ueberschreiben.
tabelle() { (cd "$folder" && "$wine_run" "$state" "$folder/passungen-tabelle.exe" "$@" <<<"25 H7/g6"); }
cp "$folder/Passungen.csv" "$state/shipped.csv"
status=0
said=$(tabelle --liste - --ausgabe passungen.csv --ueberschreiben 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "--ausgabe passungen.csv ended with $status: $said"
grep -q "ist die Datendatei" <<<"$said" || fail "--ausgabe passungen.csv said: $said"
cmp "$folder/Passungen.csv" "$state/shipped.csv" || fail "--ausgabe changed the data file."
tabelle --liste - --ausgabe zeichnung-passungen.csv
grep -q "^25;H7/g6;" "$folder/zeichnung-passungen.csv" || fail "--ausgabe wrote no list."
rm "$folder/zeichnung-passungen.csv"
echo "passungen-tabelle --ausgabe refused the data file under another case and wrote a new file."

# The user adds a fit of their own to Passungen's data file, then to Passungsrechner's; the same
# version is installed again after each.
data_files=(Passungen Passungsrechner)
edited=()
for program in "${data_files[@]}"; do
  printf 'Eigene Zeile\r\n' >>"$folder/$program.csv"
  cp "$folder/$program.csv" "$state/$program-edited.csv"
  edited+=("$program")
  "$wine_run" "$state" "$installer" /S
  for data in "${data_files[@]}"; do
    if [[ " ${edited[*]} " == *" $data "* ]]; then
      cmp "$folder/$data.csv" "$state/$data-edited.csv" ||
        fail "The installer replaced the edited $data.csv."
      cmp "$folder/$data-mitgeliefert.csv" "$program_dir/$data.csv" ||
        fail "The shipped $data.csv is not beside the edited one."
      log_says "Ihre geänderte $data.csv ist geblieben" ||
        fail "The log does not say that it kept $data.csv."
    else
      cmp "$folder/$data.csv" "$program_dir/$data.csv" || fail "$data.csv is not the shipped one."
      [ ! -e "$folder/$data-mitgeliefert.csv" ] || fail "A second $data.csv lies beside the first."
      if log_says "$data.csv"; then fail "The log speaks of the unedited $data.csv."; fi
    fi
  done
  echo "Installed again with ${edited[*]} edited: those stayed, the shipped ones lie beside them."
done

# A program of the folder runs: neither the installer nor the uninstaller may change anything.
refused_while_running() {
  local program=$1 before status=0
  before=$(contents)
  "$wine_run" "$state" "$installer" /S || status=$?
  [ "$status" -ne 0 ] || fail "The installer reported success while $program ran."
  log_says "$program lief noch" || fail "The installer's log does not name the running $program."
  [ "$(contents)" = "$before" ] || fail "The installer changed the folder while $program ran."
  status=0
  # _?= runs the uninstaller in place, so that its exit code is seen.
  "$wine_run" "$state" "$folder/Deinstallieren.exe" /S "_?=$windows_folder" || status=$?
  [ "$status" -ne 0 ] || fail "The uninstaller reported success while $program ran."
  [ "$(contents)" = "$before" ] || fail "The uninstaller removed files while $program ran."
  registered || fail "The uninstaller removed its entry while $program ran."
  echo "While $program ran, installer and uninstaller ended with an error and changed nothing."
}

"$wine_run" "$state" "$folder/Passungen.exe" &
running+=($!)
DISPLAY=":$(head -n 1 "$state/display")" await "the window of Passungen.exe" \
  sh -c "xdotool search --sync --onlyvisible --classname '^passungen\\.exe\$' >/dev/null"
refused_while_running Passungen.exe
kill "${running[0]}"
wait "${running[0]}" 2>/dev/null || true
running=()

# passungen-tabelle runs as long as its input, a pipe held open here, does not end. It reads
# the list as it comes: once more of it has gone into the pipe than a pipe holds (64 KiB), the
# program runs and has begun to read.
rm -f "$state/input"
mkfifo "$state/input"
"$wine_run" "$state" "$folder/passungen-tabelle.exe" --liste - <"$state/input" >/dev/null &
running+=($!)
exec 7>"$state/input"
await "passungen-tabelle.exe to read its input" sh -c 'yes "25 H7/g6" | head -c 131072 >&7'
refused_while_running passungen-tabelle.exe
exec 7>&-
wait "${running[0]}" 2>/dev/null || true
running=()

# The uninstaller runs on as a copy of itself in the temporary folder and returns at once: the
# probe waits for the copy's end too.
"$wine_run" "$state" "$probe" run "$windows_folder\\Deinstallieren.exe" /S
left=$(ls "$folder" | tr '\n' ' ')
[ "$left" = "Passungen.csv Passungsrechner.csv " ] || fail "After uninstalling, the folder holds: $left"
for data in "${data_files[@]}"; do
  cmp "$folder/$data.csv" "$state/$data-edited.csv" || fail "The uninstaller changed $data.csv."
done
if registered; then fail "The uninstaller left its uninstall entry."; fi
echo "Uninstalled: only the edited data files are left, as they were."
