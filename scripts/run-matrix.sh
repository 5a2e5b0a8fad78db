#!/usr/bin/env bash
# CI's whole matrix, beside the everyday run (scripts/run-tests.sh), whose GCC build (build/) it
# compares with clang's (built first where it is missing):
#   clang           the normal build with clang and every test on it once; its simulation digests
#                   and duel transcripts must be GCC's, byte for byte (scripts/compare-builds.sh)
#   check-release,  the game and its tools built as Release (-O3) and MinSizeRel (-Os), only to
#   check-minsizerel  show that they compile without a warning
#   fuzz            the save-file readers fuzzed for a bounded time (one target plays what it loads)
#   sanitize        every test again under AddressSanitizer and UndefinedBehaviorSanitizer (Debug)
# The flavours are independent and run side by side; each one's output goes to a log of its own,
# shown whole when it fails and by its last lines when it passes. The sanitizer flavour is the
# longest, so it builds with all of JOBS (the machine's cores by default) while the others build
# with half of them at a lower priority, taking the cores it leaves idle; every flavour tests with
# all of JOBS at the normal priority, so no test's waits are starved.
#   scripts/run-matrix.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}
share=$(( (jobs + 1) / 2 ))
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
logs=$(mktemp -d)
trap 'rm -rf "$data" "$logs"' EXIT
export FARHAVEN_DATA_DIR="$data"

# The packages once, before the flavours start side by side.
bash scripts/install-deps.sh
# GCC's build for the comparison; nothing to do where the everyday run has just built it.
bash scripts/build.sh release "$jobs" >"$logs/release.log" 2>&1 || { cat "$logs/release.log" >&2; exit 1; }

# One flavour from its build to its last check.
flavour() {
  case "$1" in
    clang)
      nice -n 10 bash scripts/build.sh clang "$share"
      (cd build-clang && ctest --output-on-failure -j "$jobs")
      bash scripts/compare-builds.sh build build-clang ;;
    check-release|check-minsizerel)
      nice -n 10 bash scripts/build.sh "$1" "$share" ;;
    fuzz)
      nice -n 10 bash scripts/build.sh fuzz "$share"
      bash tests/fuzz/run.sh 30 ;;
    sanitize)
      bash scripts/build.sh sanitize "$jobs"
      (cd build-sanitize && ctest --output-on-failure -j "$jobs") ;;
  esac
}

# The CPU time, user and system, of the finished children of process $1 (from its stat line: the
# fields after the name, which here has no spaces).
cpu_of() {
  awk -v hz="$(getconf CLK_TCK)" '{printf "%.0f s user, %.0f s system", $16 / hz, $17 / hz}' \
    "/proc/$1/stat"
}

flavours=(sanitize clang check-release check-minsizerel fuzz)
declare -A pids
for f in "${flavours[@]}"; do
  ( start=$SECONDS; me=$BASHPID; flavour "$f"
    echo "== $f passed in $((SECONDS - start)) s, its processes' CPU time $(cpu_of "$me")" ) >"$logs/$f.log" 2>&1 &
  pids[$f]=$!
done
failed=()
for f in "${flavours[@]}"; do
  if wait "${pids[$f]}"; then
    tail -n 3 "$logs/$f.log"
  else
    failed+=("$f")
  fi
done
for f in "${failed[@]}"; do
  echo "==================== $f failed:" >&2
  cat "$logs/$f.log" >&2
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "the matrix failed in: ${failed[*]}" >&2
  exit 1
fi
echo "the matrix passed: ${flavours[*]}"
