/*
 * Boots the DOS layer, then creates the application and its form and runs the event loop.
 */
#include "copy_utility/pictures.h"
#include "copy_utility/quvdupeu.h"
#include "platform/dos/program.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    dos::Boot(argc, argv);
    ui::TApplication application(copy_utility::ApplicationTitle, copy_utility::ProgramIcon);
    // Declared after the application, so destroyed before it.
    copy_utility::TLaunchSite LaunchSite;
    application.CreateForm(LaunchSite);
    application.Run();
}
