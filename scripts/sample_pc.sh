#!/usr/bin/env bash
# sample_pc.sh FOLDER PROGRAMS: lays out a PC in FOLDER as a course's installer would have left it, with the
# programs from the folder PROGRAMS. On a PC that exists it brings back what is missing and keeps the rest.
set -euo pipefail

pc=${1:?the folder of the PC}
programs=${2:?the folder of the built programs}
windows=$pc/c/WINDOWS
status_file=$windows/TESKAR/QUVZOR.INI
course=$pc/c/REZERO/TEMP/OFFICE1

# text FILE: writes standard input with CR LF line ends, unless the file exists.
text() {
    [[ -e $1 ]] || sed 's/$/\r/' >"$1"
}

# image NAME SIZE
image() {
    [[ -e $course/$1 ]] || head -c "$2" /dev/urandom >"$course/$1"
}

mkdir -p "$pc/a" "$windows/TESKAR" "$course" "$pc/c/TEMP/QUV"
install "$programs/QUVDUPE" "$course/QUVDUPE.EXE"
install "$programs/QUVZOR" "$windows/TESKAR/QUVZOR.EXE"
install "$programs/ROOMGAGE" "$windows/ROOMGAGE.EXE"
install "$programs/XCOPY" "$windows/XCOPY.EXE"

text "$pc/machine.ini" <<'END'
[Windows]
Directory=C:\WINDOWS
UserName=Training Room
CompanyName=Example Works

[A]
Path=a
Type=removable
Capacity=1457664
ClusterSize=512

[C]
Path=c
Type=fixed
Capacity=536870912
ClusterSize=16384
END

text "$windows/QUVSYS.INI" <<'END'
[SYSINFO]
; With WIN/NT, diskettes are written by XCOPY.
WINTYPE=WIN31
END

# The clean-up program has erased the course's section if the course was cleaned up.
grep -qsi '^\[office1\]' "$status_file" || rm -f "$status_file"
text "$status_file" <<'END'
[QUVZOR]
EXELOC=C:\WINDOWS\TESKAR\QUVZOR.EXE

[STACK]
COUNT=1
AE1=office1

[office1]
TEMP=C:\TEMP
REZERO=C:\REZERO
OHTYPE=DISKETTE
OHSTATUS=STARTED
END

text "$course/QUVDUPE.INI" <<'END'
[Parameters]
CName=Office Skills
QuvUtilLoc=NONE
Images=C:\REZERO\TEMP\OFFICE1\
END

for folder in "$course" "$pc/c/TEMP/QUV"; do
    text "$folder/SETUP.INI" <<'END'
[office1]
CourseName=Office Skills
END
done
text "$pc/c/TEMP/QUV/INSTALL.INF" <<<"Temporary set-up file"

image SETUP.EXE 1440000
image SETUP.W02 1440000
image SETUP.W03 1210000
image QUVUTIL.EXE 880000
image SETUP.WSE 2000
image SETUP.WSM 2000
