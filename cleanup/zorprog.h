#pragma once

#include "platform/dos/ini_file.h"
#include "platform/ui/form.h"

#include <optional>
#include <string>

namespace cleanup {

// The clean-up program's minimised window. The whole run takes place while it is being created.
class TZorForm : public ui::TForm {
public:
    TZorForm();

    void doExitClick();

private:
    void FormCreate();
    void CleanUpCourse(const dos::TIniFile& ini) const;
    void FinishAndQuit(const std::string& courseId);

    std::optional<dos::TIniFile> StatusIni;
    std::string CourseId;
};

} // namespace cleanup
