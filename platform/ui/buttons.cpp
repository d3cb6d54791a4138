/*
 * Ties push buttons, radio buttons and check boxes to toolkit widgets. Each constructor makes the
 * widget, and the other methods reach it again through WidgetOf. A caption comes in through
 * SetText, which hands it to ShowText. Clicks the toolkit reports go to OnClick through Dispatch,
 * while a state set by the program goes there through Raise.
 */
#include "platform/ui/buttons.h"

#include "platform/ui/button_widget.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"
#include "platform/ui/stock_pictures.h"

#include <QCheckBox>
#include <QRadioButton>

namespace ui {
namespace {

class CheckBoxWidget : public QCheckBox {
protected:
    // Setting the grey state makes the toolkit's box three-state, and its own cycle would then let
    // the user reach grey. Here a grey or empty box becomes checked, and a checked one empty.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

class RadioButtonWidget : public QRadioButton {
protected:
    bool event(QEvent* event) override { return ClickOnMnemonic(*this, *event) || QRadioButton::event(event); }
};

} // namespace

TBitBtn::TBitBtn() : TControl(MakePeer<ButtonWidget>())
{
    QObject::connect(&WidgetOf<ButtonWidget>(*this), &QPushButton::clicked, [this] { Dispatch(OnClick); });
}

void TBitBtn::SetGlyph(const TPicture& glyph, TButtonLayout layout)
{
    auto& button = WidgetOf<ButtonWidget>(*this);
    const QPixmap picture = ToScreen(glyph);
    button.setIcon(picture);
    // Without this the style's icon size applies, and a larger picture would be scaled down.
    button.setIconSize(picture.size());
    // The icon stands where reading begins, so right-to-left puts it to the right of the caption.
    button.setLayoutDirection(layout == blGlyphRight ? Qt::RightToLeft : Qt::LeftToRight);
}

void TBitBtn::SetDefault(bool isDefault)
{
    auto& button = WidgetOf<ButtonWidget>(*this);
    button.answersEnter = isDefault;
    button.setDefault(isDefault);
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    const auto show = [this](std::string_view caption, const TPicture& glyph) {
        SetText(caption);
        SetGlyph(glyph);
    };
    switch (kind) {
    case bkOK: show("OK", OkGlyph); break;
    case bkCancel: show("Cancel", CancelGlyph); break;
    case bkClose: show("&Close", CloseGlyph); break;
    }
    // Both flags are set for every kind, so a button changed from bkOK to bkCancel stops answering
    // Enter.
    SetDefault(kind == bkOK);
    WidgetOf<ButtonWidget>(*this).answersEscape = kind == bkCancel;
}

void TBitBtn::ShowText(const std::string& text)
{
    WidgetOf<ButtonWidget>(*this).setText(ToScreen(text));
}

TRadioButton::TRadioButton() : TControl(MakePeer<RadioButtonWidget>()) {}

bool TRadioButton::Checked() const
{
    return WidgetOf<QRadioButton>(*this).isChecked();
}

void TRadioButton::Check()
{
    WidgetOf<QRadioButton>(*this).setChecked(true);
}

void TRadioButton::ShowText(const std::string& text)
{
    WidgetOf<QRadioButton>(*this).setText(ToScreen(text));
}

TCheckBox::TCheckBox() : TControl(MakePeer<CheckBoxWidget>())
{
    // The toolkit sends clicked for the user's clicks but not for setCheckState, so SetState
    // raises OnClick itself and no change is reported twice.
    QObject::connect(&WidgetOf<QCheckBox>(*this), &QCheckBox::clicked, [this] { Dispatch(OnClick); });
}

bool TCheckBox::Checked() const
{
    // Grey counts as not checked here, whereas the toolkit's isChecked would give true for it.
    return WidgetOf<QCheckBox>(*this).checkState() == Qt::Checked;
}

void TCheckBox::SetState(TCheckBoxState state)
{
    auto& box = WidgetOf<QCheckBox>(*this);
    const Qt::CheckState wanted = state == cbGrayed ? Qt::PartiallyChecked
        : state == cbChecked                        ? Qt::Checked
                                                    : Qt::Unchecked;
    if (box.checkState() == wanted)
        return;
    box.setCheckState(wanted);
    Raise(OnClick);
}

void TCheckBox::ShowText(const std::string& text)
{
    WidgetOf<QCheckBox>(*this).setText(ToScreen(text));
}

} // namespace ui
