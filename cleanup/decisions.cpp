#include "cleanup/decisions.h"

#include "platform/dos/paths.h"
#include "platform/dos/text.h"

namespace cleanup {

bool IsCourseId(const std::string& text)
{
    const std::string section = dos::UpperCase(dos::Trim(text));
    return dos::IsValidName(text) && text.size() <= dos::MaxTextLength && !section.empty() && section != "STACK"
        && section != "QUVZOR";
}

bool OhLocFileGoes(const CourseStatus& course)
{
    return !course.OhLoc.empty()
        && (course.IhStatus == "COMPLETE" || (course.OhStatus == "COMPLETE" && course.OhType == "DISKETTE"));
}

bool ImagesGoByOhKeys(const CourseStatus& course)
{
    return course.OhType == "DISKETTE"
        || (course.OhType == "STANDARD" && (course.OhStatus == "ABORTED" || course.OhStatus == "STARTED"));
}

// Never for the third type, STANDALONE.
bool ImagesGoByIhKeys(const CourseStatus& course)
{
    return (course.IhType == "STANDARD" || course.IhType == "RESUMED") && course.IhStatus == "COMPLETE";
}

} // namespace cleanup
