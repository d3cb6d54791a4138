/*
 * Checks message boxes, errors in handlers, gauges, texts, caption sizes and the copy utility's
 * Delay on the real main window. The fixture writes the course files and then calls Start, so each
 * test begins with the window shown. Tests that open a box queue the answer first, because the
 * call that opens it returns only once the box has ended.
 */
#include "copy_utility/delay.h"
#include "platform/ui/dialogs.h"
#include "tests/support/copy_utility_run.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

using namespace support;
using namespace std::chrono_literals;
using namespace ui;

class Controls : public CopyUtilityTest {
protected:
    Controls() { Start(); }
};

TEST_F(Controls, BoxesOrderTheirButtonsAndAnswerEscapeAndClosing)
{
    struct Case {
        TMsgDlgType kind;
        std::set<TMsgDlgBtn> buttons;
        std::string description;
        TMsgDlgBtn onEscape;
    };
    // The buttons form a set, so their order here means nothing; the description holds the order
    // on screen. Escape gives Cancel where there is one, otherwise No, as in the second case, or
    // OK, as in the third.
    const std::vector<Case> cases{
        {mtWarning, {mbCancel, mbNo, mbYes}, "Warning: <b>x [Yes, No, Cancel]", mbCancel},
        {mtConfirmation, {mbNo, mbYes}, "Confirm: <b>x [Yes, No]", mbNo},
        {mtInformation, {mbIgnore, mbOK}, "Information: <b>x [OK, Ignore]", mbOK},
        {mtError, {mbRetry, mbCancel}, "Error: <b>x [Cancel, Retry]", mbCancel},
    };
    for (const Case& box : cases) {
        Expect(box.description, Escape, [] {
            // Plain text keeps the "<b>" of the message visible instead of turning it into bold
            // type.
            EXPECT_EQ(dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget()).textFormat(), Qt::PlainText);
        });
        EXPECT_EQ(MessageDlg("<b>x", box.kind, box.buttons), box.onEscape);
        Expect(box.description, CloseBox);
        // Closing gives mbCancel even for the two boxes that have no Cancel button.
        EXPECT_EQ(MessageDlg("<b>x", box.kind, box.buttons), mbCancel);
    }
}

TEST_F(Controls, AnErrorInAHandlerGivesTheDefaultBoxAndTheProgramGoesOn)
{
    Window().doSomeCopy.OnClick = [] { throw std::runtime_error("Broken"); };
    // The default box adds a full stop to the error's message.
    Expect("QUV Disk Copy Utility: Broken. [OK]", "OK");
    Click("doSomeCopy");
    EXPECT_FALSE(Application().Terminated());
}

TEST_F(Controls, AGaugeIgnoresAPositionOutOfRange)
{
    TGauge& gauge = Window().FileGauge;
    gauge.SetMaxValue(10);
    // Only 4 lies within 0 to 10. The values 11 and -1 are dropped, not clamped, so the bar stays
    // at 4 of 10, or 40 percent.
    for (const int position : {4, 11, -1})
        gauge.SetProgress(position);
    EXPECT_EQ(Find<QProgressBar>("FileGauge").value(), 40);
    // A maximum of 0 must not lead to a division by zero: the bar shows 0, while the position
    // stays at 4.
    gauge.SetMaxValue(0);
    EXPECT_EQ(gauge.Progress(), 4);
    EXPECT_EQ(Find<QProgressBar>("FileGauge").value(), 0);
}

TEST_F(Controls, TextsKeepTheirBytesAndReachTheScreenReader)
{
    // The same text in Windows-1252 and in UTF-8. Both must look alike on screen, yet Text returns
    // the bytes as they were set.
    for (const std::string bytes : {"caf\xE9 \x80", "café €"}) {
        Window().DirName.SetText(bytes);
        Window().CourseNamePanel.SetText(bytes);
        EXPECT_EQ(Window().DirName.Text(), bytes);
        EXPECT_EQ(TextOf("DirName"), "café €");
        EXPECT_EQ(
            QAccessible::queryAccessibleInterface(&FindWidget("CourseNamePanel"))->text(QAccessible::Name), "café €");
    }
}

TEST_F(Controls, EveryCaptionFitsItsControl)
{
    constexpr int Frame = 4;
    for (const QLabel* label : FindWidget("LaunchSite").findChildren<QLabel*>()) {
        const QFontMetrics font = label->fontMetrics();
        const QString text = label->text().trimmed();
        // The tight rectangle is measured from the baseline, with negative heights above it;
        // adding the ascent moves it into the label. With an ascent of 11, ink that starts at -9
        // starts at 2.
        const QRect needed = label->wordWrap() ? font.boundingRect(label->rect(), Qt::TextWordWrap, text)
                                               : font.tightBoundingRect(text).translated(0, font.ascent());
        EXPECT_TRUE(text.isEmpty() || label->rect().contains(needed)) << label->objectName().toStdString();
    }
    for (const QAbstractButton* button : FindWidget("LaunchSite").findChildren<QAbstractButton*>()) {
        // A 16 wide icon and a 50 wide caption need 16 + 4 + 4 + 50 = 74; without an icon it is 13
        // + 4 + 50 = 67.
        const int picture = button->icon().isNull() ? 13 : button->iconSize().width() + Frame;
        EXPECT_LE(
            picture + Frame + button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width(), button->width())
            << button->objectName().toStdString();
    }
    for (const char* name : {"EchoPanel", "NTStatusPanel"}) {
        const QWidget& panel = FindWidget(name);
        // Each status is measured against both panels, whichever is showing; a panel 200 wide
        // leaves 192 for the text.
        for (const std::string& status : Window().copyStatusDisplay.Items())
            EXPECT_LE(panel.fontMetrics().horizontalAdvance(status.c_str()), panel.width() - 2 * Frame) << status;
    }
}

TEST_F(Controls, ADelayHandlesMessagesAndNeverNests)
{
    TTimer intruder(10ms);
    bool outerStillBusy = false;
    intruder.OnTimer = [&] {
        intruder.Disable();
        // Runs while the outer Delay handles messages. It must return at once, or the test would
        // hang for an hour, and must leave DelayBusy set for the outer call.
        copy_utility::Delay(1h);
        outerStillBusy = copy_utility::DelayBusy;
    };
    intruder.Enable();
    const auto start = std::chrono::steady_clock::now();
    // Even a negative time must last at least 100 ms, which gives the 10 ms timer room to fire.
    copy_utility::Delay(-5ms);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
    EXPECT_TRUE(outerStillBusy);
    EXPECT_FALSE(copy_utility::DelayBusy);

    Application().Terminate();
    // Once the application is terminated, Delay must not wait out its time; the check is that the
    // test ends.
    copy_utility::Delay(1h);
}

} // namespace
