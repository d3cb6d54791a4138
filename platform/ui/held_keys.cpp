#include "platform/ui/held_keys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>

#include <utility>

namespace ui {
namespace {

bool CanPressButton(int key, const QObject* receiver)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
        return true;
    return key != Qt::Key_Tab && key != Qt::Key_Backtab
        && (qobject_cast<const QAbstractButton*>(receiver) || qobject_cast<const QMessageBox*>(receiver));
}

} // namespace

bool HeldKeyFilter::eventFilter(QObject* receiver, QEvent* event)
{
    const auto key = [event]() -> const QKeyEvent& { return static_cast<QKeyEvent&>(*event); };
    switch (event->type()) {
    case QEvent::KeyRelease:
        releasedKey_ = key().nativeScanCode();
        releaseTime_ = key().timestamp();
        return false;
    case QEvent::ShortcutOverride:
        // A mnemonic's own event does not tell which press it comes from. This one goes before it.
        freshPress_ = !IsRepeat(key());
        return false;
    case QEvent::Shortcut: return !std::exchange(freshPress_, false);
    case QEvent::KeyPress: return IsRepeat(key()) && CanPressButton(key().key(), receiver);
    default: return false;
    }
}

// A repeat comes as a release and a press of the same moment. On X11, isAutoRepeat tells of that only when the
// toolkit happens to have read both at once. A key without a scan code is on no keyboard, and cannot be held.
bool HeldKeyFilter::IsRepeat(const QKeyEvent& press) const
{
    return releasedKey_ != 0 && press.nativeScanCode() == releasedKey_ && press.timestamp() == releaseTime_;
}

} // namespace ui
