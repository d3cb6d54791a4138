#pragma once

#include "platform/dos/paths.h"
#include "platform/dos/windows_facts.h"

#include <string>

namespace components {

// Facts about Windows, as they were when the component was made.
struct TtpWindowsLink {
    std::string WindowsPath = dos::AddBackslash(dos::GetWindowsDirectory());
    std::string UserName = dos::RegisteredUserName();
    std::string CompanyName = dos::RegisteredCompanyName();
};

} // namespace components
