/*
 * Runs the program by handing the single application object and the command-line arguments to
 * RunApplication.
 */
#include "velmora_app.h"

namespace {
Cvelmora220315App theApp;
}

int main(int argc, char** argv) { return RunApplication(theApp, argc, argv); }
