#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, all at once, and fails when one
# of them finds a crash, a hang (one input running longer than 10 s), a sanitizer report or a
# runaway memory use (more than 2 GiB).
#
#   fuzz/run-fuzzers.sh BUILD_DIR SECONDS_PER_TARGET
#
# Each target starts from its committed seeds (fuzz/corpus/TARGET) and from what earlier runs
# in BUILD_DIR found (BUILD_DIR/corpus/TARGET); the generated data file of the build joins the
# seeds of the targets that read a whole data file. Findings go to BUILD_DIR/artifacts/TARGET/.
set -euo pipefail

build=${1:?build folder}
seconds=${2:?seconds per target}
fuzz_dir=$(cd "$(dirname "$0")" && pwd)
targets=(line-buffer catalogue fit-table nominal-size-entry driver tabelle)

# The generated data file as a seed, in each target's input layout.
add_generated_seeds() {
  local data=$build/bin/passungen.csv
  [ -f "$data" ] || return 0
  cp "$data" "$build/corpus/line-buffer/generated"
  { printf '\x00\x00'; cat "$data"; } >"$build/corpus/catalogue/generated"
  { printf '10-18\\xH7/g6\\x12\\x'; cat "$data"; printf '\x00\x00\x00\x07\x00\x03\x01\x00'; } \
    >"$build/corpus/fit-table/generated"
  { printf 'edit 12,5\nclass 3\nsystem Normteil\nkey down\nedit 480\nsystem Einheitswelle\n\0'
    cat "$data"; } >"$build/corpus/driver/generated"
  { printf 'H7/g6\n25\0\0'; cat "$data"; } >"$build/corpus/tabelle/generated"
  { printf -- '--liste\n-\0\xC3\x9825 H7/g6 Lager\n12 h9\0'; cat "$data"; } \
    >"$build/corpus/tabelle/generated-list"
  { printf -- '--spiel\n25\n5\n45\n--frei\n--format\ncsv\0\0'; cat "$data"; } \
    >"$build/corpus/tabelle/generated-search"
  { printf -- '--liste\n-\0\xE2\x8C\x80''25 H7\xE2\x88\x92g6\n25 \x1B[2JH7\xFF\n25 H7/g6\0'; cat "$data"; } \
    >"$build/corpus/tabelle/generated-typed"
  { printf -- '--liste\n-\n--format\ntext\0''25 H7/g6 Lager \xE2\x89\xA5 3\n12 h9 # \xC2\x9B''31m\n\0'
    cat "$data"; } >"$build/corpus/tabelle/generated-labels"
}

for t in "${targets[@]}"; do mkdir -p "$build/corpus/$t" "$build/artifacts/$t"; done
add_generated_seeds

# The driver target's data files, and whatever a stopped run leaves of them, stay in the build.
export TMPDIR=$build/tmp
rm -rf "$TMPDIR" && mkdir -p "$TMPDIR"

pids=()
for t in "${targets[@]}"; do
  "$build/bin/fuzz-$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -dict="$fuzz_dir/passungen.dict" -artifact_prefix="$build/artifacts/$t/" \
    -print_final_stats=1 "$build/corpus/$t" "$fuzz_dir/corpus/$t" \
    >"$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done

failed=0
total=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=$((failed + 1)); fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log" | tail -1)
  total=$((total + ${runs:-0}))
  printf 'fuzz-%-20s %-6s %12s executions\n' "$t" "$status" "${runs:-?}"
  if [ "$status" = FAILED ]; then
    grep -E 'ERROR|SUMMARY|Test unit written|runtime error' "$build/fuzz-$t.log" | head -20 || true
  fi
done
echo "fuzzing: ${#targets[@]} targets, $total executions, $failed with findings (logs: $build/fuzz-*.log)"
[ "$failed" -eq 0 ]
