// The program's life: start-up, the main loop and shutdown.
#pragma once

#include <string>

void StartUp();
void MainLoop();
void Shutdown();
// All three in order, with startDocument (a file of the current directory)
// chosen before the main loop when it is not empty; returns the exit code.
int RunProgram(const std::string& startDocument = std::string());
