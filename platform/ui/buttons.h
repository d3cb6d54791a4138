#pragma once

#include "platform/ui/control.h"

namespace ui {

enum TBitBtnKind { bkOK, bkCancel, bkClose };
enum TButtonLayout { blGlyphLeft, blGlyphRight };

// A button with a picture, which is greyed while the button is disabled.
class TBitBtn : public TControl {
public:
    TBitBtn();

    TNotifyEvent OnClick;

    void SetGlyph(const TPicture& glyph, TButtonLayout layout = blGlyphLeft);
    void SetDefault(bool isDefault);

    // Gives the button the kind's caption and picture. bkOK makes it a default button, bkCancel the
    // cancel button, bkClose neither.
    void SetKind(TBitBtnKind kind);

protected:
    void ShowText(const std::string& text) override;
};

// Of the radio buttons in one parent, one is checked.
class TRadioButton : public TControl {
public:
    TRadioButton();

    bool Checked() const;
    void Check();

protected:
    void ShowText(const std::string& text) override;
};

enum TCheckBoxState { cbUnchecked, cbGrayed, cbChecked };

// Only the program can grey the box; the user ticks and unticks it.
class TCheckBox : public TControl {
public:
    TCheckBox();

    // Raised by every change of the state, also one made by the program.
    TNotifyEvent OnClick;

    bool Checked() const;
    void SetState(TCheckBoxState state);

protected:
    void ShowText(const std::string& text) override;
};

} // namespace ui
