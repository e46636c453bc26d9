#include "app/state.h"

#include "screen/console.h"
#include "screen/directory.h"

ProgramStateRecord ProgramState;
ColorSchemeRecord ColorScheme;
bool MonoDisplay = false;

namespace {
constexpr ColorSchemeRecord ColourSet{0x1F, 0x1E, 0x40, 0x4F, 0x30, 0x3F, 0x1E,
                                      0x3F, 0x1F, 0x1B, 0x71, 0x17, 0x30, 0x3F};
constexpr ColorSchemeRecord MonochromeSet{0x0F, 0x70, 0x07, 0x0F, 0x0F, 0x07, 0x70,
                                          0x0F, 0x70, 0x70, 0x07, 0x70, 0x0F, 0x07};
} // namespace

void SelectMonoDisplay(uint8_t displayType) {
    MonoDisplay = displayType == 1 || displayType == 5 || displayType == 11;
}

void ChooseColorScheme() {
    ColorScheme = MonoDisplay ? MonochromeSet : ColourSet;
}

void SplitPath(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t restStart = slash == std::string::npos ? 0 : slash + 1;
    ProgramState.PathDir = path.substr(0, restStart);
    std::string rest = path.substr(restStart);
    size_t dot = rest.find('.');
    ProgramState.PathName = rest.substr(0, dot);
    ProgramState.PathExt = dot == std::string::npos ? std::string() : rest.substr(dot);
}

void RefreshDirectory() {
    ProgramState.CurrentDir = CurrentDirectoryPath();
    if (ProgramState.CurrentDir.empty() || ProgramState.CurrentDir.back() != '/') {
        ProgramState.CurrentDir += '/';
    }
    SplitPath(ProgramState.CurrentDir);
    ProgramState.DriveSpec.clear();
    ProgramState.PathName = "*.";
    ProgramState.PathExt = "*";
    ProgramState.FileMask = ProgramState.PathName + ProgramState.PathExt;
    ProgramState.FileSpec = ProgramState.CurrentDir + ProgramState.FileMask;
}

void ResetProgramState() {
    CloseTextFile(ProgramState.SampleFile);
    ProgramState = ProgramStateRecord{};
    ConsoleAttr = 15;
}
