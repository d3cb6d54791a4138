/*
 * Wraps a centred label that shows a converted picture, and routes mouse events on it to the two
 * click handlers.
 */
#include "platform/ui/image.h"

#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QLabel>

namespace ui {

TImage::TImage() : TControl(MakePeer<QLabel>())
{
    WidgetOf<QLabel>(*this).setAlignment(Qt::AlignCenter);
    WatchClicks(*this, WidgetOf(*this), OnClick, &OnDblClick);
}

void TImage::SetPicture(const TPicture& picture)
{
    WidgetOf<QLabel>(*this).setPixmap(ToScreen(picture));
}

} // namespace ui
