#pragma once

#include "platform/ui/form.h"
#include "platform/ui/panels.h"

namespace components {

// The line in which INI links and shells say what they do.
class TtpStatusPanel : public ui::TPanel {};

class TtpStatusBar : public ui::TPanel {
public:
    // Puts the bar along the bottom edge of the window, and fills it with the panel.
    void PlaceAtBottom(ui::TForm& form, std::string_view name, int height);
    void Hold(TtpStatusPanel& panel, std::string_view name);
};

} // namespace components
