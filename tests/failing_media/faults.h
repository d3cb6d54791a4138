#pragma once

#include <sys/types.h>

#include <string>

// The linker sends the layer's file operations through faults.cpp, which counts them and spoils the one
// that the plan names. The plan lies in a file, so a program and those that it starts share one count.
namespace faults {

enum class Kind {
    FailOnce,
    FailFromThenOn,
    ShortOnce, // a write takes half of its bytes
    ShortThenFull, // and every later write finds the disk full
    Kill,
    CorruptSilently, // a write stores other bytes and reports success
};

// Counts the files or folders that were not flushed after a change. Each must be flushed before the next changes.
struct OwedFlushes {
    int count = 0;
    ino_t latest = 0;
};

struct Plan {
    Kind kind = Kind::FailOnce;
    bool armed = false;
    int point = 0; // counted from 1; the short and corrupting kinds count only writes
    int count = 0;

    // As between two PCs that share a folder.
    bool locksDoNothing = false;

    // What would be lost if the medium were pulled out now.
    bool unflushedBytes = false;
    bool renamedUnflushedFile = false;
    bool unflushedRename = false;
    OwedFlushes parentsOfNewFolders{};
    OwedFlushes renamedFiles{}; // only on a diskette
};

// The plan in this file, for the process and for all that it starts. Makes the file if need be.
Plan& Share(const std::string& file);

} // namespace faults
