#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# What a clean build and the test run cost: wall time and CPU-seconds, with the machine's load.
#
#   bench/build/measure.sh [--jobs N] [--cache] [--tests] [--src DIR] [--cmake -DX=Y]...
#
# By default: a clean clone of the checkout's HEAD, configured as scripts/build does in CI (clang 19,
# Release, sanitized, warnings as errors, every unit at -O0, precompiled headers, no benchmarks or
# screenshot programs; --cmake -DMV_SANITIZE=OFF for the build without sanitizers; --cmake
# -DMV_TEST_OPT= for the release levels, -DMV_BENCH=ON -DMV_SHOTS=ON for everything), built at
# -j2 with the compiler cache off. --cache builds through
# the compiler cache instead (what a CI run costs after a developer's own build on the same
# machine); --tests also runs every test (at four times the -j, as scripts/test does) and times it. --src measures that folder
# as it stands (uncommitted changes included) instead of a clone. MV_KEEP_BENCH_TREE=1 keeps the
# clone and its build folder for a look at .ninja_log.
set -euo pipefail
jobs=2 cache=0 tests=0 src="" extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    --cache) cache=1; shift ;;
    --tests) tests=1; shift ;;
    --src) src="$2"; shift 2 ;;
    --cmake) extra+=("$2"); shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done

top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/mv-build-bench.XXXXXX)
[ -n "${MV_KEEP_BENCH_TREE:-}" ] || trap 'rm -rf "$work"' EXIT
if [ -n "$src" ]; then
  tree=$(cd "$src" && pwd)
  bdir="$work/build"
else
  git -C "$top" clone -q "$top" "$work/src"
  tree="$work/src"
  bdir="$tree/build"
fi
bash "$top/scripts/install-deps"

if [ "$cache" = 1 ]; then
  export CCACHE_BASEDIR="$tree"
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  export CCACHE_NOHASHDIR=1
  ccache --zero-stats >/dev/null 2>&1 || true
else
  export CCACHE_DISABLE=1
fi

load() { cut -d' ' -f1-3 /proc/loadavg; }
# CPU-seconds of a finished command's children, from /usr/bin/time's format.
timed() {
  local out="$1"; shift
  /usr/bin/time -f '%e %U %S %M' -o "$out" "$@"
}
report() {
  read -r wall user sys rss <"$2"
  awk -v n="$1" -v w="$wall" -v u="$user" -v s="$sys" -v r="$rss" 'BEGIN {
    printf "%-10s wall %7.1f s   cpu %8.1f s (user %.1f, sys %.1f)   max rss %d MB\n", n, w, u + s, u, s, r / 1024 }'
}

echo "machine: $(nproc) cores, load before: $(load)"
echo "tree: $tree  build: $bdir  jobs: -j$jobs  cmake: ${extra[*]:-}  compiler cache: $([ "$cache" = 1 ] && echo on || echo off)"
timed "$work/configure.t" cmake -S "$tree" -B "$bdir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_COMPILER=clang-19 -DCMAKE_CXX_COMPILER=clang++-19 -DMV_SANITIZE=ON \
  -DMV_WERROR=ON -DMV_TEST_OPT=-O0 -DMV_BENCH=OFF -DMV_SHOTS=OFF -DMV_PCH=ON "${extra[@]}" >/dev/null
timed "$work/build.t" cmake --build "$bdir" -j"$jobs" >"$work/build.log" 2>&1 || {
  tail -40 "$work/build.log"; exit 1; }
echo "load after the build: $(load)"
report configure "$work/configure.t"
report build "$work/build.t"
units=$(grep -c '^\[' "$work/build.log" || true)
echo "build steps: $units"
if [ "$cache" = 1 ]; then ccache --show-stats 2>/dev/null | grep -Ei 'hit|miss|uncache' || true; fi
if [ "$tests" = 1 ]; then
  (cd "$bdir" && QT_QPA_PLATFORM=offscreen timed "$work/test.t" \
     ctest -j"$(( jobs * 4 ))" --output-on-failure >"$work/test.log" 2>&1) || { tail -40 "$work/test.log"; exit 1; }
  report tests "$work/test.t"
  grep -E 'tests passed|tests failed' "$work/test.log" || true
  echo "load after the tests: $(load)"
fi
# The slowest compile steps, from ninja's log (start and end in ms).
echo "slowest steps (wall ms, target):"
awk -F'\t' 'NR > 1 { print $2 - $1, $4 }' "$bdir/.ninja_log" | sort -rn | head -12 || true
