/*
 * Shows progress as a vertical bar that fills from the bottom, with the percentage written across
 * it. TGauge keeps the maximum and the progress, Show turns them into a whole percentage, and
 * GaugeWidget paints from that alone.
 */
#include "platform/ui/gauge.h"

#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QPainter>
#include <QProgressBar>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace ui {
namespace {

constexpr int Full = 100;

// Its value is a percentage. The classic style has no solid vertical bar with upright text.
class GaugeWidget : public QProgressBar {
public:
    GaugeWidget()
    {
        setOrientation(Qt::Vertical);
        setRange(0, Full);
        setValue(0);
        // The painting covers the whole widget, so the toolkit need not clear it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        qDrawPlainRect(&painter, rect(), ToScreen(clBlack));
        QRect empty = rect().adjusted(1, 1, -1, -1);
        QRect filled = empty;
        // With 200 rows inside the frame and a value of 25, the lowest 50 are filled. At 0 the
        // filled part has no rows, at 100 the empty part has none.
        filled.setTop(empty.bottom() + 1 - empty.height() * value() / Full);
        empty.setBottom(filled.top() - 1);
        PaintPart(painter, empty, clWhite, clBlack);
        PaintPart(painter, filled, clHighlight, clWhite);
    }

private:
    // Both calls draw the same text in the same place, each clipped to its own part, so digits
    // crossed by the edge change colour there.
    void PaintPart(QPainter& painter, const QRect& part, TColor background, TColor ink) const
    {
        painter.setClipRect(part);
        painter.fillRect(part, ToScreen(background));
        painter.setPen(ToScreen(ink));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

TGauge::TGauge() : TControl(MakePeer<GaugeWidget>()) {}

void TGauge::SetMaxValue(std::int32_t value)
{
    if (std::exchange(maxValue_, value) != value)
        Show();
}

void TGauge::SetProgress(std::int32_t value)
{
    // A value outside the range is dropped and the old one stays, so a larger maximum must be set
    // before progress beyond the old one.
    if (value >= 0 && value <= maxValue_ && std::exchange(progress_, value) != value)
        Show();
}

void TGauge::Show()
{
    // In 32 bits the product would overflow from about 21 million. The smaller value is taken
    // because the maximum may have been lowered below the progress, which then shows 100. Division
    // rounds down: 2 of 3 gives 66.
    const std::int64_t percent = maxValue_ > 0 ? std::int64_t{std::min(progress_, maxValue_)} * Full / maxValue_ : 0;
    auto& bar = WidgetOf<QProgressBar>(*this);
    // The toolkit repaints at once when the percentage differs; otherwise the picture is the same.
    bar.setValue(static_cast<int>(percent));
}

} // namespace ui
