#pragma once

#include <QObject>

class QKeyEvent;

namespace ui {

// The application's event filter that lets one press of a key press at most one button, however long the key
// is held. Its repeats still reach lists and edits. For use inside platform/ui only.
class HeldKeyFilter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool IsRepeat(const QKeyEvent& press) const;

    quint32 releasedKey_ = 0;
    quint64 releaseTime_ = 0;
    bool freshPress_ = false;
};

} // namespace ui
