// Mouse, arrow keys and marks.
#include "CalendarFixture.h"

using Events = std::vector<std::string>;

class NavigationTest : public CalendarTest {
protected:
    // The cell comes from the month on show, so call this after Make or any change of month; the
    // press then lands on the day wherever that month puts it.
    void PressDay(int day) {
        int col = 0, row = 0;
        CellOfDay(day, col, row);
        Press(col, row);
    }
};

// Click carries 10 March, the day still selected when it fires; only Change carries the day
// pressed.
TEST_F(NavigationTest, ClickFiresOnClickBeforeTheDayChanges) {
    Make(Date(2009, 3, 10));
    PressDay(20);
    EXPECT_EQ(events, (Events{"Click 2009-03-10", "BeforeChange", "Recalculate(0)", "Change 2009-03-20"}));
    EXPECT_EQ(cal->Day(), 20);
}

TEST_F(NavigationTest, ClickOnTheSelectedDayFiresOnlyOnClickAndBeforeChange) {
    Make(Date(2009, 3, 10));
    PressDay(10);
    EXPECT_EQ(events, (Events{"Click 2009-03-10", "BeforeChange"}));
}

TEST_F(NavigationTest, BlankAndHeaderCellsAreNeverSelected) {
    // 1 February 2009 is a Sunday in column 0, so row 5 is blank, row 0 is the header, and day 10
    // lies in row 2.
    Make(Date(2009, 2, 10)); // February 2009 fills rows 1..4 exactly
    Press(3, 5);
    Press(3, 0);
    EXPECT_EQ(cal->Day(), 10);
    EXPECT_EQ(cal->Row(), 2);
    // The search is pinned to position 0, so a BeforeChange entry does not count as a Change.
    for (const std::string& e : events)
        EXPECT_EQ(e.rfind("Change", 0), std::string::npos) << e;
}

TEST_F(NavigationTest, ReadOnlyRefusesTheUserButNotTheProgram) {
    Make(Date(2009, 3, 10));
    cal->SetCalendarOptions(cal->CalendarOptions() + coReadOnly);
    PressDay(20);
    for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        Key(key);
    EXPECT_EQ(cal->Day(), 10);
    // Also across the row and month edges.
    cal->SetDay(1);
    Key(Qt::Key_Left);
    cal->SetDay(31);
    Key(Qt::Key_Right);
    // One check covers both keys: had Left reached February, SetDay(31) could not have given 31
    // March, and had Right worked, the date would be in April.
    EXPECT_EQ(Ymd(cal->SelectedDate()), "2009-03-31");
    cal->SetDay(15);
    int col = 0, row = 0;
    CellOfDay(15, col, row);
    EXPECT_EQ(cal->Col(), col);
    EXPECT_EQ(cal->Row(), row);
}

TEST_F(NavigationTest, ArrowKeysAcrossRowAndMonthEdges) {
    struct Case {
        int y, m, d;
        int key;
        const char* expected;
        const char* what;
    } cases[] = {
        {2009, 3, 1, Qt::Key_Left, "2009-02-28", "Left on day 1"},
        {2009, 2, 28, Qt::Key_Right, "2009-03-01", "Right on the last day"},
        {2009, 3, 14, Qt::Key_Right, "2009-03-15", "Right from column 6 to the next row"},
        {2009, 3, 15, Qt::Key_Left, "2009-03-14", "Left from column 0 to the row above"},
        {2009, 3, 5, Qt::Key_Up, "2009-02-28", "Up in the first row: last day before"},
        {2009, 5, 31, Qt::Key_Down, "2009-06-01", "Down in row 6: first day after"},
        {2009, 3, 12, Qt::Key_Up, "2009-03-05", "Up inside the month"},
        {2009, 3, 12, Qt::Key_Down, "2009-03-19", "Down inside the month"},
        {2009, 3, 12, Qt::Key_Right, "2009-03-13", "Right inside the row"},
        {2009, 3, 28, Qt::Key_Down, "2009-03-28", "Down onto a blank cell"},
        {2008, 12, 31, Qt::Key_Right, "2009-01-01", "Right into the next year"},
    };
    // 28 March 2009 lies in column 6 of row 4; the cell below would be day 35, so Down leaves the
    // selection alone. The grid's current cell must follow the date in each case, also after a
    // change of month.
    for (const Case& c : cases) {
        Make(Date(c.y, c.m, c.d)); // weeks from Sunday: 1 March 2009 in column 0
        Key(c.key);
        EXPECT_EQ(Ymd(cal->SelectedDate()), c.expected) << c.what;
        int col = 0, row = 0;
        CellOfDay(cal->Day(), col, row);
        EXPECT_EQ(cal->Col(), col) << c.what;
        EXPECT_EQ(cal->Row(), row) << c.what;
    }
}

TEST_F(NavigationTest, RightOnTheLastDayChangesTheDateTwice) {
    Make(Date(2009, 1, 31));
    Key(Qt::Key_Right);
    std::vector<std::string> changes;
    for (const std::string& e : events)
        if (e.rfind("Change", 0) == 0)
            changes.push_back(e);
    // The day drops to 1 while January is still on show and the month moves on afterwards, so 31
    // February never arises, but a handler of the change sees 1 January in between.
    EXPECT_EQ(changes, (Events{"Change 2009-01-01", "Change 2009-02-01"}));
}

TEST_F(NavigationTest, KeyClearedByTheCalendarIsNotMovedAgainByTheGrid) {
    Make(Date(2009, 3, 14)); // column 6 of row 2
    int key = Qt::Key_Right;
    // Called directly because the key is passed by reference and its value afterwards matters:
    // left uncleared, the grid's own move would go one cell further, to day 16 in column 1.
    cal->KeyDown(key, Qt::NoModifier);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(cal->Day(), 15);
    EXPECT_EQ(cal->Col(), 0);
    EXPECT_EQ(cal->Row(), 3);
}

TEST_F(NavigationTest, MarksStayWithTheDayNumberUnlessAutoDeleted) {
    Make(Date(2009, 1, 10));
    cal->SetCalendarOptions(cal->CalendarOptions() - coAutoDeleteMarks);
    cal->SetMark(15, true);
    cal->SetMonth(2);
    EXPECT_TRUE(cal->Marks(15));
    int col = 0, row = 0;
    // Looked up after the change of month, since day 15 sits in column 4 in January but in column
    // 0 in February.
    CellOfDay(15, col, row);
    EXPECT_EQ(cal->CellLook(col, row).Fill, cal->BackgroundColors().Marked());

    cal->SetCalendarOptions(cal->CalendarOptions() + coAutoDeleteMarks);
    cal->SetMonth(3);
    EXPECT_FALSE(cal->Marks(15));
}

TEST_F(NavigationTest, SetMarkFiresNothingAndIgnoresDaysOutsideTheMonthTable) {
    Make(Date(2009, 1, 10));
    cal->SetMark(10, true);
    cal->SetMark(0, true);
    cal->SetMark(32, true);
    cal->SetMark(-7, true);
    // Checked before the marks are read, so it covers the valid day and the three outside 1 to 31
    // alike.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(cal->Marks(10));
    EXPECT_FALSE(cal->Marks(0));
    EXPECT_FALSE(cal->Marks(32));
    cal->SetMark(10, false);
    EXPECT_FALSE(cal->Marks(10));
}
