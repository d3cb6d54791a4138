/*
 * Answers from a course's types and statuses alone what may be deleted, and touches no file.
 */
#include "cleanup/decisions.h"

namespace cleanup {

bool OhLocFileGoes(const CourseStatus& course)
{
    // DISKETTE may go once OhStatus is COMPLETE; other types wait for IhStatus.
    return !course.OhLoc.empty()
        && (course.IhStatus == "COMPLETE" || (course.OhStatus == "COMPLETE" && course.OhType == "DISKETTE"));
}

bool ImagesGoByOhKeys(const CourseStatus& course)
{
    // A STANDARD course with OhStatus COMPLETE is not covered here and depends on
    // ImagesGoByIhKeys.
    return course.OhType == "DISKETTE"
        || (course.OhType == "STANDARD" && (course.OhStatus == "ABORTED" || course.OhStatus == "STARTED"));
}

// Never for the third type, STANDALONE.
bool ImagesGoByIhKeys(const CourseStatus& course)
{
    return (course.IhType == "STANDARD" || course.IhType == "RESUMED") && course.IhStatus == "COMPLETE";
}

} // namespace cleanup
