/*
 * Plays the keyboard and display from one shared global, Scripted. Queued keys are never removed:
 * blocking reads, polls and flushes all move the same index forward, so a key is delivered or
 * discarded once and in queue order. Drawing and sound calls only leave counts and records to
 * inspect afterwards.
 */
#include "screen/scripted_backend.h"

#include <cstdio>
#include <cstdlib>

ScriptedState Scripted;

void ResetScripted(bool colour) {
    Scripted = ScriptedState{};
    Scripted.colour = colour;
}

void QueueKey(uint8_t code) {
    Scripted.keys.push_back({KeyEvent{false, code}, false});
}
void QueueExtended(uint8_t scanCode) {
    Scripted.keys.push_back({KeyEvent{true, scanCode}, false});
}
void QueueTypeAhead(uint8_t code) {
    Scripted.keys.push_back({KeyEvent{false, code}, true});
}
void QueueTypeAheadExtended(uint8_t scanCode) {
    Scripted.keys.push_back({KeyEvent{true, scanCode}, true});
}
void QueueText(const std::string& text) {
    for (unsigned char ch : text) {
        QueueKey(ch);
    }
}
size_t KeysLeft() {
    // Reads, polls and flushes advance next only while it is below the size, so they cannot make
    // this subtraction wrap.
    return Scripted.keys.size() - Scripted.next;
}

int CountSounds(Sound sound) {
    int count = 0;
    for (Sound s : Scripted.sounds) {
        count += s == sound ? 1 : 0;
    }
    return count;
}

void BackendInit() {}
BackendDisplayInfo BackendDetectDisplay() {
    return BackendDisplayInfo{Scripted.colour};
}
void BackendPresent(const TextScreenRecord&) {
    ++Scripted.presents;
}

KeyEvent BackendWaitKey(const TextScreenRecord& model) {
    ++Scripted.presents;
    if (Scripted.recordFrames) {
        Scripted.frames.emplace_back(model.Cells, model.Cells + ScreenCells);
    }
    // Runs before the queue is checked, so a key queued by the hook is returned by this same read.
    if (Scripted.beforeRead != nullptr) {
        Scripted.beforeRead();
    }
    if (Scripted.next < Scripted.keys.size()) {
        return Scripted.keys[Scripted.next++].key;
    }
    // A script that ran out gets Esc, which leaves every dialog; a test that
    // keeps reading far past its script has lost its way and is stopped.
    if (++Scripted.exhaustedReads > 100000 || Scripted.afterScript.empty()) {
        std::fprintf(stderr, "scripted backend: key script exhausted\n");
        std::abort();
    }
    // The count was already raised above, so the first read past the script gets index 0; with two
    // keys in afterScript, reads 1, 2 and 3 get 0, 1 and 0.
    size_t index = static_cast<size_t>(Scripted.exhaustedReads - 1) % Scripted.afterScript.size();
    return Scripted.afterScript[index];
}

bool BackendPollKey(const TextScreenRecord&, KeyEvent& key) {
    ++Scripted.polls;
    if (Scripted.pollsBeforeKey > 0) {
        --Scripted.pollsBeforeKey;
        return false;
    }
    // Only the front key is looked at: an ordinary key there hides typed-ahead keys behind it
    // until a blocking read takes it.
    if (Scripted.next < Scripted.keys.size() && Scripted.keys[Scripted.next].typedAhead) {
        key = Scripted.keys[Scripted.next++].key;
        return true;
    }
    return false;
}

void BackendFlushKeys() {
    ++Scripted.flushes;
    while (Scripted.next < Scripted.keys.size() && Scripted.keys[Scripted.next].typedAhead) {
        ++Scripted.next;
    }
}
void BackendAfterInterruptedCall() {}
void BackendBell() {
    Scripted.sounds.push_back(Sound::Bell);
}
void BackendTone() {
    Scripted.sounds.push_back(Sound::Tone);
}
void BackendShutdown(const TextScreenRecord&, int, int) {
    Scripted.shutDown = true;
}
