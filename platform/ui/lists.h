#pragma once

#include "platform/ui/control.h"

#include <string>
#include <vector>

namespace ui {

// What lists and drop-down lists share. A selection made by the program raises no event.
class TItemList : public TControl {
public:
    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    void SetItems(std::vector<std::string> items);
    void Delete(int index);

    // -1 while nothing is selected. An index that names no item selects nothing.
    virtual int ItemIndex() const = 0;
    virtual void SetItemIndex(int index) = 0;

    // The selected item; empty while there is none.
    std::string Text() const override;

protected:
    using TControl::TControl;

    virtual void ShowItems() = 0;

private:
    std::vector<std::string> items_;
};

// Its lines are 16 pixels high, inside a frame of one pixel.
class TListBox : public TItemList {
public:
    TListBox();

    // The user has clicked an item, or moved the selection with a key.
    TNotifyEvent OnClick;

    int ItemIndex() const override;
    void SetItemIndex(int index) override;

protected:
    void ShowItems() override;
};

// A drop-down list to choose from.
class TComboBox : public TItemList {
public:
    TComboBox();

    TNotifyEvent OnChange;

    int ItemIndex() const override;
    void SetItemIndex(int index) override;

protected:
    void ShowItems() override;

    // The user has chosen an item.
    virtual void Chosen();
};

} // namespace ui
