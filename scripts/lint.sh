#!/usr/bin/env bash
# lint.sh [--fix]: checks the format, or mends it, and runs clang-tidy and shellcheck.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install_packages.sh build test lint
files() {
    git ls-files -z --cached --others --exclude-standard -- "$@"
}

format=(--dry-run --Werror)
[[ ${1:-} != --fix ]] || format=(-i)
files '*.cpp' '*.h' | xargs -0 clang-format "${format[@]}"
files '*.sh' .ci/run | xargs -0 shellcheck

cmake --preset release -DQUV_TESTS=ON --log-level=WARNING
files '*.cpp' | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/release --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'
