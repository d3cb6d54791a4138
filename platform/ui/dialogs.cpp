/*
 * Builds modal message boxes and turns the way they end into a TMsgDlgBtn. Each call makes one
 * Box, which adds a button for each choice, runs its own message loop and returns answer_. The
 * result of exec is not used: a click or Escape stores the answer before the loop ends, and
 * closing the box leaves the initial one.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <array>
#include <optional>

namespace ui {
namespace {

struct Kind {
    const char* caption;
    QMessageBox::Icon icon;
};

// Indexed by TMsgDlgType, as ButtonCaptions below is by TMsgDlgBtn, so the entries must stay in
// the order of the enumerators.
constexpr std::array<Kind, 4> Kinds{{
    {"Warning", QMessageBox::Warning},
    {"Error", QMessageBox::Critical},
    {"Information", QMessageBox::Information},
    {"Confirm", QMessageBox::Question},
}};

constexpr std::array ButtonCaptions{"&Yes", "&No", "&OK", "&Cancel", "Abort", "&Retry", "&Ignore"};

// A box must not be tied to a window that is hidden or minimised, or the desktop would hide it too.
QWidget* Owner()
{
    const TForm* const form = Application().MainForm();
    return form && form->Visible() && !WidgetOf(*form).isMinimized() ? &WidgetOf(*form) : nullptr;
}

class Box : public QMessageBox {
public:
    Box(const std::string& message, const std::string& caption, Icon boxIcon) : QMessageBox(Owner())
    {
        setWindowTitle(ToScreen(caption));
        // By default the toolkit guesses the format, and would show a message that looks like HTML
        // as rich text.
        setTextFormat(Qt::PlainText);
        setText(ToScreen(message));
        setIcon(boxIcon);
        // Otherwise an owner that stays on top could cover the box that blocks it.
        if (parentWidget() && parentWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            setWindowFlag(Qt::WindowStaysOnTopHint);
    }

    TMsgDlgBtn Ask(const std::set<TMsgDlgBtn>& choices, std::optional<TMsgDlgBtn> onEscape)
    {
        onEscape_ = onEscape;
        // The set is sorted by enumerator, so the caller's order doesn't matter: given mbNo and
        // mbYes, Yes stands first and becomes the default button.
        for (const TMsgDlgBtn choice : choices) {
            // Buttons of one role keep their order on every desktop.
            QPushButton* const button = addButton(ButtonCaptions.at(choice), ActionRole);
            connect(button, &QPushButton::clicked, [this, choice] { answer_ = choice; });
            if (!defaultButton())
                setDefaultButton(button);
        }
        exec();
        return answer_;
    }

protected:
    // Without an answer for Escape the key is swallowed and the box stays open.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape) {
            QMessageBox::keyPressEvent(event);
        } else if (onEscape_) {
            answer_ = *onEscape_;
            reject();
        }
    }

    // QMessageBox would refuse to close, or press a button of its own choice.
    void closeEvent(QCloseEvent* /*event*/) override { reject(); }

private:
    std::optional<TMsgDlgBtn> onEscape_;
    // Closing the box calls reject without storing anything, so this initial value is its answer.
    TMsgDlgBtn answer_ = mbCancel;
};

// With Yes and No, Escape answers mbNo. With Abort, Retry and Ignore there is no match, and the
// empty result makes Box ignore the key. ClosesBox gives mbCancel whatever the buttons are.
std::optional<TMsgDlgBtn> AnswerToEscape(const std::set<TMsgDlgBtn>& buttons, EscapeKey escape)
{
    if (escape == EscapeKey::ClosesBox)
        return mbCancel;
    for (const TMsgDlgBtn button : {mbCancel, mbNo, mbOK}) {
        if (buttons.contains(button))
            return button;
    }
    return std::nullopt;
}

} // namespace

TMsgDlgBtn MessageDlg(const std::string& text, TMsgDlgType kind, const std::set<TMsgDlgBtn>& buttons, EscapeKey escape)
{
    return Box(text, Kinds.at(kind).caption, Kinds.at(kind).icon).Ask(buttons, AnswerToEscape(buttons, escape));
}

void MessageBox(const std::string& text, const std::string& caption, BoxIcon icon)
{
    Box(text, caption, icon == BoxIcon::Stop ? QMessageBox::Critical : QMessageBox::NoIcon).Ask({mbOK}, mbOK);
}

} // namespace ui
