// The request to enlarge a terminal smaller than 80 x 25, at each width.
#include <gtest/gtest.h>

#include <string>

#include "screen/enlarge_request.h"

namespace {

TEST(EnlargeRequest, TheLongestWordingThatFits) {
    struct Case {
        int lines, columns;
        std::string request;
    };
    const Case cases[] = {
        {25, 79, "Please enlarge the terminal to 80 x 25 (now 79 x 25) or press Esc to quit"},
        {20, 73, "Please enlarge the terminal to 80 x 25 (now 73 x 20) or press Esc to quit"},
        {100, 74, "Please enlarge the terminal to 80 x 25 (now 74 x 100) or press Esc to quit"},
        {20, 72, "Please enlarge the terminal to 80 x 25 (now 72 x 20), Esc quits"},
        {20, 62, "Enlarge to 80 x 25 (now 62 x 20), Esc quits"},
        {9, 42, "Enlarge to 80 x 25 (now 42 x 9), Esc quits"},
        {20, 40, "Enlarge to 80 x 25, Esc quits"},
        {10, 20, "80 x 25, Esc quits"},
        {5, 12, "Esc quits"},
        {3, 8, "Esc"},
        {1, 2, "Es"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnlargeRequest(c.lines, c.columns), c.request) << c.columns << " x " << c.lines;
    }
}

// At every width the request fits on its row, and from three columns on it
// names the key that leaves.
TEST(EnlargeRequest, FitsAndNamesEscAtEveryWidth) {
    for (int columns = 1; columns < 80; ++columns) {
        for (int lines : {1, 24, 25, 120}) {
            std::string request = EnlargeRequest(lines, columns);
            EXPECT_LE(request.size(), static_cast<size_t>(columns)) << columns << " x " << lines;
            if (columns >= 3) {
                EXPECT_NE(request.find("Esc"), std::string::npos) << columns << " x " << lines;
            }
        }
    }
}

} // namespace
