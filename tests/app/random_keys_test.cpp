// Random key sequences through the whole program: it never crashes, every
// dialog puts back what it covered, the bar always ends in a valid state, and
// Esc leads to the quit question from anywhere.
#include <gtest/gtest.h>

#include <random>

#include "app/app.h"
#include "app/main_screen.h"
#include "app/menus.h"
#include "app/program.h"
#include "support/screen_test.h"
#include "support/temp_dir.h"

namespace {

struct RandomKey {
    bool extended;
    uint8_t code;
};

const std::vector<RandomKey> Alphabet = {
    {false, KeyEsc},       {false, KeyEsc},       {false, KeyEnter},  {false, KeyEnter},
    {true, Scan::Up},      {true, Scan::Down},    {true, Scan::Left}, {true, Scan::Right},
    {true, Scan::F1},      {false, 'n'},          {false, 'y'},       {false, 'a'},
    {true, Scan::PgDn},    {true, Scan::Unknown}, {true, Scan::Home}, {true, Scan::Del},
    {false, KeyBackspace}, {true, Scan::CtrlEnd}};

class RandomKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { scratch::ChangeWorkingDirectory(dir.path); }
    // Declared after the directory, the guard puts the working directory
    // back before the directory is removed.
    scratch::Directory dir;
    scratch::WorkingDirectoryGuard back;
};

// Everything but the status line and the bar's highlight and Esc label.
bool PanelsMatch(const std::vector<Cell>& a, const std::vector<Cell>& b) {
    for (int row = 3; row <= 25; ++row) {
        if (row == 24) {
            continue;
        }
        for (int column = 1; column <= 80; ++column) {
            size_t i = static_cast<size_t>((row - 1) * 80 + column - 1);
            if (!(a[i] == b[i])) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(RandomKeysTest, ProgramSurvivesAndRestoresEverything) {
    std::mt19937 random(20261222);
    // Rounds in which the keys opened something over the panel: without
    // them the checks above would pass on a program that ignores its keys.
    int roundsThatOpenedSomething = 0;
    for (int round = 0; round < 40; ++round) {
        StartScripted();
        Scripted.recordFrames = true;
        const std::vector<Cell> baseline = Snapshot();
        const std::string barText = RowText(2);
        Scripted.afterScript = {KeyEvent{false, KeyEsc}, KeyEvent{false, 'y'}};
        for (int i = 0; i < 100; ++i) {
            const RandomKey& key = Alphabet[random() % Alphabet.size()];
            if (key.extended) {
                QueueExtended(key.code);
            } else {
                QueueKey(key.code);
            }
        }
        do {
            RunMenuBar(TestApp());
            ASSERT_LE(TestApp().bar.position, 3);
            ASSERT_FALSE(TestApp().bar.pullDownOpen);
            if (!TestApp().bar.quitRequested) {
                ASSERT_TRUE(PanelsMatch(Snapshot(), baseline)) << "round " << round;
                ASSERT_EQ(RowText(2), barText) << "round " << round;
                for (int item = 0; item < 4; ++item) {
                    uint8_t expected = item == TestApp().bar.position ? 0x3F : 0x1E;
                    ASSERT_EQ(AttrAt(2, 7 + 15 * item), expected) << "round " << round;
                }
            }
        } while (!TestApp().bar.quitRequested);
        for (const std::vector<Cell>& frame : Scripted.frames) {
            if (!PanelsMatch(frame, baseline)) {
                ++roundsThatOpenedSomething;
                break;
            }
        }
        // Esc and y alone brought the program to its end in a bounded number of keys.
        ASSERT_LT(Scripted.exhaustedReads, 200) << "round " << round;
        scratch::ChangeWorkingDirectory(dir.path);
    }
    EXPECT_GE(roundsThatOpenedSomething, 30);
}

} // namespace
