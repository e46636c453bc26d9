// The table of scales every front end iterates: each row in the place of its
// scale, and the names a command line takes in and a message offers.
#include <gtest/gtest.h>

#include <string>

#include "engine/scale_table.h"
#include "lexoma/lexoma.h"

namespace {
using lexoma::Scale;

TEST(ScaleTable, EachScaleHasItsOwnRowAndName) {
    struct Case {
        Scale scale;
        const char* name;
        const char* title;
    };
    const Case cases[] = {
        {Scale::ReadingEase, "reading-ease", " Rudolf Flesh Reading Ease"},
        {Scale::HumanInterest, "human-interest", " Rudolf Flesh Human Interest"},
        {Scale::Negativity, "negativity", " Approximate Negativity"},
    };
    ASSERT_EQ(lexoma::all_scales.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(lexoma::all_scales[i], c.scale);
        EXPECT_EQ(lexoma::engine::RowOf(c.scale).scale, c.scale) << c.name;
        EXPECT_EQ(lexoma::scale_name(c.scale), c.name);
        EXPECT_EQ(lexoma::engine::RowOf(c.scale).title, c.title);
        Scale read = Scale::ReadingEase;
        EXPECT_TRUE(lexoma::scale_from_name(c.name, read)) << c.name;
        EXPECT_EQ(read, c.scale) << c.name;
    }
    Scale untouched = Scale::Negativity;
    EXPECT_FALSE(lexoma::scale_from_name("Reading-Ease", untouched));
    EXPECT_EQ(untouched, Scale::Negativity);
    EXPECT_EQ(lexoma::scale_choices(), "reading-ease, human-interest or negativity");
}

} // namespace
