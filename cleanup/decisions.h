#pragma once

#include <string>

// What is cleaned up for which course.
namespace cleanup {

// A course's section of QUVZOR.INI. The folder ends in a backslash; types and statuses are in upper case.
struct CourseStatus {
    std::string LibDir;
    std::string OhLoc;
    std::string OhType;
    std::string OhStatus;
    std::string IhType;
    std::string IhStatus;
};

bool OhLocFileGoes(const CourseStatus& course);
bool ImagesGoByOhKeys(const CourseStatus& course);
bool ImagesGoByIhKeys(const CourseStatus& course);

} // namespace cleanup
