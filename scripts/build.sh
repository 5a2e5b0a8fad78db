#!/usr/bin/env bash
# Installs what is missing, configures and builds one flavour of the project. Every flavour builds
# with warnings as errors, so that the count of warnings stays 0.
#   scripts/build.sh [release|clang|sanitize|fuzz|check-release|check-minsizerel]
#
#   release           GCC, RelWithDebInfo (-O2): the game, its tools, tests and benchmarks
#   clang             the same with clang (-O2), in build-clang
#   sanitize          GCC, Debug under AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz              clang, Debug: the fuzz targets only
#   check-release     GCC, Release (-O3), and
#   check-minsizerel  GCC, MinSizeRel (-Os): built whole only to show that those build types
#                     compile without a warning; nothing runs from them
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
bash scripts/install-deps.sh
jobs=$(nproc)
targets=()
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
case "$flavour" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  clang)    dir=build-clang;    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "${clang[@]}") ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DFARHAVEN_SANITIZE=ON -DFARHAVEN_BENCH=OFF) ;;
  fuzz)     dir=build-fuzz;     flags=(-DCMAKE_BUILD_TYPE=Debug -DFARHAVEN_FUZZ=ON -DFARHAVEN_BENCH=OFF
                                       "${clang[@]}")
            targets=(--target fuzzers) ;;  # only the fuzz targets: nothing else runs from this build
  check-release)    dir=build-check-release;    flags=(-DCMAKE_BUILD_TYPE=Release) ;;
  check-minsizerel) dir=build-check-minsizerel; flags=(-DCMAKE_BUILD_TYPE=MinSizeRel) ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
# Only the row copy probe's verdict is shown of the configure step (the whole of it on a failure).
if ! configured=$(cmake -S . -B "$dir" -DFARHAVEN_WERROR=ON "${flags[@]}" 2>&1); then
  echo "$configured" >&2
  exit 1
fi
grep "Row copy probe" <<<"$configured" || true
cmake --build "$dir" -j "$jobs" "${targets[@]}"
