#!/usr/bin/env bash
# Installs what the build needs (Debian packages), builds the project and runs the whole test suite.
#   scripts/build_and_test.sh              normal build in build/
#   scripts/build_and_test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-asan/,
#                                          running the unit tests
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake make libgtest-dev libgmock-dev nlohmann-json3-dev liblodepng-dev libeasyloggingpp-dev)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    $sudo_cmd apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi

build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=Debug)
ctest_args=()
if [ "${1:-}" = "--sanitize" ]; then
    # The sanitizer run covers the unit tests; the end-to-end check runs in the normal build.
    build_dir=build-asan
    cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DVEXLO_SANITIZE=ON)
    ctest_args=(-LE end_to_end)
fi

jobs=$(nproc)
cmake -S . -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" -j "$jobs" --output-on-failure "${ctest_args[@]}"
