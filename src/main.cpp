#include "app/program.h"
#include "screen/standard_descriptors.h"

int main() {
    OpenClosedStandardDescriptors();
    return RunProgram();
}
