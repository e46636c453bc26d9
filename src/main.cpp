/*
 * Settles the standard descriptors before anything uses them, then either exits with the command
 * line's code or runs the program.
 */
#include <cstdio>

#include "app/command_line.h"
#include "app/program.h"
#include "files/standard_descriptors.h"

int main(int argc, char** argv) {
    OpenClosedStandardDescriptors();
    StartRequest request = ReadCommandLine(argc, argv, stdout, stderr);
    if (!request.Start) {
        return static_cast<int>(request.Exit);
    }
    return RunProgram(request.DocumentName);
}
