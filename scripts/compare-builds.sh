#!/usr/bin/env bash
# Runs the same simulations and duels with two builds and fails where their output differs: a
# compiler that builds the game differently (a miscompiled rule, an order of evaluation left to the
# compiler) shows here as a changed digest or transcript.
#   scripts/compare-builds.sh BUILD_A BUILD_B      (e.g. build build-clang)
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 2 ] || { echo "usage: $0 BUILD_A BUILD_B" >&2; exit 2; }
data=$(mktemp -d)
out=$(mktemp -d)
trap 'rm -rf "$data" "$out"' EXIT
export FARHAVEN_DATA_DIR="$data"

run() {  # build, output file
  local b=$1 f=$2
  : > "$f"
  for faction in 1 2 3 4; do for profession in 1 2 3 4 5 6; do
    echo "== sim faction $faction profession $profession" >> "$f"
    "$b/tools/sim/farhaven-sim" --seed 7 --faction $faction --profession $profession --days 600 \
      >> "$f"
  done; done
  for player in 1 5 9 14 17 19; do for enemy in -1 2 6 10 16 19; do
    echo "== duel $player against $enemy" >> "$f"
    "$b/tools/duel/farhaven-duel" --seed 99 --player-class $player --enemy-class $enemy --faction 1 \
      --kind 1 >> "$f" 2>&1 || echo "exit $?" >> "$f"
  done; done
}

run "$1" "$out/a"
run "$2" "$out/b"
if ! diff -u "$out/a" "$out/b" > "$out/diff"; then
  echo "$1 and $2 differ in their simulations or duels:" >&2
  head -n 40 "$out/diff" >&2
  exit 1
fi
echo "$1 and $2 agree: $(grep -c '^== sim' "$out/a") simulations and" \
  "$(grep -c '^== duel' "$out/a") duels"
