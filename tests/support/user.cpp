/*
 * Plays the person at the screen: finds widgets by object name, sends them mouse and key events,
 * and answers message boxes. A timer in User looks for an open box, and it fires even while the
 * code that opened the box is waiting for it. Expectations are therefore queued before the action
 * that opens the box, and are used up in that order. The input functions go through Reach, which
 * activates the window first.
 */
#include "tests/support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gmock/gmock.h>

#include <algorithm>

namespace support {
namespace {

std::string CaptionOf(const QAbstractButton& button)
{
    return button.text().remove('&').toStdString();
}

std::string Describe(const QMessageBox& box)
{
    QList<QAbstractButton*> buttons = box.buttons();
    // Sorted by position on the screen, so that the description lists the captions from left to
    // right whatever order buttons() returns.
    std::sort(buttons.begin(), buttons.end(), [](auto* one, auto* other) { return one->x() < other->x(); });
    std::string captions;
    for (const QAbstractButton* button : buttons)
        captions += (captions.empty() ? "" : ", ") + CaptionOf(*button);
    return box.windowTitle().toStdString() + ": " + box.text().toStdString() + " [" + captions + "]";
}

// Boxes take the activation away, and without a window manager nothing gives it back.
QWidget& Reach(const std::string& name)
{
    QWidget& widget = FindWidget(name);
    EXPECT_TRUE(widget.isVisible()) << name << " cannot be seen";
    widget.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(widget.window()));
    return widget;
}

QPoint PlaceOfLine(QListWidget& list, const std::string& line)
{
    const auto found = list.findItems(QString::fromStdString(line), Qt::MatchExactly);
    if (found.isEmpty())
        throw std::runtime_error("no line " + line);
    // The rectangle is relative to the visible part of the list, so the line must be scrolled into
    // view before its place is taken.
    list.scrollToItem(found.first());
    return list.visualItemRect(found.first()).center();
}

} // namespace

User::User()
{
    QObject::connect(&lookout_, &QTimer::timeout, [this] {
        // Modal windows of other kinds are left alone.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            Answer(*box);
    });
    lookout_.start(1);
}

User::~User()
{
    // What is still queued here was never matched by a box, and each such entry fails the test.
    for (const Expectation& missed : expected_)
        ADD_FAILURE() << "no box came with: " << missed.text;
}

void User::Expect(std::string text, std::string answer, std::function<void()> meanwhile)
{
    expected_.push_back({std::move(text), std::move(answer), std::move(meanwhile)});
}

void User::Answer(QMessageBox& box)
{
    const std::string description = Describe(box);
    // This stays in force when nothing is queued and improvise is not set: the text check then
    // fails, and the box is closed so that the test can go on.
    Expectation next{"no box", CloseBox, {}};
    if (!expected_.empty()) {
        next = std::move(expected_.front());
        // Removed before meanwhile runs, so that meanwhile may itself queue further boxes.
        expected_.pop_front();
    } else if (improvise) {
        next = {"", improvise(description), {}};
    }
    EXPECT_THAT(description, testing::HasSubstr(next.text));
    if (next.meanwhile)
        next.meanwhile();

    if (next.answer == Escape)
        QTest::keyClick(&box, Qt::Key_Escape);
    if (next.answer == CloseBox)
        box.close();
    // Escape and CloseBox match no ordinary caption, so after them nothing is clicked. A caption
    // that the box lacks clicks nothing either, and the check below reports it.
    for (QAbstractButton* button : box.buttons()) {
        if (CaptionOf(*button) == next.answer)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_FALSE(box.isVisible()) << next.answer << " did not end " << description;
    // Ends a box that the answer left open; otherwise the code that opened it would go on waiting.
    box.reject();
}

QWidget& FindWidget(const std::string& name)
{
    // Hidden widgets are found too, which is why Reach checks visibility. If a name occurs twice,
    // the first match is taken.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName().toStdString() == name)
            return *widget;
    }
    throw std::runtime_error("no control " + name);
}

std::string TextOf(const std::string& name)
{
    const QWidget& widget = FindWidget(name);
    // Reading by property name lets one function serve several widget classes; a combo box keeps
    // its shown text under a different name.
    return widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString().toStdString();
}

std::vector<std::string> LinesOf(const std::string& list)
{
    std::vector<std::string> lines;
    for (const QListWidgetItem* line : Find<QListWidget>(list).findItems("", Qt::MatchContains))
        lines.push_back(line->text().toStdString());
    return lines;
}

void Click(const std::string& name)
{
    // The click goes to the window, and Qt picks the widget under the point, as with a real mouse.
    // A control at (100, 40) that is 24 high is clicked at (103, 52).
    QWidget& widget = Reach(name);
    // Near the left edge, where a check box has its square and a notebook its free strip.
    QTest::mouseClick(widget.window()->windowHandle(), Qt::LeftButton, {},
        widget.mapTo(widget.window(), QPoint(3, widget.height() / 2)));
}

void ClickLine(const std::string& list, const std::string& line)
{
    auto& widget = dynamic_cast<QListWidget&>(Reach(list));
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, PlaceOfLine(widget, line));
}

void OpenFolder(const std::string& list, const std::string& line)
{
    auto& widget = dynamic_cast<QListWidget&>(Reach(list));
    // PlaceOfLine answers in viewport coordinates, which must be mapped because this event goes to
    // the window.
    QTest::mouseDClick(widget.window()->windowHandle(), Qt::LeftButton, {},
        widget.viewport()->mapTo(widget.window(), PlaceOfLine(widget, line)));
}

void ChooseDrive(const std::string& box, char drive)
{
    QWidget& widget = Reach(box);
    // Letters typed in quick succession would be taken for one word.
    QApplication::setKeyboardInputInterval(0);
    // With the interval at 0, this pause is enough to end the search that an earlier letter began.
    QTest::qWait(2);
    QTest::keyClick(&widget, drive);
}

void Type(const std::string& edit, const std::string& text)
{
    auto& widget = dynamic_cast<QLineEdit&>(Reach(edit));
    widget.setFocus();
    // Change handlers see each step: typing "ab" over "x" passes through an empty text and then
    // "a".
    QTest::keyClick(&widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Delete);
    QTest::keyClicks(&widget, QString::fromStdString(text));
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Qt hands a key sent to the window on to its focus widget.
    QTest::keyClick(Reach("LaunchSite").windowHandle(), key, modifiers);
}

} // namespace support
