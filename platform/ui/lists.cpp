/*
 * Keeps the items as the program's own strings and mirrors them into a toolkit widget. SetItems
 * and Delete change the strings, refill the widget through ShowItems and only then set the
 * selection, since the refill loses it. What the user chooses comes back through Dispatch, so that
 * a handler's error does not unwind into the toolkit.
 */
#include "platform/ui/lists.h"

#include "platform/ui/list_widget.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QComboBox>
#include <QStylePainter>

#include <utility>

namespace ui {
namespace {

// The classic style would give the field the colour of a button.
class ComboWidget : public QComboBox {
protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (isEnabled() && !hasFocus()) {
            const QRect field
                = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
            // Painted after the frame and before the label, so it covers the button colour but not
            // the text.
            painter.fillRect(field.adjusted(-1, -1, 1, 1), palette().base());
        }
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

void TItemList::SetItems(std::vector<std::string> items)
{
    items_ = std::move(items);
    ShowItems();
    // Filling an empty drop-down list makes its first item current, so the selection has to be
    // cleared afterwards.
    SetItemIndex(-1);
}

// The index must name an existing item.
void TItemList::Delete(int index)
{
    const int selected = ItemIndex();
    items_.erase(items_.begin() + index);
    ShowItems();
    // With item 4 selected, deleting 2 selects 3, deleting 4 selects nothing and deleting 6 leaves
    // 4. A selection of -1 stays -1.
    SetItemIndex(selected == index ? -1 : selected - (selected > index ? 1 : 0));
}

std::string TItemList::Text() const
{
    return ItemIndex() < 0 ? "" : Item(ItemIndex());
}

TListBox::TListBox() : TItemList(MakePeer<ListWidget>())
{
    WidgetOf<ListWidget>(*this).onSelect = [this] { Dispatch(OnClick); };
}

int TListBox::ItemIndex() const
{
    return WidgetOf<ListWidget>(*this).SelectedRow();
}

void TListBox::SetItemIndex(int index)
{
    auto& list = WidgetOf<ListWidget>(*this);
    list.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list.scrollToItem(list.item(index));
}

void TListBox::ShowItems()
{
    auto& list = WidgetOf<ListWidget>(*this);
    list.clear();
    list.addItems(ToScreen(Items()));
}

TComboBox::TComboBox() : TItemList(MakePeer<ComboWidget>())
{
    // The activated signal comes only from the user, also when the same item is picked again, so
    // SetItemIndex raises no event.
    QObject::connect(&WidgetOf<QComboBox>(*this), &QComboBox::activated, [this] { Dispatch([this] { Chosen(); }); });
}

int TComboBox::ItemIndex() const
{
    return WidgetOf<QComboBox>(*this).currentIndex();
}

void TComboBox::SetItemIndex(int index)
{
    WidgetOf<QComboBox>(*this).setCurrentIndex(index);
}

void TComboBox::ShowItems()
{
    auto& box = WidgetOf<QComboBox>(*this);
    box.clear();
    box.addItems(ToScreen(Items()));
}

void TComboBox::Chosen()
{
    // An error passes out to the Dispatch in the constructor, which covers overrides of this
    // method too.
    Raise(OnChange);
}

} // namespace ui
