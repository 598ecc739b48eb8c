// The calendar as a screen reader reads it: a table of day cells under
// weekday headers, each cell named by its date and what it shows. (The event
// that names the new cell when the selection moves is heard on the
// accessibility bus, by tests/app/atspi_check.py.)
#include "CalendarFixture.h"

#include "calendar/CalendarAccessible.h"

#include <QAccessible>
#include <QApplication>

namespace {

class CalendarAccessibilityTest : public CalendarTest {
protected:
    QAccessibleInterface* Table() {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(cal.get());
        EXPECT_NE(table, nullptr);
        return table;
    }
    QAccessibleInterface* CellOf(int day) {
        int col = 0, row = 0;
        CellOfDay(day, col, row);
        return Table()->tableInterface()->cellAt(row - 1, col);
    }
};

TEST_F(CalendarAccessibilityTest, IsATableOfSixWeeksUnderWeekdayHeaders) {
    Make(Date(2026, 12, 10));
    cal->SetStartOfWeek(dowMonday);
    QAccessibleInterface* table = Table();
    ASSERT_EQ(table->role(), QAccessible::Table);
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->columnCount(), 7);
    EXPECT_EQ(table->childCount(), 49);
    const QStringList weekdays{"måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag", "söndag"};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid->columnDescription(c), weekdays[c]);
        QAccessibleInterface* cell = grid->cellAt(0, c);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        ASSERT_NE(cell->tableCellInterface(), nullptr);
        const auto headers = cell->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1);
        EXPECT_EQ(headers[0]->text(QAccessible::Name), weekdays[c]);
        EXPECT_EQ(headers[0]->role(), QAccessible::ColumnHeader);
    }
    // 1 December 2026 is a Tuesday: the first row begins with a blank Monday.
    EXPECT_EQ(grid->cellAt(0, 0)->text(QAccessible::Name), QString());
    EXPECT_FALSE(grid->cellAt(0, 0)->state().focusable);
    EXPECT_EQ(grid->cellAt(0, 1)->text(QAccessible::Name), "1 december 2026");
    // The index the table gives a cell is the cell's child index.
    QAccessibleInterface* first = grid->cellAt(0, 1);
    EXPECT_EQ(table->child(table->indexOfChild(first)), first);
    EXPECT_EQ(table->indexOfChild(first), 1);
    EXPECT_EQ(first->parent(), table);
    // Sunday first, the headers follow.
    cal->SetStartOfWeek(dowSunday);
    EXPECT_EQ(grid->columnDescription(0), "söndag");
}

TEST_F(CalendarAccessibilityTest, DayCellNamesSayTheDateAndWhatTheCellShows) {
    Make(Date(2026, 12, 10)); // today is the 10th
    cal->SetMark(25, true);
    cal->SetMark(14, true);
    NKAccessible::SetDayNotes(*cal, {[](int day) {
                                         return day == 24 ? QStringList{"fullmåne"} : QStringList{};
                                     },
                                     "bra fiskedag"});
    const struct {
        int day;
        const char* name;
    } cases[] = {
        {10, "10 december 2026, i dag"},
        {11, "11 december 2026"},
        {14, "14 december 2026, bra fiskedag"},
        {24, "24 december 2026, fullmåne"},
        {25, "25 december 2026, bra fiskedag, helgdag: 1. Weihnachtstag"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellOf(c.day)->text(QAccessible::Name), QString::fromUtf8(c.name)) << c.day;

    // Without the owner's meaning a mark is a mark; hidden marks are not named.
    NKAccessible::SetDayNotes(*cal, {});
    EXPECT_EQ(CellOf(14)->text(QAccessible::Name), "14 december 2026, markerad");
    cal->SetCalendarOptions(cal->CalendarOptions() - coShowMarks);
    EXPECT_EQ(CellOf(14)->text(QAccessible::Name), "14 december 2026");
}

TEST_F(CalendarAccessibilityTest, TheSelectedDayIsTheSelectedAndFocusedCell) {
    Make(Date(2026, 12, 10));
    cal->show();
    QApplication::setActiveWindow(cal.get());
    cal->setFocus();
    QCoreApplication::processEvents();
    QAccessibleInterface* table = Table();
    EXPECT_EQ(table->tableInterface()->selectedCellCount(), 1);
    QAccessibleInterface* selected = CellOf(10);
    EXPECT_TRUE(selected->state().selected);
    EXPECT_FALSE(CellOf(11)->state().selected);
    if (cal->hasFocus()) {
        EXPECT_TRUE(selected->state().focused);
        EXPECT_EQ(table->focusChild(), selected);
    }
}

} // namespace
