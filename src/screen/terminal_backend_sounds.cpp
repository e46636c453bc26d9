#include <cstdlib>
#include <ctime>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "screen/terminal_backend.h"
#include "screen/terminal_sounds.h"

namespace {

struct Sounds {
    int fd = -1;
    bool consoleTone = false;
    bool bellRequested = false;
    bool toneRequested = false;
    // The visual bell in two halves, from terminfo's flash with its delay
    // taken out: what puts it on, how long it stays, what takes it off.
    std::string flashOn, flashOff;
    long flashMilliseconds = 0;
    bool flashShown = false;
    timespec flashEnds{};
};

Sounds sounds;

// Padding is "$<", a number of milliseconds with an optional fraction and
// the flags "*" and "/", then ">".
bool ReadPadding(const std::string& text, size_t& pos, long& milliseconds) {
    if (text.compare(pos, 2, "$<") != 0) {
        return false;
    }
    size_t end = text.find('>', pos + 2);
    if (end == std::string::npos) {
        return false;
    }
    milliseconds += std::strtol(text.c_str() + pos + 2, nullptr, 10);
    pos = end + 1;
    return true;
}

void SplitFlash(const std::string& flash) {
    std::string* piece = &sounds.flashOn;
    for (size_t pos = 0; pos < flash.size();) {
        if (ReadPadding(flash, pos, sounds.flashMilliseconds)) {
            piece = &sounds.flashOff;
            continue;
        }
        *piece += flash[pos++];
    }
}

void Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t put = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (put <= 0) {
            return;
        }
        done += static_cast<size_t>(put);
    }
}

timespec Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now;
}

long MillisecondsBetween(const timespec& from, const timespec& to) {
    return (to.tv_sec - from.tv_sec) * 1000L + (to.tv_nsec - from.tv_nsec) / 1'000'000L;
}

// On a virtual console the tone itself (the console's tone request changes
// none of its settings and does not wait); elsewhere the visual bell, so
// that it differs from the audible bell of the message boxes.
void GiveTone() {
    constexpr int Hertz = 175, Milliseconds = 65, TimerClock = 1193180;
    if (sounds.consoleTone &&
        ioctl(sounds.fd, KDMKTONE, (Milliseconds << 16) | (TimerClock / Hertz)) == 0) {
        return;
    }
    if (sounds.flashShown) {
        return; // still on from a moment ago: the same signal
    }
    if (sounds.flashOn.empty()) {
        beep();
        return;
    }
    // Everything curses had to send is out by now (doupdate flushes).
    Write(sounds.flashOn);
    if (sounds.flashOff.empty()) {
        return;
    }
    sounds.flashShown = true;
    sounds.flashEnds = Now();
    sounds.flashEnds.tv_sec += sounds.flashMilliseconds / 1000;
    sounds.flashEnds.tv_nsec += (sounds.flashMilliseconds % 1000) * 1'000'000L;
    if (sounds.flashEnds.tv_nsec >= 1'000'000'000L) {
        sounds.flashEnds.tv_sec += 1;
        sounds.flashEnds.tv_nsec -= 1'000'000'000L;
    }
}

} // namespace

void SetUpSounds(int fd) {
    sounds.fd = fd;
    char keyboardType = 0;
    sounds.consoleTone = ioctl(fd, KDGKBTYPE, &keyboardType) == 0;
    const char* flash = tigetstr("flash");
    if (flash != nullptr && flash != reinterpret_cast<const char*>(-1)) {
        SplitFlash(flash);
    }
}

void RequestBell() {
    sounds.bellRequested = true;
}

void RequestTone() {
    sounds.toneRequested = true;
}

void GiveRequestedSounds() {
    if (sounds.bellRequested) {
        beep();
    }
    if (sounds.toneRequested) {
        GiveTone();
    }
    sounds.bellRequested = sounds.toneRequested = false;
}

int MillisecondsUntilFlashEnds() {
    if (!sounds.flashShown) {
        return -1;
    }
    long left = MillisecondsBetween(Now(), sounds.flashEnds);
    return left < 0 ? 0 : static_cast<int>(left + 1);
}

void EndFlashIfDue(bool now) {
    if (sounds.flashShown && (now || MillisecondsBetween(Now(), sounds.flashEnds) <= 0)) {
        Write(sounds.flashOff);
        sounds.flashShown = false;
    }
}

std::string FlashEndBytes() {
    return sounds.flashOff;
}
