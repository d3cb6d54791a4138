#pragma once

#include "platform/ui/panels.h"

#include <string>
#include <vector>

namespace ui {

class TLabel : public TControl {
public:
    TLabel();

    void SetAlignment(TAlignment alignment);
    void WrapWords();

protected:
    void ShowText(const std::string& text) override;
};

// One line of text. Entering it with the keyboard selects the text, unless it is read-only.
class TEdit : public TControl {
public:
    TEdit();

    // The focus has gone to another control. Switching to another window does not raise it.
    TNotifyEvent OnExit;

    std::string Text() const override;
    void MakeReadOnly();

protected:
    void ShowText(const std::string& text) override;
};

// Lines that the user can read but not change.
class TMemo : public TControl {
public:
    TMemo();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void ShowVerticalScrollBar();
    void SetLines(std::vector<std::string> lines);

    // Every line as it was given, followed by CR LF. Raises as dos::FileSave does.
    void SaveToFile(const std::string& path) const;

private:
    std::vector<std::string> lines_;
};

} // namespace ui
