#pragma once

#include "copy_utility/quvdupeu.h"
#include "platform/ui/application.h"
#include "tests/support/sandbox.h"
#include "tests/support/user.h"

#include <optional>

namespace support {

inline const std::string Course = "c/REZERO/TEMP/C1/";
inline const std::string StatusFile = "c/WINDOWS/Teskar/quvzor.ini";
inline const std::string StatusBefore = "; installer's notes\r\n[QUVZOR]\r\nEXELOC=C:\\WINDOWS\\QUVZOR.EXE\r\n"
                                        "[STACK]\r\nCOUNT=2\r\nAE1=c1\r\nAE2=c2\r\n"
                                        "[c1]\r\nREZERO=C:\\REZERO\r\nOHTYPE=DISKETTE\r\n[c2]\r\nOHTYPE=STANDARD\r\n";

// The images of course c1 by the names of their copies: several blocks, whole blocks, less than a block.
const Tree& Images();

// Course c1 as its installer leaves it, with names in mixed case.
void InstallCourse(const Sandbox& pc);

// The copy utility as the test's own process, with its window loaded.
struct CopyUtilityRun {
    explicit CopyUtilityRun(const Sandbox& pc, const std::vector<std::string>& arguments = {});

    // Creates and shows the window, and runs the start-up step without waiting for its timer.
    void StartUp();

    void GoToDiskettePage();
    void GoToHardDiskPage();

    std::optional<ui::TApplication> application;
    std::optional<User> user;
    std::optional<copy_utility::TLaunchSite> window;
};

class CopyUtilityTest : public testing::Test {
protected:
    CopyUtilityTest() { InstallCourse(pc); }

    void Start();
    void Expect(std::string text, std::string answer, std::function<void()> meanwhile = {});
    copy_utility::TLaunchSite& Window() { return *run->window; }

    Sandbox pc;
    std::optional<CopyUtilityRun> run;
};

} // namespace support
