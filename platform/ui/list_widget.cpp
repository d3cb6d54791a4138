/*
 * Turns mouse and key input on a list into two callbacks, one for selecting a line and one for
 * opening it. Arrow keys and single clicks go through the toolkit first, while Enter and double
 * clicks are dealt with here. A delegate gives the lines one height and shifts each by the level
 * stored in its item data.
 */
#include "platform/ui/list_widget.h"

#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <utility>

namespace ui {
namespace {

constexpr int LineHeight = 16;
constexpr int IndentPerLevel = 5;

class LineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override
    {
        return {1, LineHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        // Moves only the left edge: a line at level 3 starts 15 pixels in and still ends at the
        // right edge. An item without a level reads as 0.
        indented.rect.adjust(IndentPerLevel * index.data(ListWidget::LevelRole).toInt(), 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }

    // Lines have no hints. The toolkit would show the empty one, which takes the list's own hint away.
    bool helpEvent(QHelpEvent* /*event*/, QAbstractItemView* /*view*/, const QStyleOptionViewItem& /*option*/,
        const QModelIndex& /*index*/) override
    {
        return false;
    }
};

} // namespace

ListWidget::ListWidget()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Holds because sizeHint gives the same size for all lines.
    setUniformItemSizes(true);
    setItemDelegate(new LineDelegate(this));
}

int ListWidget::SelectedRow() const
{
    const QModelIndexList selection = selectedIndexes();
    return selection.isEmpty() ? -1 : selection.first().row();
}

void ListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->setAccepted(onOpen && onOpen());
        return;
    }
    const int before = SelectedRow();
    QListWidget::keyPressEvent(event);
    // A key that moves nothing, such as Down on the last line, stays silent.
    if (SelectedRow() != before)
        onSelect();
}

void ListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // The exchange comes first so that any release clears the flag. The release that ends a double
    // click therefore selects nothing more.
    if (!std::exchange(inDoubleClick_, false) && event->button() == Qt::LeftButton && itemAt(event->pos()))
        onSelect();
}

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Set before onOpen runs, so that it stands even if the release arrives meanwhile.
    inDoubleClick_ = true;
    if (QListWidgetItem* const line = itemAt(event->pos()); line && event->button() == Qt::LeftButton && onOpen) {
        setCurrentItem(line);
        onOpen();
    }
}

} // namespace ui
