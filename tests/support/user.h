#pragma once

#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace support {

inline const std::string Escape = "<Escape>";
inline const std::string CloseBox = "<close>";

// Works the real widgets with mouse and keys, and answers message boxes. It needs a running application.
class User {
public:
    User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;
    ~User();

    // The next box must contain this text in its description, "Caption: text [Button, Button]". `meanwhile`
    // runs while it is open; the answer is a button's caption without '&', Escape or CloseBox.
    void Expect(std::string text, std::string answer, std::function<void()> meanwhile = {});

    // Gives the answer to a box that was not expected. Without it, such a box fails the test.
    std::function<std::string(const std::string& description)> improvise;

private:
    struct Expectation {
        std::string text;
        std::string answer;
        std::function<void()> meanwhile;
    };

    void Answer(QMessageBox& box);

    QTimer lookout_;
    std::deque<Expectation> expected_;
};

QWidget& FindWidget(const std::string& name);

template <typename Widget>
Widget& Find(const std::string& name)
{
    return dynamic_cast<Widget&>(FindWidget(name));
}

// What a label, panel, button, edit or drive box shows, and the lines of a list.
std::string TextOf(const std::string& name);
std::vector<std::string> LinesOf(const std::string& list);

void Click(const std::string& name);
void ClickLine(const std::string& list, const std::string& line);
void OpenFolder(const std::string& list, const std::string& line);
void ChooseDrive(const std::string& box, char drive);

// Puts the focus into an edit and types over its text.
void Type(const std::string& edit, const std::string& text);

// To the control that has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

} // namespace support
