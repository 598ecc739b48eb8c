// The store of the last values by exact key that the engine and the calendar
// keep their values in.
#include "astro/Recent.h"

#include <gtest/gtest.h>

namespace {

TEST(Recent, GivesAValueOnlyForItsExactKeyAndDropsTheOldestPastN) {
    TimeFunc::TRecent<double, int, 3> kept;
    EXPECT_EQ(kept.Find(1.0), nullptr);
    for (int i = 1; i <= 4; ++i)
        kept.Put(i * 0.5, i);
    EXPECT_EQ(kept.Find(0.5), nullptr); // the oldest of four went
    for (int i = 2; i <= 4; ++i) {
        ASSERT_NE(kept.Find(i * 0.5), nullptr) << i;
        EXPECT_EQ(*kept.Find(i * 0.5), i);
    }
    EXPECT_EQ(kept.Find(1.0 + 1e-15), nullptr); // near is not equal
    EXPECT_EQ(kept.Put(5.0, 7), 7);
    EXPECT_EQ(kept.Find(1.0), nullptr); // now the oldest again
    kept.Clear();
    EXPECT_EQ(kept.Find(2.0), nullptr);
}

} // namespace
