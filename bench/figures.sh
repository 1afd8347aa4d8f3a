#!/bin/sh
# The figures of every data file shape on both toolkits: each run in a process of its own
# (bench/FigureRun.cpp), the shipped file first, whose peak memory is the toolkit's floor that
# the other shapes' peaks are taken less.
#
#   bench/figures.sh BUILD [REPETITIONS]
set -eu

build=$(realpath "$1")
repetitions=${2:-5}
folder=$build/bench-data
run=$build/bin/passungen-bench-run

"$build/bin/passungen-bench-files" "$folder"
echo "load before: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"
printf '%-8s %-20s %-14s %13s %13s %13s %13s %13s %22s %12s %12s %s\n' toolkit shape figure \
  time floor 'cold floor' repaint 'shown change' 'ratio min/median/max' 'less repaint' \
  'less both' target
for toolkit in headless qt; do
  if [ "$toolkit" = qt ] && ! "$run" --has-qt; then
    echo "qt: the benchmarks were built without Qt"
    continue
  fi
  floor=$("$run" "$toolkit" shipped "$folder" "$repetitions" | tee /dev/stderr |
    sed -n 's/.*floor bytes: //p')
  for shape in $("$build/bin/passungen-bench-files" --labels); do
    [ "$shape" = shipped ] && continue
    "$run" "$toolkit" "$shape" "$folder" "$repetitions" "$floor"
  done
done 2>&1 | grep -v 'floor bytes:'
echo "load after: $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) processors"
