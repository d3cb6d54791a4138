/*
 * Makes the program's windows, with their background, keys and closing. The constructor applies
 * the settings and then watches the widget's events, passing a resize to OnResize and a close
 * request to AnswerCloseRequest. Closing means asking the application to terminate, which ends its
 * message loop. Application() has to be available before a form is made, as the constructor reads
 * the title from it.
 */
#include "platform/ui/form.h"

#include "platform/ui/application.h"
#include "platform/ui/button_widget.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace ui {
namespace {

class FormWidget : public QWidget {
public:
    QColor color; // not in the palette, which the controls would inherit

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), color); }

    // A key arrives here when the focused control has not used it. Keys that press no button are
    // ignored, which lets the toolkit pass them on.
    void keyPressEvent(QKeyEvent* event) override
    {
        ButtonWidget* button = nullptr;
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // A focused button goes before the default one: with the focus on Cancel, Enter
            // presses Cancel even if OK answers Enter.
            button = dynamic_cast<ButtonWidget*>(focusWidget());
            button = button ? button : FirstButtonThat(&ButtonWidget::answersEnter);
        } else if (event->key() == Qt::Key_Escape) {
            button = FirstButtonThat(&ButtonWidget::answersEscape);
        }
        if (button)
            button->click();
        else
            event->ignore();
    }

private:
    ButtonWidget* FirstButtonThat(bool ButtonWidget::*answers) const
    {
        // ButtonWidget has no meta-object of its own, so the search can only ask for QPushButton
        // and the cast picks out the right ones. A button on a hidden page is not visible and is
        // passed over, so each page can have its own default button.
        for (QPushButton* candidate : findChildren<QPushButton*>()) {
            auto* button = dynamic_cast<ButtonWidget*>(candidate);
            if (button && button->*answers && button->isVisible() && button->isEnabled())
                return button;
        }
        return nullptr;
    }
};

Qt::WindowFlags FlagsFor(const FormSettings& settings)
{
    Qt::WindowFlags flags = Qt::Window;
    // Naming any title bar hint replaces the desktop's usual set. bsSizeable names none and keeps
    // the full title bar, bsNoClose gets the title with minimise and maximise, and bsDialog the
    // title alone.
    if (settings.border != bsSizeable)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowMinMaxButtonsHint, settings.border == bsNoClose);
    flags.setFlag(Qt::WindowStaysOnTopHint, settings.style == fsStayOnTop);
    return flags;
}

} // namespace

TForm::TForm(const FormSettings& settings) : TControl(MakePeer<FormWidget>())
{
    auto& window = WidgetOf<FormWidget>(*this);
    window.setObjectName(ToScreen(settings.name));
    window.setWindowFlags(FlagsFor(settings));
    window.setWindowIconText(ToScreen(Application().Title()));
    window.color = ToScreen(settings.color);

    QRect bounds(settings.bounds.left, settings.bounds.top, settings.bounds.width, settings.bounds.height);
    // Centring replaces left and top but keeps the size: 800 by 600 on a screen of 1920 by 1080
    // starts at 560, 240.
    if (settings.position == poScreenCenter)
        bounds.moveCenter(window.screen()->geometry().center());
    window.setGeometry(bounds);
    if (settings.border == bsDialog)
        window.setFixedSize(bounds.size());
    SetWindowState(settings.state);
    SetText(settings.caption);

    GetPeer().Watch(window, [this](QEvent& event) {
        if (event.type() == QEvent::Resize)
            Dispatch(OnResize);
        if (event.type() != QEvent::Close)
            return false;
        // Refused until the query has been answered. The event is then accepted only if the
        // application is terminating, and returning true keeps the widget's own close handling,
        // which would accept it, from running.
        event.ignore();
        Dispatch([this] { AnswerCloseRequest(); });
        event.setAccepted(Application().Terminated());
        return true;
    });
}

void TForm::SetWindowState(TWindowState state)
{
    QWidget& window = WidgetOf(*this);
    // Minimising is added to the present state, so a maximised window comes back maximised. The
    // other states replace it and so also end minimising.
    if (state == wsMinimized)
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
    else
        window.setWindowState(state == wsMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
}

// Unlike a request from the desktop, this does not ask OnCloseQuery.
void TForm::Close()
{
    SetVisible(false);
    Application().Terminate();
}

void TForm::ShowText(const std::string& text)
{
    // The toolkit puts the program's name in place of an empty title, and takes "[*]" for a marker of its own.
    WidgetOf(*this).setWindowTitle(text.empty() ? " " : ToScreen(text).replace("[*]", "[*][*]"));
}

void TForm::AnswerCloseRequest()
{
    if (!OnCloseQuery || OnCloseQuery())
        Application().Terminate();
}

} // namespace ui
