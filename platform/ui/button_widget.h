#pragma once

#include <QEvent>
#include <QPushButton>

// For use inside platform/ui only.
namespace ui {

// Left to itself the toolkit clicks a moment after the mnemonic, when later keys may have changed the page.
inline bool ClickOnMnemonic(QAbstractButton& button, const QEvent& event)
{
    if (event.type() != QEvent::Shortcut)
        return false;
    button.setFocus(Qt::ShortcutFocusReason);
    button.click();
    return true;
}

// The widget of a TBitBtn, as its form sees it.
class ButtonWidget : public QPushButton {
public:
    bool answersEnter = false;
    bool answersEscape = false;

protected:
    bool event(QEvent* event) override { return ClickOnMnemonic(*this, *event) || QPushButton::event(event); }
};

} // namespace ui
