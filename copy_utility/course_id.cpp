/*
 * Accepts an id only if it passes every test; the reserved names are compared in upper case, so
 * "Stack" is refused as well.
 */
#include "copy_utility/course_id.h"

#include "platform/dos/paths.h"
#include "platform/dos/text.h"

namespace copy_utility {

bool IsCourseId(const std::string& text)
{
    const std::string section = dos::UpperCase(text);
    return dos::IsValidName(text) && text.size() <= dos::MaxTextLength && dos::Trim(text) == text && section != "STACK"
        && section != "QUVZOR";
}

} // namespace copy_utility
