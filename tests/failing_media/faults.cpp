/*
 * Stands between the tested code and the system's file calls. Each __wrap_ function except the one
 * for flock asks Fails whether this call is to go wrong; otherwise it turns to its __real_
 * partner, and those that change or flush something note in the plan what still waits for a flush.
 * ThePlan maps the plan from the file that an environment variable names, so Share has to run
 * before a child is started that is to join the count.
 */
#include "tests/failing_media/faults.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <tuple>

// NOLINTBEGIN(bugprone-reserved-identifier): the linker fixes these names.
extern "C" {
int __real_openat(int folder, const char* name, int flags, mode_t mode);
DIR* __real_opendir(const char* path);
ssize_t __real_read(int file, void* buffer, size_t size);
ssize_t __real_write(int file, const void* bytes, size_t size);
int __real_fsync(int file);
int __real_close(int file);
int __real_renameat(int folder, const char* name, int newFolder, const char* newName);
int __real_mkdir(const char* path, mode_t mode);
int __real_flock(int file, int operation);
}

namespace faults {
namespace {

constexpr const char* PlanVariable = "QUV_TEST_FAULT_PLAN";

Plan& ThePlan()
{
    static Plan none;
    static Plan* plan = nullptr;
    if (const char* file = std::getenv(PlanVariable); file && !plan) {
        const int descriptor = open(file, O_RDWR | O_CREAT, 0600);
        // A new file is filled with zeros, which reads as an unarmed plan; one that has this size
        // already keeps its contents, so a started program joins the running count.
        if (ftruncate(descriptor, sizeof(Plan)) != 0)
            std::abort();
        plan = static_cast<Plan*>(mmap(nullptr, sizeof(Plan), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0));
        // The mapping outlives the descriptor; the real close keeps this step out of the count.
        __real_close(descriptor);
    }
    return plan ? *plan : none;
}

bool SpoilsOnlyWrites(const Plan& plan)
{
    return plan.kind == Kind::ShortOnce || plan.kind == Kind::ShortThenFull || plan.kind == Kind::CorruptSilently;
}

bool Fails()
{
    Plan& plan = ThePlan();
    // The order matters: a plan that is unarmed or spoils only writes returns before the count
    // moves. With point 3, calls 1 and 2 pass, call 3 fails, and call 4 fails only under
    // FailFromThenOn.
    if (!plan.armed || SpoilsOnlyWrites(plan) || ++plan.count < plan.point)
        return false;
    if (plan.kind == Kind::Kill && plan.count == plan.point)
        raise(SIGKILL);
    errno = EIO;
    return plan.count == plan.point || plan.kind == Kind::FailFromThenOn;
}

void Owe(OwedFlushes& owed, int folder, const std::string& name)
{
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, 0) == 0)
        owed = {owed.count + 1, status.st_ino};
}

void Settle(OwedFlushes& owed, ino_t flushed)
{
    // Only the latest can be settled: if two files are renamed before a flush, flushing both still
    // leaves a count of 1.
    if (owed.latest == flushed)
        owed = {owed.count - 1, 0};
}

} // namespace

Plan& Share(const std::string& file)
{
    setenv(PlanVariable, file.c_str(), 1);
    return ThePlan();
}

extern "C" {

int __wrap_openat(int folder, const char* name, int flags, mode_t mode)
{
    if (Fails())
        return -1;
    if ((flags & O_CREAT) != 0)
        ThePlan().unflushedBytes = false;
    return __real_openat(folder, name, flags, mode);
}

DIR* __wrap_opendir(const char* path)
{
    return Fails() ? nullptr : __real_opendir(path);
}

ssize_t __wrap_read(int file, void* buffer, size_t size)
{
    return Fails() ? -1 : __real_read(file, buffer, size);
}

ssize_t __wrap_write(int file, const void* bytes, size_t size)
{
    if (Fails())
        return -1;
    Plan& plan = ThePlan();
    plan.unflushedBytes = true;
    if (!plan.armed || !SpoilsOnlyWrites(plan))
        return __real_write(file, bytes, size);
    // The increment stands first so that each write counts, whatever the kind. At point 2
    // ShortThenFull lets write 1 pass, halves write 2 and refuses write 3.
    if (++plan.count > plan.point && plan.kind == Kind::ShortThenFull) {
        errno = ENOSPC;
        return -1;
    }
    if (plan.count != plan.point)
        return __real_write(file, bytes, size);
    if (plan.kind == Kind::CorruptSilently)
        return __real_write(file, std::string(size, '#').data(), size);
    // Rounded up, so a write of one byte still makes progress.
    return __real_write(file, bytes, (size + 1) / 2);
}

int __wrap_fsync(int file)
{
    struct stat status {};
    if (Fails() || __real_fsync(file) != 0 || fstat(file, &status) != 0)
        return -1;
    (S_ISDIR(status.st_mode) ? ThePlan().unflushedRename : ThePlan().unflushedBytes) = false;
    Settle(S_ISDIR(status.st_mode) ? ThePlan().parentsOfNewFolders : ThePlan().renamedFiles, status.st_ino);
    return 0;
}

int __wrap_close(int file)
{
    if (!Fails())
        return __real_close(file);
    // A close that fails tells of a write that was lost, and releases the descriptor all the same.
    std::ignore = ftruncate(file, 0); // which a file that is open for reading refuses
    __real_close(file);
    errno = EIO;
    return -1;
}

int __wrap_renameat(int folder, const char* name, int newFolder, const char* newName)
{
    if (Fails())
        return -1;
    // This mark stays once set, so a later flush cannot hide a rename that came too early.
    ThePlan().renamedUnflushedFile |= ThePlan().unflushedBytes;
    ThePlan().unflushedRename = true;
    // The inode has to be noted while the old name still exists.
    Owe(ThePlan().renamedFiles, folder, name);
    return __real_renameat(folder, name, newFolder, newName);
}

int __wrap_mkdir(const char* path, mode_t mode)
{
    if (Fails() || __real_mkdir(path, mode) != 0)
        return -1;
    Owe(ThePlan().parentsOfNewFolders, AT_FDCWD, std::string(path) + "/..");
    return 0;
}

int __wrap_flock(int file, int operation)
{
    return ThePlan().locksDoNothing ? 0 : __real_flock(file, operation);
}

} // extern "C"
// NOLINTEND(bugprone-reserved-identifier)

} // namespace faults
