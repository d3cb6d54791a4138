#!/usr/bin/env bash
# Builds the suite and opens the copy utility on a sample PC under build/.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install_packages.sh build
cmake --preset release --log-level=WARNING
cmake --build --preset release --target QUVDUPE QUVZOR ROOMGAGE XCOPY

export QUV_HOME=$PWD/build/sample-pc
scripts/sample_pc.sh "$QUV_HOME" build/release/bin

cat <<END

The sample PC is $QUV_HOME: the folder a/ is drive A: and c/ is drive C:.
When the utility asks for the next diskette, change it from another terminal with

    $PWD/scripts/change_diskette.sh

Leaving the utility deletes the sample course. The next ./run.sh brings it back.

END
exec "$QUV_HOME/c/REZERO/TEMP/OFFICE1/QUVDUPE.EXE"
