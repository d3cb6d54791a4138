/*
 * Builds the new section in memory, with COUNT kept in front, and swaps it in within one Change of
 * the file.
 */
#include "cleanup/course_stack.h"

#include "platform/dos/text.h"

namespace cleanup {

void RemoveFromStack(const dos::TIniFile& ini, const std::string& courseId)
{
    ini.Change([&](dos::IniText& text) {
        std::vector<dos::IniEntry> stack{{"COUNT", ""}};
        for (const dos::IniEntry& entry : text.Entries("STACK")) {
            // COUNT holds place 0, so the list's size is the next number: with A, B, C and B
            // removed, C is pushed at size 2 as AE2, and COUNT becomes 2.
            if (!entry.value.empty() && !dos::SameText(entry.key, "COUNT") && !dos::SameText(entry.value, courseId))
                stack.push_back({"AE" + std::to_string(stack.size()), entry.value});
        }
        stack.front().value = std::to_string(stack.size() - 1);
        text.SetEntries("STACK", stack);
    });
}

} // namespace cleanup
