#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace support {

// Files by their host paths inside the PC, such as "c/WINDOWS/WIN.INI". A folder's path ends in a slash.
using Tree = std::map<std::string, std::string>;

inline const std::string Absent = "<absent>";
inline const std::string StandardMachine = "[Windows]\nUserName=Training Room\nCompanyName=Example Works\n"
                                           "[A]\nPath=a\nType=removable\nCapacity=1457664\n"
                                           "[C]\nPath=c\n[D]\nPath=d\n[N]\nPath=n\nType=remote\n";

struct Outcome {
    int exitCode = -1;
    std::string errors;
};

// A PC in a temporary folder, which QUV_HOME names while the object lives.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path Host(const std::string& path) const { return home_ / path; }

    void Write(const std::string& path, const std::string& bytes = "") const;
    void Write(const Tree& tree) const;
    void Remove(const std::string& path) const;
    void SetReadOnly(const std::string& path, bool readOnly = true) const;

    // A file that takes no room on the host.
    void WriteSparse(const std::string& path, std::uintmax_t size) const;
    void WriteScript(const std::string& path, const std::string& commands) const;
    void Install(const std::string& program, const std::string& path) const;

    // A program that stores its arguments, each in brackets, and the wait for what it has stored.
    void WriteRecorder(const std::string& path) const;
    std::string Recorded() const;

    std::string Read(const std::string& path) const;
    bool Exists(const std::string& path) const;

    // What lies below a folder, by paths relative to it.
    Tree Snapshot(const std::string& folder = ".") const;

    // Makes the test itself a program of the PC.
    void Boot(const std::string& program = "c/TEST.EXE", std::vector<std::string> arguments = {}) const;

    // Runs a built program, with settings such as "DISPLAY=" added to its environment.
    Outcome Run(const std::string& program, const std::vector<std::string>& arguments = {},
        const std::vector<std::string>& settings = {}) const;

private:
    std::filesystem::path home_;
};

// From now on, what the test mounts is seen only by it and its programs. False when it may not mount.
bool UsePrivateMounts();

// Bytes that differ from block to block and from seed to seed.
std::string Noise(std::size_t size, unsigned seed);

// The message of the error that the action raises; empty when it raises none.
std::string ErrorOf(const std::function<void()>& action);

// False when the condition has not come true after a long time.
bool Eventually(const std::function<bool()>& condition);

} // namespace support
