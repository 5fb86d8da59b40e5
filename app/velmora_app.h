#pragma once
// The application object: runs the start window; the program ends with it.

#include "application.h"

class Cvelmora220315App : public WinApp {
public:
    bool InitInstance() override;
};
