/*
 * Carries out what the controls have in common: placing a widget in its parent and passing on
 * text, font, colour, focus and visibility. The control owns its peer and keeps a copy of the
 * text; the other settings are stored in the widget and read back from there. Place has to come
 * before anything that needs a parent, such as AlignToBottomOfParent.
 */
#include "platform/ui/control.h"

#include "platform/dos/text.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QEvent>

#include <utility>

namespace ui {
namespace {

// The colour is set for the active and inactive groups but not for the disabled one, so a disabled
// control still looks greyed.
void SetFont(QWidget& widget, const TFont& font)
{
    widget.setFont(ToScreen(font));
    QPalette palette = widget.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, ToScreen(font.color));
    }
    widget.setPalette(palette);
}

} // namespace

TControl::TControl(std::unique_ptr<Peer> peer) : peer_(std::move(peer)) {}

TControl::~TControl() = default;

void TControl::Place(TControl& parent, std::string_view name, TRect bounds, const Look& look)
{
    QWidget& widget = WidgetOf(*this);
    // A change of parent hides the widget and moves it to the parent's corner. The geometry must
    // therefore be set after it, and the visibility is set last, when the look is complete.
    widget.setParent(&WidgetOf(parent));
    widget.setObjectName(ToScreen(name));
    widget.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
    SetFont(widget, look.font);
    SetText(look.text);
    SetHint(look.hint);
    SetEnabled(look.enabled);
    if (look.color)
        SetColor(*look.color);
    widget.setVisible(look.visible);
}

void TControl::SetText(std::string_view text)
{
    // ShowText gets the shortened copy, so the text on the screen and the one kept here agree.
    text_ = dos::Cut(text, dos::MaxTextLength);
    ShowText(text_);
}

bool TControl::Enabled() const
{
    return WidgetOf(*this).isEnabled();
}

void TControl::SetEnabled(bool enabled)
{
    WidgetOf(*this).setEnabled(enabled);
}

bool TControl::Visible() const
{
    // Tells the control's own setting: a control on a hidden page still counts as visible unless
    // it was hidden itself.
    return !WidgetOf(*this).isHidden();
}

void TControl::SetVisible(bool visible)
{
    QWidget& widget = WidgetOf(*this);
    widget.setVisible(visible);
    // Focus moves only when nothing in the window has it, so showing a control doesn't take the
    // keyboard away from another.
    if (visible && !widget.window()->focusWidget())
        FocusFirstControlIn(widget);
}

void TControl::SetHint(std::string_view hint)
{
    WidgetOf(*this).setToolTip(ToScreen(hint));
}

void TControl::SetColor(TColor color)
{
    QWidget& widget = WidgetOf(*this);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, ToScreen(color));
    widget.setPalette(palette);
}

int TControl::Width() const
{
    return WidgetOf(*this).frameGeometry().width();
}

int TControl::Height() const
{
    return WidgetOf(*this).frameGeometry().height();
}

void TControl::MoveTo(int left, int top)
{
    WidgetOf(*this).move(left, top);
}

void TControl::AlignToBottomOfParent()
{
    QWidget& widget = WidgetOf(*this);
    QWidget& parent = *widget.parentWidget();
    // The parent has its new size by the time the event arrives. In a parent of 400 by 300, a
    // control 20 high goes to top 280 and becomes 400 wide.
    peer_->Watch(parent, [&widget, &parent](QEvent& event) {
        if (event.type() == QEvent::Resize)
            widget.setGeometry(0, parent.height() - widget.height(), parent.width(), widget.height());
        return false;
    });
}

void TControl::SetFocus()
{
    WidgetOf(*this).setFocus(Qt::OtherFocusReason);
}

void TControl::BringToFront()
{
    WidgetOf(*this).raise();
}

void TControl::Repaint()
{
    QWidget& widget = WidgetOf(*this);
    // The toolkit would leave out the opaque controls inside, though a box may just have covered them.
    for (QWidget* inside : widget.findChildren<QWidget*>())
        inside->update();
    widget.repaint();
}

Disabled::Disabled(std::initializer_list<TControl*> controls)
{
    for (TControl* control : controls) {
        // The state must be read before it is changed. A control listed twice is found disabled
        // the second time and is recorded once. The pointers are used again in the destructor, so
        // the controls must live until then.
        if (control->Enabled())
            wereEnabled_.push_back(control);
        control->SetEnabled(false);
    }
}

Disabled::~Disabled()
{
    for (TControl* control : wereEnabled_)
        control->SetEnabled(true);
}

} // namespace ui
