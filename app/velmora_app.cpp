#include "velmora_app.h"

#include "start_window.h"

bool Cvelmora220315App::InitInstance() {
    Cvelmora220315Dlg startWindow;
    startWindow.DoModal();
    return false;  // the program ends once the start window's loop has returned
}
