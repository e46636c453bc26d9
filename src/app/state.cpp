/*
 * Closes the old file before its record is overwritten with defaults.
 */
#include "app/state.h"

#include "screen/console.h"

ProgramStateRecord ProgramState;

void ResetProgramState() {
    CloseTextFile(ProgramState.SampleFile);
    ProgramState = ProgramStateRecord{};
    ConsoleAttr = 15;
}
