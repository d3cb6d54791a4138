/*
 * Starts the program; the arguments go to Boot first, because creating the form already reads
 * them.
 */
#include "cleanup/zorprog.h"
#include "platform/dos/program.h"
#include "platform/ui/application.h"

int main(int argc, char** argv)
{
    dos::Boot(argc, argv);
    ui::TApplication application("QUVZOR");
    cleanup::TZorForm ZorForm;
    application.CreateForm(ZorForm);
    application.Run();
}
