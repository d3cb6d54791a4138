#pragma once

#include "platform/ui/control.h"

namespace ui {

// A picture, drawn centred.
class TImage : public TControl {
public:
    TImage();

    // A double click is reported after the single click of its first press.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void SetPicture(const TPicture& picture);
};

} // namespace ui
