#!/bin/sh
# A session start whose setup step Wine could not start (Wine's "start" then says
# "ShellExecuteEx failed") runs that step once more and starts; a step that fails every time
# still ends the start with a report of the step.
#
#   check-setup-step-retry.sh WINE_RUN_SCRIPT FOLDER
set -eu
wine_run=$1
folder=$2
rm -rf "$folder"
mkdir -p "$folder"
real_wine=${PASSUNGEN_WINE:-/usr/lib/wine/wine64}
[ -x "$real_wine" ] || real_wine=$(command -v wine64 || command -v wine)

# A Wine that cannot start the crash dialog's reg add TIMES times, as Wine's start reports it
# (after some processor time, as a real failed start takes), and runs everything else.
fake_wine() {
  cat >"$folder/wine" <<FAKE
#!/bin/sh
case "\$*" in
  *ShowCrashDialog*)
    count=\$(cat "$folder/failures" 2>/dev/null || echo 0)
    if [ "\$count" -lt $1 ]; then
      echo \$((count + 1)) >"$folder/failures"
      i=0; while [ \$i -lt 100000 ]; do i=\$((i + 1)); done
      echo "Application could not be started, or no application associated with the specified file."
      echo "ShellExecuteEx failed: Internal error."
      exit 1
    fi ;;
esac
exec "$real_wine" "\$@"
FAKE
  chmod +x "$folder/wine"
  rm -f "$folder/failures"
}

fail() {
  echo "check-setup-step-retry.sh: $*" >&2
  "$wine_run" "$folder/session" stop >/dev/null 2>&1 || true
  exit 1
}

fake_wine 1
PASSUNGEN_WINE=$folder/wine "$wine_run" "$folder/session" start ||
  fail "a step that Wine could not start once ended the start"
grep -q "once more" "$folder/session/start.log" || fail "the step's second run is not noted"
"$wine_run" "$folder/session" stop

fake_wine 1000
if PASSUNGEN_WINE=$folder/wine "$wine_run" "$folder/session" start 2>"$folder/report"; then
  fail "a step that Wine never starts did not end the start"
fi
grep -q "a setting (reg add .*ShowCrashDialog.*) failed" "$folder/report" ||
  fail "the report does not name the step: $(cat "$folder/report")"
[ "$(cat "$folder/failures")" = 2 ] || fail "the step ran $(cat "$folder/failures") times, not 2"
rm -rf "$folder"
echo "A setup step that Wine could not start is run once more, and only once."
