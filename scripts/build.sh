#!/usr/bin/env bash
# Installs what is missing, configures and builds one flavour of the project, with compiler
# warnings as errors (a plain `cmake` build only shows them), so that the count of warnings stays 0.
#   scripts/build.sh [FLAVOUR] [JOBS]     FLAVOUR release by default, JOBS the machine's cores
#
#   release           GCC, RelWithDebInfo (-O2) in build: the game, its tools, tests and benchmarks
#   clang             the same with clang (-O2, no debug information) in build-clang, without the
#                     benchmarks
#   sanitize          GCC, Debug under AddressSanitizer and UndefinedBehaviorSanitizer, in
#                     build-sanitize: the game, its tools and tests
#   fuzz              clang, Debug: the fuzz targets only, in build-fuzz
#   check-release     GCC, Release (-O3), in build-check-release, and
#   check-minsizerel  GCC, MinSizeRel (-Os), in build-check-minsizerel: the game and its tools
#                     only, without the generated pictures, to show that those build types compile
#                     without a warning; nothing runs from them
# A new build folder is configured for Ninja; one configured before keeps its generator. ccache is
# used where it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-release}
jobs=${2:-$(nproc)}
case "$jobs" in
  ''|*[!0-9]*|0) echo "JOBS must be a number of parallel jobs, not '$jobs'" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
targets=()
clang=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
compile_only=(-DFARHAVEN_BENCH=OFF -DFARHAVEN_ASSETS=OFF)
game=(--target farhaven farhaven-sim farhaven-duel farhaven-icon assetgen)
case "$flavour" in
  release)  dir=build;          flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  # Its debug information would only cost time: nothing debugs from this build.
  clang)    dir=build-clang;    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFARHAVEN_BENCH=OFF "${clang[@]}"
                                       "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
                                       "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG") ;;
  sanitize) dir=build-sanitize; flags=(-DCMAKE_BUILD_TYPE=Debug -DFARHAVEN_SANITIZE=ON -DFARHAVEN_BENCH=OFF) ;;
  fuzz)     dir=build-fuzz;     flags=(-DCMAKE_BUILD_TYPE=Debug -DFARHAVEN_FUZZ=ON "${compile_only[@]}"
                                       "${clang[@]}")
            targets=(--target fuzzers) ;;  # only the fuzz targets: nothing else runs from this build
  check-release)    dir=build-check-release;    flags=(-DCMAKE_BUILD_TYPE=Release "${compile_only[@]}")
                    targets=("${game[@]}") ;;
  check-minsizerel) dir=build-check-minsizerel; flags=(-DCMAKE_BUILD_TYPE=MinSizeRel "${compile_only[@]}")
                    targets=("${game[@]}") ;;
  *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  flags+=(-G Ninja)
fi
if command -v ccache >/dev/null; then
  flags+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Only the row copy probe's verdict is shown of the configure step (the whole of it on a failure).
if ! configured=$(cmake -S . -B "$dir" -DFARHAVEN_WERROR=ON "${flags[@]}" 2>&1); then
  echo "$configured" >&2
  exit 1
fi
grep "Row copy probe" <<<"$configured" || true
cmake --build "$dir" -j "$jobs" "${targets[@]}"
