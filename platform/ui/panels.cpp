/*
 * Draws bevelled panels and switches between named pages. A panel's setters store their values in
 * its widget, whose paintEvent works from the outer edge inwards and puts the caption in the area
 * that is left. A notebook owns its pages as controls, while a stacked widget holds their widgets.
 * Switching by name ends in SetPageIndex, which moves the focus and raises the event.
 */
#include "platform/ui/panels.h"

#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <qdrawutil.h>

namespace ui {
namespace {

// A label, so that a screen reader finds the caption.
class PanelWidget : public QLabel {
public:
    PanelWidget()
    {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        // Holds because paintEvent fills the whole rectangle, so the toolkit need not clear it
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Keeps a click on a panel from reaching the notebook or other parent that it lies on.
        setAttribute(Qt::WA_NoMousePropagation);
    }

    Bevels bevels;
    QColor color = ToScreen(clSilver);

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        QRect area = rect();
        painter.fillRect(area, color);
        if (bevels.borderLine) {
            qDrawPlainRect(&painter, area, ToScreen(clBlack));
            Shrink(area, 1);
        }
        DrawBevel(painter, area, bevels.outer);
        // With a border line, a raised outer bevel of width 1 and a border of 2, the inner bevel
        // starts 1 + 1 + 2 = 4 pixels in.
        Shrink(area, bevels.borderWidth);
        DrawBevel(painter, area, bevels.inner);

        if (text().isEmpty())
            return;
        if (alignment().testFlag(Qt::AlignLeft))
            area.setLeft(area.left() + 2);
        // A caption that is too wide ends in an ellipsis, while one that is too high is still
        // drawn in full.
        painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine | Qt::TextDontClip,
            fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }

private:
    static void Shrink(QRect& area, int by) { area.adjust(by, by, -by, -by); }

    void DrawBevel(QPainter& painter, QRect& area, TPanelBevel bevel) const
    {
        if (bevel == bvNone)
            return;
        qDrawShadePanel(&painter, area, palette(), bevel == bvLowered, bevels.width);
        Shrink(area, bevels.width);
    }
};

class TPage : public TControl {
public:
    TPage() : TControl(MakePeer<QWidget>()) {}
};

} // namespace

TPanel::TPanel() : TControl(MakePeer<PanelWidget>()) {}

void TPanel::SetBevels(const Bevels& bevels)
{
    WidgetOf<PanelWidget>(*this).bevels = bevels;
}

void TPanel::SetAlignment(TAlignment alignment)
{
    WidgetOf<QLabel>(*this).setAlignment(Qt::AlignVCenter | (alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft));
}

void TPanel::SetColor(TColor color)
{
    WidgetOf<PanelWidget>(*this).color = ToScreen(color);
    WidgetOf(*this).update();
}

void TPanel::ShowText(const std::string& text)
{
    WidgetOf<QLabel>(*this).setText(ToScreen(text));
}

TNotebook::TNotebook() : TControl(MakePeer<QStackedWidget>())
{
    WatchClicks(*this, WidgetOf(*this), OnClick, nullptr);
}

TControl& TNotebook::AddPage(std::string_view name)
{
    TControl& page = *pages_.emplace_back(std::make_unique<TPage>());
    page.SetText(name);
    WidgetOf(page).setObjectName(ToScreen(name));
    // The stack becomes the parent of the page's widget. The first page added becomes current
    // right here, without SetPageIndex, and so raises no OnPageChanged.
    WidgetOf<QStackedWidget>(*this).addWidget(&WidgetOf(page));
    return page;
}

std::string TNotebook::ActivePage() const
{
    // Without pages the index is -1, which turns into a huge unsigned number, and at() throws.
    return pages_.at(static_cast<std::size_t>(PageIndex()))->Text();
}

void TNotebook::SetActivePage(std::string_view name)
{
    for (const auto& page : pages_) {
        if (page->Text() == name)
            SetPageIndex(WidgetOf<QStackedWidget>(*this).indexOf(&WidgetOf(*page)));
    }
}

int TNotebook::PageIndex() const
{
    return WidgetOf<QStackedWidget>(*this).currentIndex();
}

void TNotebook::SetPageIndex(int index)
{
    auto& stack = WidgetOf<QStackedWidget>(*this);
    // The stack has no widget for an index out of range. A handler that sets the current page
    // again also ends here instead of recursing.
    if (index == stack.currentIndex() || !stack.widget(index))
        return;
    stack.setCurrentIndex(index);
    // Otherwise the focus would return to the button by which the page was last left.
    FocusFirstControlIn(*stack.currentWidget());
    // Comes last, so the handler finds the new page shown and may still move the focus elsewhere.
    Raise(OnPageChanged);
}

} // namespace ui
