// The program's life: start-up, the main loop and shutdown.
#pragma once

#include <string>

#include "app/app.h"

// Starts the screen and the app afresh in the current directory, and draws
// the main screen.
void StartUp(App& app);
void MainLoop(App& app);
void Shutdown(App& app);
// All three in order on an app of its own, with startDocument (a file of the
// current directory) chosen before the main loop when it is not empty;
// returns the exit code.
int RunProgram(const std::string& startDocument = std::string());
