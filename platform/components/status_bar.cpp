/*
 * Lays a bar along the window's bottom edge and a panel over it; PlaceAtBottom must come before
 * Hold, which takes the panel's size from the bar.
 */
#include "platform/components/status_bar.h"

namespace components {

void TtpStatusBar::PlaceAtBottom(ui::TForm& form, std::string_view name, int height)
{
    Place(form, name, {0, form.Height() - height, form.Width(), height});
    SetBevels({.outer = ui::bvNone});
    AlignToBottomOfParent();
}

void TtpStatusBar::Hold(TtpStatusPanel& panel, std::string_view name)
{
    panel.Place(*this, name, {0, 0, Width(), Height()}, {.font = {ui::Typeface::SansSerif, 11}});
    panel.SetBevels({.outer = ui::bvLowered});
    panel.SetAlignment(ui::taLeftJustify);
    panel.AlignToBottomOfParent();
}

} // namespace components
