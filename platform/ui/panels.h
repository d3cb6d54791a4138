#pragma once

#include "platform/ui/control.h"

#include <memory>
#include <vector>

namespace ui {

enum TPanelBevel { bvNone, bvLowered, bvRaised };
enum TAlignment { taLeftJustify, taCenter };

// From the outside in: a black line, the outer bevel, a plain border, the inner bevel.
struct Bevels {
    bool borderLine = false;
    TPanelBevel outer = bvRaised;
    int borderWidth = 0;
    TPanelBevel inner = bvNone;
    int width = 1;
};

// A bevelled surface, silver unless given a colour, that holds a one-line caption or other controls.
class TPanel : public TControl {
public:
    TPanel();

    void SetBevels(const Bevels& bevels);
    void SetAlignment(TAlignment alignment);
    void SetColor(TColor color) override;

protected:
    void ShowText(const std::string& text) override;
};

// Named pages, of which one is shown: at first the one that was added first.
class TNotebook : public TControl {
public:
    TNotebook();

    // A click on a page itself, not on a control in it.
    TNotifyEvent OnClick;
    TNotifyEvent OnPageChanged;

    TControl& AddPage(std::string_view name);

    // Switching to the page that is shown, or to one that does not exist, does nothing.
    std::string ActivePage() const;
    void SetActivePage(std::string_view name);
    int PageIndex() const;
    void SetPageIndex(int index);

private:
    std::vector<std::unique_ptr<TControl>> pages_;
};

} // namespace ui
