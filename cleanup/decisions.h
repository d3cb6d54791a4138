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

// Paths and a section name are built from the id, so it must be one plain folder name, and not the
// name of one of the status file's own sections.
bool IsCourseId(const std::string& text);

bool OhLocFileGoes(const CourseStatus& course);
bool ImagesGoByOhKeys(const CourseStatus& course);
bool ImagesGoByIhKeys(const CourseStatus& course);

} // namespace cleanup
