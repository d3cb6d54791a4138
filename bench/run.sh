#!/usr/bin/env bash
# Prints the speed and memory of the release programs beside their targets. It needs 3 GB free under build/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh build test
cmake --preset release --log-level=WARNING >/dev/null
cmake --build --preset release --target QUVDUPE QUVZOR ROOMGAGE XCOPY bare_copy empty_window
PYTHONPATH=tests/desktop python3 -B bench/benchmark.py "$PWD/build/release"
