#!/usr/bin/env bash
# test.sh [release|sanitize]: installs what is missing, builds, and runs all tests. It needs no desktop.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install_packages.sh build test
cmake --preset "$preset" -DQUV_TESTS=ON
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
