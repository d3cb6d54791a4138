#!/usr/bin/env bash
# Installs the Debian packages that are missing for each purpose named: build, test, lint.
set -euo pipefail

declare -A packages=(
    [build]="g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins fonts-liberation"
    [test]="libgtest-dev libgmock-dev python3 xvfb openbox xdotool"
    [lint]="git clang-format clang-tidy shellcheck"
)

missing=()
for purpose in "$@"; do
    for package in ${packages[$purpose]}; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
done
((${#missing[@]} > 0)) || exit 0

echo "Installing ${missing[*]}"
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
