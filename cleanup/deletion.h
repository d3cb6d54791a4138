#pragma once

#include <string>

// Deleting a course's files. Whatever cannot be deleted is passed over in silence, and so is a path of more
// than 255 characters. TempDir and LibDir end in a backslash.
namespace cleanup {

// True only when the file lay on a fixed drive, named by letter and colon, and was deleted.
bool DeleteOhLocFile(const std::string& ohLoc);

void CleanTempSetup(const std::string& TempDir);

// Does nothing once ImagesCleaned is set, and sets it.
void CleanSetupImages(const std::string& LibDir, const std::string& courseId, bool& ImagesCleaned);

} // namespace cleanup
