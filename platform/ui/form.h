#pragma once

#include "platform/ui/control.h"

#include <functional>

namespace ui {

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsStayOnTop };
enum TPosition { poDesigned, poScreenCenter };

// bsSizeable has a full title bar, bsNoClose only minimise and maximise, bsDialog a fixed size and no buttons.
enum TBorderStyle { bsSizeable, bsNoClose, bsDialog };

struct FormSettings {
    std::string_view name{};
    std::string_view caption{};
    TRect bounds{};
    TColor color = clWhite;
    TBorderStyle border = bsSizeable;
    TFormStyle style = fsNormal;
    TPosition position = poDesigned;
    TWindowState state = wsNormal;
};

// A main window. Enter presses the focused button, or else the first default button that is shown and
// enabled; Escape presses such a cancel button. Width and Height include the frame.
class TForm : public TControl {
public:
    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;

    // Asked when the desktop wants the window closed; false refuses.
    std::function<bool()> OnCloseQuery;

    void SetWindowState(TWindowState state);

    // Ends the application.
    void Close();

protected:
    explicit TForm(const FormSettings& settings);

    void ShowText(const std::string& text) override;

private:
    void AnswerCloseRequest();
};

} // namespace ui
