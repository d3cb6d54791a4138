/*
 * Connects labels, a one-line edit and a read-only memo to their toolkit widgets, converting text
 * for display on the way in. The edit gives back the program's own bytes while the shown text is
 * unchanged, and UTF-8 after that. The memo keeps its lines beside the widget, so saving writes
 * the original bytes and not what is shown.
 */
#include "platform/ui/text_controls.h"

#include "platform/dos/file_save.h"
#include "platform/dos/text.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

namespace ui {
namespace {

class EditWidget : public QLineEdit {
protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // A line edit selects all its text when the Tab key brings the focus. The neutral reason
        // prevents that for read-only text.
        QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(isReadOnly() ? &withoutSelecting : event);
    }
};

} // namespace

TLabel::TLabel() : TControl(MakePeer<QLabel>())
{
    // Otherwise text that looks like markup would be shown as rich text.
    WidgetOf<QLabel>(*this).setTextFormat(Qt::PlainText);
    SetAlignment(taLeftJustify);
}

void TLabel::SetAlignment(TAlignment alignment)
{
    WidgetOf<QLabel>(*this).setAlignment(Qt::AlignTop | (alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft));
}

void TLabel::WrapWords()
{
    WidgetOf<QLabel>(*this).setWordWrap(true);
}

void TLabel::ShowText(const std::string& text)
{
    WidgetOf<QLabel>(*this).setText(ToScreen(text));
}

TEdit::TEdit() : TControl(MakePeer<EditWidget>())
{
    auto& edit = WidgetOf<QLineEdit>(*this);
    edit.setMaxLength(dos::MaxTextLength);
    GetPeer().Watch(edit, [this](QEvent& event) {
        if (event.type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent&>(event).reason();
            // When the window turns inactive or a menu pops up, the user has not left the edit, so
            // OnExit stays silent.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                Dispatch(OnExit);
        }
        return false;
    });
}

std::string TEdit::Text() const
{
    // Until the user changes it the text keeps its bytes, which need not be UTF-8.
    const QString shown = WidgetOf<QLineEdit>(*this).text();
    // A lone byte 0xE9 is shown as an accented e and comes back as 0xE9. If the user adds an x,
    // the result is C3 A9 78.
    return shown == ToScreen(TControl::Text()) ? TControl::Text() : shown.toStdString();
}

void TEdit::MakeReadOnly()
{
    WidgetOf<QLineEdit>(*this).setReadOnly(true);
}

void TEdit::ShowText(const std::string& text)
{
    auto& edit = WidgetOf<QLineEdit>(*this);
    edit.setText(ToScreen(text));
    // Setting the text leaves the cursor at its end, which would scroll the start of a long text
    // out of view. This works only if MakeReadOnly was called before.
    if (edit.isReadOnly())
        edit.setCursorPosition(0);
}

TMemo::TMemo() : TControl(MakePeer<QPlainTextEdit>())
{
    auto& memo = WidgetOf<QPlainTextEdit>(*this);
    memo.setReadOnly(true);
    memo.setFocusPolicy(Qt::NoFocus);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.document()->setDocumentMargin(2);
    // The viewport, not the memo itself, receives the mouse events. As the filter keeps left
    // presses, they start no text selection.
    WatchClicks(*this, *memo.viewport(), OnClick, &OnDblClick);
}

void TMemo::ShowVerticalScrollBar()
{
    WidgetOf<QPlainTextEdit>(*this).setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TMemo::SetLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    WidgetOf<QPlainTextEdit>(*this).setPlainText(ToScreen(lines_).join('\n'));
}

void TMemo::SaveToFile(const std::string& path) const
{
    std::string bytes;
    // The last line gets a line end too, and a memo without lines gives no bytes.
    for (const std::string& line : lines_)
        bytes.append(line).append(dos::LineEnd);
    auto file = dos::FileSave::Create(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace ui
