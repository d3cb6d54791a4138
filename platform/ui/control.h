#pragma once

#include "platform/ui/graphics.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// An error in a handler goes to the code that caused the event. When the user or a timer caused it,
// the error is shown in the default error box and the program goes on.
using TNotifyEvent = std::function<void()>;

// The toolkit's side of a control.
struct Peer;

// How a control starts out.
struct Look {
    std::string_view text{};
    TFont font{};
    std::optional<TColor> color{};
    std::string_view hint{};
    bool visible = true;
    bool enabled = true;
};

class TControl {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    virtual ~TControl();

    // Puts the control into its parent. The keyboard visits controls in the order in which they were placed.
    void Place(TControl& parent, std::string_view name, TRect bounds, const Look& look = {});

    // The caption of a window, panel, label or button, or the contents of an edit. In a button's
    // caption, '&' marks the mnemonic. At most 255 characters are kept.
    virtual std::string Text() const { return text_; }
    void SetText(std::string_view text);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Visible() const;
    void SetVisible(bool visible);
    void SetHint(std::string_view hint);
    virtual void SetColor(TColor color);

    int Width() const;
    int Height() const;
    void MoveTo(int left, int top);

    // From now on the control spans the bottom edge of its parent, whatever the parent's size.
    void AlignToBottomOfParent();

    void SetFocus();
    void BringToFront();

    // Draws the control and all that is in it at once, without processing any message.
    void Repaint();

    Peer& GetPeer() const { return *peer_; }

protected:
    explicit TControl(std::unique_ptr<Peer> peer);

    virtual void ShowText(const std::string& /*text*/) {}

private:
    std::unique_ptr<Peer> peer_;
    std::string text_;
};

// Disables controls while it lives, and then enables those that had been enabled.
class Disabled {
public:
    Disabled(std::initializer_list<TControl*> controls);
    Disabled(const Disabled&) = delete;
    Disabled& operator=(const Disabled&) = delete;
    ~Disabled();

private:
    std::vector<TControl*> wereEnabled_;
};

} // namespace ui
