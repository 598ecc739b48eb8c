// Minimising and the places where the notification area follows the window.
//
// Until the window has a notification-area icon, minimising keeps its task-bar
// entry and minimises it normally, so the program can always be reached.
#include "app/orbelin333Unit.h"

void TForm1::Button2Click() {
    minimizedToTray = 1;
    showMinimized();
}

void TForm1::ShowPhaseInTray(int slot) { trayIconSlot = slot; }

void TForm1::KeepHiddenInTray() {}

void TForm1::TimerstartaomTimer() {}
