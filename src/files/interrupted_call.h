// The one platform service the file services call: what to do when a signal
// interrupts a call that waits. Each platform backend provides it with the
// rest of the platform seam.
#pragma once

// A file or directory call failed because a signal arrived while it
// waited. Ends the program, putting the terminal back, when the signal asked
// for that; otherwise returns, and the call is made again. Esc cannot reach
// a read that never answers, but the signals that end the program do.
void BackendAfterInterruptedCall();
