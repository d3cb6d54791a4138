#pragma once

#include <set>
#include <string>

// Modal message boxes. They show their text as plain text, and handle messages while they wait.
namespace ui {

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

// In the order in which they stand in a box.
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };

enum class EscapeKey {
    PressesButton, // Cancel if the box has it, otherwise No, otherwise OK
    ClosesBox,
};

// Gives the button that was pressed. Closing the box answers mbCancel, also when it has no such button.
TMsgDlgBtn MessageDlg(const std::string& text, TMsgDlgType kind, const std::set<TMsgDlgBtn>& buttons,
    EscapeKey escape = EscapeKey::PressesButton);

enum class BoxIcon { None, Stop };

// A box with a caption of its own and an OK button.
void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon);

} // namespace ui
