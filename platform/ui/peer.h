#pragma once

#include "platform/ui/control.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// What ties a control to its widget. For use inside platform/ui only.
namespace ui {

struct Peer {
    explicit Peer(QWidget* ownedWidget) : widget(ownedWidget) {}
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer();

    // Lets `filter` see the events of the widget, or of one of its parts, first. It returns true to keep one.
    void Watch(QObject& part, std::function<bool(QEvent&)> filter);

    QPointer<QWidget> widget; // null once the parent widget has deleted it
    std::vector<std::unique_ptr<QObject>> filters;
};

template <typename Widget>
std::unique_ptr<Peer> MakePeer()
{
    return std::make_unique<Peer>(new Widget);
}

template <typename Widget = QWidget>
Widget& WidgetOf(const TControl& control)
{
    return static_cast<Widget&>(*control.GetPeer().widget);
}

// Runs a handler for the program's own code: an error goes to the caller.
void Raise(const TNotifyEvent& handler);

// Runs a handler for the toolkit: an error ends in the default error box and never unwinds further.
void Dispatch(const TNotifyEvent& handler) noexcept;

// A double click is reported after the single click of its first press, and gives no second one.
void WatchClicks(TControl& control, QWidget& part, const TNotifyEvent& onClick, const TNotifyEvent* onDblClick);

void FocusFirstControlIn(QWidget& container);

} // namespace ui
