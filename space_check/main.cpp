/*
 * Creates the "Space Check" window and runs the message loop in which its timers do the work.
 */
#include "platform/dos/program.h"
#include "platform/ui/application.h"
#include "space_check/roomgagu.h"

int main(int argc, char** argv)
{
    dos::Boot(argc, argv);
    ui::TApplication application("ROOMGAGE");
    space_check::Troomgfrm roomgfrm;
    application.CreateForm(roomgfrm);
    application.Run();
}
