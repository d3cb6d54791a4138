#pragma once

#include "platform/ui/graphics.h"

#include <exception>
#include <memory>
#include <string>

namespace ui {

class TForm;

// The program's connection to the desktop, and its message loop. It must outlive every window and timer.
class TApplication {
public:
    // Stops the program as dos::StopAtStart does when there is no display to open.
    explicit TApplication(std::string title, const TPicture& icon = {});
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;
    ~TApplication();

    const std::string& Title() const { return title_; }

    // Makes the window the main window and runs its creation handler.
    void CreateForm(TForm& form);
    TForm* MainForm() const { return mainForm_; }

    // Shows the main window and handles messages until the application is asked to terminate.
    // A request made beforehand ends it before any timer ticks.
    void Run();

    // Handles the waiting messages. With none waiting it yields to the host for about a millisecond.
    void ProcessMessages();

    void Terminate();
    bool Terminated() const { return terminated_; }

    // The default error box.
    void ShowException(const std::exception& error) const;

private:
    struct Toolkit;

    std::unique_ptr<Toolkit> toolkit_;
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

TApplication& Application();

// Shows the hourglass while it lives, and then the cursor from before.
class HourGlass {
public:
    HourGlass();
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
    ~HourGlass();
};

} // namespace ui
