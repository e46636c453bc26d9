// The three standard descriptors, whatever the program was started with.
#pragma once

// Opens /dev/null on each of standard input, output and error that is
// closed, so that no descriptor the program makes later takes its number
// and gets read as keys or written as the screen. Call first in main.
void OpenClosedStandardDescriptors();
