/*
 * Ties a control to the toolkit widget behind it and carries events from one to the other. Watch
 * installs filters that see events before the widget does, and WatchClicks uses it to turn raw
 * mouse events into handler calls. Those calls go through Dispatch, which stops the exceptions
 * that Raise lets pass.
 */
#include "platform/ui/peer.h"

#include "platform/ui/application.h"

#include <QMouseEvent>

#include <utility>

namespace ui {
namespace {

class EventFilter : public QObject {
public:
    explicit EventFilter(std::function<bool(QEvent&)> filter) : filter_(std::move(filter)) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override { return filter_(*event); }

private:
    std::function<bool(QEvent&)> filter_;
};

} // namespace

Peer::~Peer()
{
    // The control's handlers are gone by now, so the dying widget must not reach for them.
    filters.clear();
    // Connected lambdas, such as that of TComboBox, capture the control and must not run while the
    // widget is destroyed.
    if (widget)
        widget->blockSignals(true);
    delete widget.data();
}

void Peer::Watch(QObject& part, std::function<bool(QEvent&)> filter)
{
    filters.push_back(std::make_unique<EventFilter>(std::move(filter)));
    part.installEventFilter(filters.back().get());
}

void Raise(const TNotifyEvent& handler)
{
    if (handler)
        handler();
}

// Handlers must throw only types derived from std::exception: anything else meets the noexcept and
// ends the program.
void Dispatch(const TNotifyEvent& handler) noexcept
{
    try {
        Raise(handler);
    } catch (const std::exception& error) {
        Application().ShowException(error);
    }
}

void WatchClicks(TControl& control, QWidget& part, const TNotifyEvent& onClick, const TNotifyEvent* onDblClick)
{
    // The handlers are held by reference, so one assigned later is still found. They must live as
    // long as the filter.
    control.GetPeer().Watch(part, [&part, &onClick, onDblClick, pressed = false](QEvent& event) mutable {
        const QEvent::Type type = event.type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
            && type != QEvent::MouseButtonDblClick)
            return false;
        const auto& mouse = static_cast<QMouseEvent&>(event);
        if (mouse.button() != Qt::LeftButton)
            return false;
        // A double click arrives as press, release, double click, release. With onDblClick, the
        // last release finds pressed false and gives no click. Without it, the second press counts
        // like the first, which makes two clicks.
        if (type == QEvent::MouseButtonDblClick && onDblClick)
            Dispatch(*onDblClick);
        else if (type != QEvent::MouseButtonRelease)
            pressed = true;
        else if (std::exchange(pressed, false) && part.rect().contains(mouse.position().toPoint()))
            Dispatch(onClick);
        event.accept();
        return true;
    });
}

void FocusFirstControlIn(QWidget& container)
{
    for (QWidget* control : container.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show along with the container, so this works
        // before the container is on screen.
        if ((control->focusPolicy() & Qt::TabFocus) != 0 && control->isEnabled() && control->isVisibleTo(&container)) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

} // namespace ui
