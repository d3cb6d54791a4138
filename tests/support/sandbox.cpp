/*
 * Builds a PC out of files in a fresh temporary folder, runs programs against it and reads back
 * what they leave. Host turns each PC path into a path below that folder. The constructor names
 * the folder in QUV_HOME, which belongs to the whole process and is inherited by started programs,
 * so a second Sandbox would take it over from the first. The free functions at the end serve the
 * tests directly, and Recorded waits by means of Eventually.
 */
#include "tests/support/sandbox.h"

#include "platform/dos/program.h"

#include <QProcess>

#include <sched.h>
#include <sys/mount.h>

#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace support {

namespace fs = std::filesystem;

Sandbox::Sandbox()
{
    // mkdtemp overwrites the six X in place, so name holds the real path afterwards.
    std::string name = fs::temp_directory_path() / "quv-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    home_ = name;
    setenv("QUV_HOME", home_.c_str(), 1);
    fs::current_path("/");
    // The folders a, c, d and n are those that the Path lines of StandardMachine name.
    Write({{"machine.ini", StandardMachine}, {"a/", ""}, {"c/WINDOWS/", ""}, {"d/", ""}, {"n/", ""}});
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    // A folder without owner permissions could not be emptied. Each entry is opened up before the
    // iterator descends into it; links are skipped because the change would reach their targets.
    for (const auto& entry : fs::recursive_directory_iterator(home_, ignored)) {
        if (!entry.is_symlink())
            fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(home_, ignored);
}

void Sandbox::Write(const std::string& path, const std::string& bytes) const
{
    // For "c/WINDOWS/" the parent path is "c/WINDOWS", so a path ending in a slash creates the
    // folder itself.
    fs::create_directories(Host(path).parent_path());
    if (!path.ends_with('/'))
        std::ofstream(Host(path), std::ios::binary) << bytes;
}

void Sandbox::Write(const Tree& tree) const
{
    for (const auto& [path, bytes] : tree)
        Write(path, bytes);
}

void Sandbox::Remove(const std::string& path) const
{
    fs::remove_all(Host(path));
}

void Sandbox::SetReadOnly(const std::string& path, bool readOnly) const
{
    fs::permissions(Host(path), fs::perms::owner_write, readOnly ? fs::perm_options::remove : fs::perm_options::add);
}

void Sandbox::WriteSparse(const std::string& path, std::uintmax_t size) const
{
    Write(path);
    fs::resize_file(Host(path), size);
}

void Sandbox::WriteScript(const std::string& path, const std::string& commands) const
{
    Write(path, "#!/bin/sh\n" + commands + "\n");
    fs::permissions(Host(path), fs::perms::owner_all);
}

void Sandbox::Install(const std::string& program, const std::string& path) const
{
    fs::create_directories(Host(path).parent_path());
    fs::copy_file(fs::path(PROGRAMS_FOLDER) / program, Host(path), fs::copy_options::overwrite_existing);
}

void Sandbox::WriteRecorder(const std::string& path) const
{
    // The rename makes the finished file appear in one step, so whoever waits for "recorded"
    // cannot read half of it. The arguments a and "b c" are stored as [a][b c].
    WriteScript(path, R"(cd "$QUV_HOME" && printf '[%s]' "$@" >recording && mv recording recorded)");
}

std::string Sandbox::Recorded() const
{
    // The result of the wait is not needed: if nothing came, Read returns Absent.
    Eventually([this] { return Exists("recorded"); });
    return Read("recorded");
}

std::string Sandbox::Read(const std::string& path) const
{
    const std::ifstream file(Host(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return file.is_open() ? bytes.str() : Absent;
}

bool Sandbox::Exists(const std::string& path) const
{
    return fs::exists(Host(path));
}

Tree Sandbox::Snapshot(const std::string& folder) const
{
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(Host(folder))) {
        const std::string path = entry.path().lexically_relative(Host(folder));
        if (entry.is_directory())
            tree[path + "/"] = "";
        else
            tree[path] = Read(entry.path());
    }
    return tree;
}

void Sandbox::Boot(const std::string& program, std::vector<std::string> arguments) const
{
    dos::Boot(Host(program), std::move(arguments));
}

Outcome Sandbox::Run(const std::string& program, const std::vector<std::string>& arguments,
    const std::vector<std::string>& settings) const
{
    QStringList command;
    // env takes NAME=value words up to the first other word, which is the program, so the settings
    // must come first.
    for (const auto& words : {settings, {fs::path(PROGRAMS_FOLDER) / program}, arguments}) {
        for (const std::string& word : words)
            command += QString::fromStdString(word);
    }
    QProcess process;
    process.setWorkingDirectory(home_.c_str());
    process.start("env", command);
    // A crash or a run of over 60 seconds gives -1, whereas a program that env cannot find gives
    // env's own code, 127.
    const bool ended = process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit;
    return {ended ? process.exitCode() : -1, process.readAllStandardError().toStdString()};
}

bool UsePrivateMounts()
{
    // A new namespace can still share mount events with the old one, so all mounts are then made
    // private, down from the root.
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

std::string Noise(std::size_t size, unsigned seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same bytes on every run.
    // Seeds 0 and 1 give the same sequence.
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() >> 8);
    return bytes;
}

std::string ErrorOf(const std::function<void()>& action)
{
    // Only errors derived from std::exception are caught; others pass through to the caller.
    try {
        action();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool Eventually(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

} // namespace support
