#!/usr/bin/env bash
# Start-up of the program against the floor (a bare Qt window with four
# pages): first the instructions each executes up to its first paint
# (valgrind's callgrind: the same count however busy the machine is), then
# startup_probe and startup_floor alternately, each RUNS times, with the
# median wall time and the median peak memory (max RSS) of each and their
# ratios. Wall time and memory are measured on the offscreen platform and,
# when xvfb-run is there, on a virtual X screen (xcb).
#   bench/startup_bench.sh [bin folder] [runs]
set -euo pipefail
bin=${1:-build/release/bin}
runs=${2:-30}
for program in startup_probe startup_floor; do
  [ -x "$bin/$program" ] || { echo "missing $bin/$program (build with -DGNOLVANE_BENCH=ON)" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Instructions on the offscreen platform, counted by callgrind.
instructions() {
  local scratch counts=()
  scratch=$(mktemp -d)
  for program in startup_probe startup_floor; do
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$scratch valgrind --tool=callgrind \
      --callgrind-out-file="$scratch/$program.out" "$bin/$program" 2>"$scratch/$program.log"
    counts+=("$(sed -n 's/.*Collected : //p' "$scratch/$program.log")")
  done
  awk -v p="${counts[0]}" -v f="${counts[1]}" 'BEGIN {
    printf "instructions to the first paint (offscreen, callgrind)\n"
    printf "  program %14d\n  floor   %14d\n  ratio   %13.2fx   (goal: 1.7x)\n", p, f, p / f
  }'
  rm -rf "$scratch"
}

# One platform: RUNS alternating runs of both, then the figures.
measure() {
  local platform=$1 scratch
  scratch=$(mktemp -d)
  export QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR=$scratch
  chmod 700 "$scratch"
  # One run of each first, so both start from a warm file cache; a start
  # that hangs (a message box waiting) fails the benchmark here.
  timeout 60 "$bin/startup_probe" 2>/dev/null; timeout 60 "$bin/startup_floor" 2>/dev/null
  for ((i = 0; i < runs; ++i)); do
    for program in startup_probe startup_floor; do
      # Each timed start begins on a settled machine, as a user's launch
      # does: right after the other program's exit the floor measured 20%
      # slower. Wall time from bash's own clock, so no helper process is
      # timed along; the peak memory from a second run under /usr/bin/time.
      sleep 0.1
      local start=$EPOCHREALTIME
      "$bin/$program" 2>/dev/null
      local end=$EPOCHREALTIME
      echo $(( 10#${end//[.,]/} - 10#${start//[.,]/} )) >> "$scratch/$program.us"
      /usr/bin/time -f %M -o "$scratch/rss" "$bin/$program" 2>/dev/null
      cat "$scratch/rss" >> "$scratch/$program.kb"
    done
  done
  local pt pm ft fm
  pt=$(median < "$scratch/startup_probe.us"); pm=$(median < "$scratch/startup_probe.kb")
  ft=$(median < "$scratch/startup_floor.us"); fm=$(median < "$scratch/startup_floor.kb")
  awk -v p="$platform" -v n="$runs" -v pt="$pt" -v pm="$pm" -v ft="$ft" -v fm="$fm" 'BEGIN {
    printf "start-up on %s, median of %d runs each\n", p, n
    printf "  %-10s %10s %14s\n", "", "wall ms", "peak RSS MB"
    printf "  %-10s %10.1f %14.1f\n", "program", pt / 1000, pm / 1024
    printf "  %-10s %10.1f %14.1f\n", "floor", ft / 1000, fm / 1024
    printf "  %-10s %9.2fx %13.2fx   (goals: 1.4x, 1.25x)\n", "ratio", pt / ft, pm / fm
  }'
  rm -rf "$scratch"
}

if [ -n "${STARTUP_BENCH_PLATFORM:-}" ]; then
  measure "$STARTUP_BENCH_PLATFORM"
  exit 0
fi
command -v valgrind >/dev/null && instructions || echo "valgrind not found: no instruction counts"
measure offscreen
if command -v xvfb-run >/dev/null; then
  STARTUP_BENCH_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$bin" "$runs"
else
  echo "xvfb-run not found: no figures for the X screen"
fi
