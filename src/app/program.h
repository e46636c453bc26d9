// The program's life: start-up, the main loop and shutdown.
#pragma once

void StartUp();
void MainLoop();
void Shutdown();
// All three in order; returns the exit code.
int RunProgram();
