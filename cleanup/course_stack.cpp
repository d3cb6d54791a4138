#include "cleanup/course_stack.h"

#include "platform/dos/text.h"

namespace cleanup {

void RemoveFromStack(const dos::TIniFile& ini, const std::string& courseId)
{
    std::vector<dos::IniEntry> stack{{"COUNT", ""}};
    for (const dos::IniEntry& entry : ini.ReadSectionValues("STACK")) {
        if (!dos::SameText(entry.key, "COUNT") && !dos::SameText(entry.value, courseId))
            stack.push_back({"AE" + std::to_string(stack.size()), entry.value});
    }
    stack.front().value = std::to_string(stack.size() - 1);
    ini.ReplaceSection("STACK", stack);
}

} // namespace cleanup
