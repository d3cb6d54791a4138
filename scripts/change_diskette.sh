#!/usr/bin/env bash
# change_diskette.sh [FOLDER]: takes the diskette out of drive A: of the sample PC, or of such a PC in FOLDER,
# puts it aside under diskettes/, and inserts a blank one.
set -euo pipefail

pc=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/sample-pc}
if [[ ! -d $pc/a ]]; then
    echo "There is no diskette drive at $pc/a. ./run.sh lays out the sample PC." >&2
    exit 1
fi
if [[ -z $(ls -A "$pc/a") ]]; then
    echo "The diskette in drive A: is blank already."
    exit 0
fi

number=1
while [[ -e $pc/diskettes/$number ]]; do
    number=$((number + 1))
done
mkdir -p "$pc/diskettes"
mv "$pc/a" "$pc/diskettes/$number"
mkdir "$pc/a"
echo "The diskette is now in $pc/diskettes/$number, and a blank one is in drive A:."
