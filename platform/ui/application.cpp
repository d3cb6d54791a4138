#include "platform/ui/application.h"

#include "platform/dos/program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/held_keys.h"
#include "platform/ui/peer.h"
#include "platform/ui/screen.h"

#include <QApplication>
#include <QEventLoop>
#include <QIcon>

#include <array>
#include <chrono>
#include <thread>
#include <utility>

namespace ui {
namespace {

TApplication* TheApplication = nullptr;

// The toolkit would abort after several lines of its own.
void StopWithoutDisplay(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type == QtFatalMsg)
        dos::StopAtStart("cannot open a display: start the program on a desktop, or set DISPLAY");
}

} // namespace

struct TApplication::Toolkit {
    explicit Toolkit(std::string title) : name(std::move(title)) {}

    // The toolkit never sees the real arguments: it would take a course id such as "-style" for its own.
    std::string name;
    int argc = 1;
    std::array<char*, 2> argv{name.data(), nullptr};
    QApplication application{argc, argv.data()};
    QEventLoop loop;
    HeldKeyFilter heldKeys;
};

TApplication::TApplication(std::string title, const TPicture& icon) : title_(std::move(title))
{
    QApplication::setDesktopSettingsAware(false);
    const QtMessageHandler usualHandler = qInstallMessageHandler(StopWithoutDisplay);
    toolkit_ = std::make_unique<Toolkit>(title_);
    qInstallMessageHandler(usualHandler);

    toolkit_->application.installEventFilter(&toolkit_->heldKeys);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(ToScreen(icon));
    UseClassicLook();
    TheApplication = this;
}

TApplication::~TApplication()
{
    TheApplication = nullptr;
}

void TApplication::CreateForm(TForm& form)
{
    mainForm_ = &form;
    Dispatch(form.OnCreate);
}

void TApplication::Run()
{
    mainForm_->SetVisible(true);
    if (!terminated_)
        toolkit_->loop.exec();
}

void TApplication::ProcessMessages()
{
    if (!toolkit_->loop.processEvents())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TApplication::Terminate()
{
    terminated_ = true;
    toolkit_->loop.quit();
}

void TApplication::ShowException(const std::exception& error) const
{
    MessageBox(std::string(error.what()) + ".", title_, BoxIcon::Stop);
}

TApplication& Application()
{
    return *TheApplication;
}

HourGlass::HourGlass()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

HourGlass::~HourGlass()
{
    QApplication::restoreOverrideCursor();
}

} // namespace ui
