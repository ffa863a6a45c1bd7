#!/usr/bin/env bash
# Runs the end-to-end check program over freshly generated synthetic game data of both games.
#
#   scripts/run_integration_check.sh [--build-dir DIR] [--run-dir DIR] [--no-build] [--keep]
#                                    [--mutation pad] [-- <googletest flags>]
#
# Builds the generator and the check program in the build directory (default build/) unless
# --no-build is given, writes the data into the run directory (default <build dir>/integration_run;
# the generator only empties a directory it made itself) and runs the program there. The game
# data's install folders are file-name prefixes in the run directory ("C:\ZEB Games\...\r1.lvl"),
# so it must lie on a POSIX file system. After a passing run the run directory is removed (several
# hundred MB of outputs) unless --keep is given; after a failure it is kept for inspection.
#
# --mutation pad generates data with one non-zero pad byte in a second-game record and requires the
# import check to catch it: the program must fail its comparison (exit code 1, not a crash) and
# leave RightPath.dat equal to the path data the generator predicts.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

build_dir="$root/build"
run_dir=""
build=1
keep=0
mutation=""
gtest_args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build-dir) build_dir="$2"; shift 2 ;;
        --run-dir) run_dir="$2"; shift 2 ;;
        --no-build) build=0; shift ;;
        --keep) keep=1; shift ;;
        --mutation) mutation="$2"; shift 2 ;;
        --) shift; gtest_args=("$@"); break ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
build_dir="$(mkdir -p "$build_dir" && cd "$build_dir" && pwd)"
[ -n "$run_dir" ] || run_dir="$build_dir/integration_run${mutation:+_$mutation}"

if [ "$build" -eq 1 ]; then
    if [ ! -f "$build_dir/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug
    fi
    cmake --build "$build_dir" -j "$(nproc)" --target vexlo_test_data_generator vexlo_api_integration_test
fi

generator="$build_dir/Source/Tools/vexlo_test_data_generator/vexlo_test_data_generator"
program="$build_dir/Source/Tools/vexlo_api_integration_test/vexlo_api_integration_test"

generator_args=("$run_dir")
[ -z "$mutation" ] || generator_args+=(--mutation "$mutation")
"$generator" "${generator_args[@]}"

cd "$run_dir"
if [ -z "$mutation" ]; then
    status=0
    "$program" "${gtest_args[@]}" || status=$?
    if [ "$status" -eq 0 ] && [ "$keep" -eq 0 ]; then
        cd /
        rm -rf "$run_dir"
    elif [ "$status" -ne 0 ]; then
        echo "end-to-end check failed (exit code $status); outputs kept in $run_dir" >&2
    fi
    exit "$status"
fi

case "$mutation" in
    pad) filter="zentor_api.ImportPathJsonToBinaryTZ" ;;
    *) echo "unknown mutation: $mutation" >&2; exit 2 ;;
esac
status=0
"$program" --gtest_filter="$filter" || status=$?
if [ "$status" -ne 1 ]; then
    echo "mutation $mutation: expected the check to fail with exit code 1, got $status" >&2
    exit 1
fi
if ! cmp -s RightPath.dat expected_RightPath.dat; then
    echo "mutation $mutation: RightPath.dat differs from expected_RightPath.dat" >&2
    exit 1
fi
if cmp -s LeftPath.dat RightPath.dat; then
    echo "mutation $mutation: LeftPath.dat equals RightPath.dat" >&2
    exit 1
fi
echo "mutation $mutation: caught as expected"
if [ "$keep" -eq 0 ]; then
    cd /
    rm -rf "$run_dir"
fi
