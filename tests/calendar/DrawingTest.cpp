// The month grid: cell texts, the look of every kind of cell, and that the
// painted pixels follow the looks.
#include "CalendarFixture.h"

#include <QDir>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>

#include <functional>

using platform::ResolveColor;

namespace {

// Colours as the tests name them.
const TCalendarColors kBack = TCalendarColors::DefaultBackground();
const TCalendarColors kText = TCalendarColors::DefaultText();

} // namespace

// Adds to the shared calendar fixture the two steps these tests repeat: from a day number to the
// look of its cell, and from a painted pixel or a colour constant to a QColor that can be
// compared.
class DrawingTest : public CalendarTest {
protected:
    // The result is a copy made at the time of the call. After a change of options, marks or style
    // a test has to ask again, as the frame selection test does.
    TCellLook LookOfDay(int day) {
        int col = 0, row = 0;
        CellOfDay(day, col, row);
        return cal->CellLook(col, row);
    }
    QColor Pixel(const QImage& image, QPoint p) { return image.pixelColor(p); }
    // Constants such as clWindow stand for a palette entry, not a fixed colour, so they are
    // resolved with the calendar's own palette before they are compared with pixels.
    QColor Resolved(TColor c) { return ResolveColor(c, cal->palette()); }
};

TEST_F(DrawingTest, HeaderRowNamesTheWeekdaysFromTheWeekStart) {
    Make(Date(2009, 3, 10));
    // Row 0 holds the weekday names and the days begin in row 1. The week starts on Sunday here
    // because no test step has changed it yet.
    EXPECT_EQ(cal->GetCellText(0, 0).toStdString(), "sön");
    EXPECT_EQ(cal->GetCellText(6, 0).toStdString(), "lör");
    cal->SetStartOfWeek(dowMonday);
    EXPECT_EQ(cal->GetCellText(0, 0).toStdString(), "mån");
    EXPECT_EQ(cal->GetCellText(6, 0).toStdString(), "sön");
    // The last column is now the weekend column, its header in the weekend text colour.
    EXPECT_EQ(cal->CellLook(6, 0).TextColor, kText.Weekend());
    // Column 5 is Saturday now. It keeps the ordinary header colour because SaturdayAsSunday has
    // not been set.
    EXPECT_EQ(cal->CellLook(5, 0).TextColor, kText.Headers());
    EXPECT_TRUE(cal->CellLook(0, 0).Bold);
    EXPECT_EQ(cal->CellLook(0, 0).Button, TCellButton::Raised);
}

TEST_F(DrawingTest, DayCellsHoldTheMonthAndBlanksAround) {
    Make(Date(2009, 3, 10)); // March 2009 starts on a Sunday
    cal->SetStartOfWeek(dowMonday);
    EXPECT_EQ(cal->GetCellText(5, 1).toStdString(), "");
    EXPECT_EQ(cal->GetCellText(6, 1).toStdString(), "1");
    EXPECT_EQ(cal->GetCellText(0, 2).toStdString(), "2");
    // With day 1 in column 6 of row 1, day 31 lies 6 + 30 = 36 cells after the row's start: five
    // full rows and one cell more, so row 6, column 1.
    EXPECT_EQ(cal->GetCellText(1, 6).toStdString(), "31");
    EXPECT_EQ(cal->GetCellText(2, 6).toStdString(), "");
}

// CellOfDay and DayOfCell agree with each other, with the texts of the cells and
// with where the selection goes for a day, whatever weekday the month starts on.
TEST_F(DrawingTest, EveryDaySitsInItsCellBothWays) {
    struct Case {
        int y, m;
        TDayOfWeek start;
    } cases[] = {
        {2009, 2, dowSunday},  // 28 days from column 0: four full rows
        {2009, 3, dowMonday},  // day 1 in column 6, day 31 in row 6
        {2009, 1, dowSunday},  // day 1 on a Thursday
        {2010, 8, dowMonday},  // six rows
        {2008, 2, dowMonday},  // 29 days
    };
    for (const Case& c : cases) {
        Make(Date(c.y, c.m, 1));
        cal->SetCalendarOptions(cal->CalendarOptions() - coCalcAstroData);
        cal->SetStartOfWeek(c.start);
        // Read after the month and the week start are set, since both decide the column of day 1.
        // The static CellOfDay and DayOfCell know the month through this number alone.
        const int offset = cal->FirstDayOffset();
        const int length = NKUtils::DaysPerMonth(c.y, c.m);
        for (int day = 1; day <= length; ++day) {
            const TGridCell cell = TNKCalendar::CellOfDay(day, offset);
            EXPECT_EQ(TNKCalendar::DayOfCell(cell.Col, cell.Row, offset), day);
            EXPECT_EQ(cal->GetCellText(cell.Col, cell.Row), QString::number(day))
                << c.y << "-" << c.m << "-" << day;
            // SetDay moves the grid's selection, which is read back through Col and Row. Make has
            // already put the date on day 1, so the first pass checks the cell where the change of
            // week start left the selection.
            cal->SetDay(day);
            // The extra parentheses keep the macro from taking the comma inside the braces as the
            // end of its first argument.
            EXPECT_EQ((TGridCell{cal->Col(), cal->Row()}), cell) << c.y << "-" << c.m << "-" << day;
        }
        for (int row = 1; row <= 6; ++row)
            for (int col = 0; col < 7; ++col) {
                // DayOfCell is not told how long the month is, so cells past the end give numbers
                // above the length. In February 2009 with weeks from Sunday, column 0 of row 5
                // gives 29, and the text must be empty there.
                const int day = TNKCalendar::DayOfCell(col, row, offset);
                if (day < 1 || day > length) {
                    EXPECT_TRUE(cal->GetCellText(col, row).isEmpty()) << col << "," << row;
                }
            }
    }
}

TEST_F(DrawingTest, FebruaryOfFourWeeksLeavesTwoBlankRowsInTheStandardFill) {
    Make(Date(2009, 2, 10)); // 1 February 2009 is a Sunday
    // The offset is 1, not 0, when day 1 stands in column 0.
    EXPECT_EQ(cal->FirstDayOffset(), 1);
    EXPECT_EQ(cal->GetCellText(0, 1).toStdString(), "1");
    EXPECT_EQ(cal->GetCellText(6, 4).toStdString(), "28");
    // 28 days from column 0 end in the last column of row 4. The two rows left over have no text
    // but still get the standard fill, so they do not show as holes in the grid.
    for (int row = 5; row <= 6; ++row)
        for (int col = 0; col < 7; ++col) {
            const TCellLook look = cal->CellLook(col, row);
            EXPECT_TRUE(look.Text.isEmpty());
            EXPECT_TRUE(look.Filled);
            EXPECT_EQ(look.Fill, kBack.Standard());
        }
}

// The colour rules of the colour grid, highest first: filled selection, mark,
// legal holiday, today, weekend, ordinary.
TEST_F(DrawingTest, ColourGridPriorities) {
    Make(Date(2008, 12, 10)); // today
    TCalendarColors back = kBack;
    back.SetHoliday(clYellow); // distinct fills so that every rule shows
    back.SetToday(clSilver);
    back.SetWeekend(clOlive);
    cal->SetBackgroundColors(back);
    cal->SetGermanState(gsBayern);
    cal->SetMark(14, true); // a Sunday
    cal->SetMark(25, true); // Christmas
    cal->SetMark(15, true);
    // Without coFrameSelection the selection fills its cell and so takes part in the order of
    // fills. With the option it would be a frame around the day's own colours.
    cal->SetCalendarOptions(cal->CalendarOptions() - coFrameSelection);
    // This also takes the selection off the 10th, which would otherwise show as selected instead
    // of as today.
    cal->SetDay(15); // selected and marked

    struct Case {
        int day;
        TColor fill, text;
        // Bold does not follow the fill that wins. The 25th is drawn in the mark's colours yet
        // stays bold as a holiday, while the 14th, marked on a plain Sunday, is not bold.
        bool bold;
        const char* what;
    } cases[] = {
        {15, kBack.Selected(), kText.Selected(), false, "selected wins over its mark"},
        {25, clAqua, kText.Marked(), true, "mark wins over the holiday, which stays bold"},
        {14, clAqua, kText.Marked(), false, "mark wins over the weekend"},
        {26, clYellow, kText.Holiday(), true, "holiday"},
        {10, clSilver, kText.Today(), true, "today"},
        {21, clOlive, kText.Weekend(), false, "weekend (a Sunday)"},
        {24, kBack.Standard(), kText.Standard(), false, "a special day is not shown"},
        {9, kBack.Standard(), kText.Standard(), false, "ordinary"},
    };
    for (const Case& c : cases) {
        const TCellLook look = LookOfDay(c.day);
        EXPECT_EQ(look.Fill, c.fill) << c.what;
        EXPECT_EQ(look.TextColor, c.text) << c.what;
        EXPECT_EQ(look.Bold, c.bold) << c.what;
        EXPECT_TRUE(look.Filled) << c.what;
        EXPECT_FALSE(look.Frame) << c.what;
        EXPECT_EQ(look.Button, TCellButton::None) << c.what;
    }
    // The look carries the code of the day even when nothing is coloured for it. Special days have
    // negative codes and legal holidays positive ones.
    EXPECT_EQ(LookOfDay(24).HolidayCode, -20);
}

TEST_F(DrawingTest, FrameSelectionShowsTheDaysOwnColoursInside) {
    Make(Date(2009, 1, 10));
    cal->SetMark(15, true);
    cal->SetDay(15);
    TCellLook look = LookOfDay(15);
    EXPECT_TRUE(look.Frame);
    EXPECT_EQ(look.FrameColor, kBack.Selected());
    EXPECT_EQ(look.Fill, kBack.Marked());
    EXPECT_EQ(look.TextColor, kText.Marked());
    cal->SetCalendarOptions(cal->CalendarOptions() - coShowMarks);
    // With the marks hidden the 15th, a Thursday and no holiday, falls back to the standard fill,
    // while the selection frame stays.
    look = LookOfDay(15);
    EXPECT_TRUE(look.Frame);
    EXPECT_EQ(look.Fill, kBack.Standard());
    EXPECT_TRUE(cal->Marks(15)); // hidden, not cleared
}

TEST_F(DrawingTest, SaturdayAsSundayColoursTheSaturdayColumn) {
    Make(Date(2009, 1, 10)); // columns Sunday .. Saturday
    cal->SetDay(5);
    // The 10th is a Saturday too, but it is today and selected, so its colours would say nothing
    // about the weekend rule.
    EXPECT_EQ(LookOfDay(3).TextColor, kText.Standard()); // a Saturday
    EXPECT_EQ(cal->CellLook(6, 0).TextColor, kText.Headers());
    cal->SetSaturdayAsSunday(true);
    EXPECT_EQ(LookOfDay(3).TextColor, kText.Weekend());
    EXPECT_EQ(cal->CellLook(6, 0).TextColor, kText.Weekend());
}

TEST_F(DrawingTest, ButtonStyleShowsNoMarksAndPushesTheSelectedDay) {
    Make(Date(2009, 1, 10));
    cal->SetDrawStyle(cdsButtons);
    // The button style switches the grid's default drawing off, and going back to the colour grid
    // at the end of the test must switch it on again.
    EXPECT_FALSE(cal->DefaultDrawing());
    cal->SetMark(20, true);
    cal->SetDay(12);
    const TCellLook selected = LookOfDay(12);
    EXPECT_EQ(selected.Button, TCellButton::Pushed);
    EXPECT_TRUE(selected.ButtonOutline);
    EXPECT_EQ(selected.FrameColor, kBack.Selected());
    EXPECT_FALSE(selected.Filled);
    // The 20th is a Tuesday with a mark, yet it looks like any raised button in the header
    // colours.
    const TCellLook marked = LookOfDay(20);
    EXPECT_EQ(marked.Button, TCellButton::Raised);
    EXPECT_EQ(marked.Fill, kBack.Headers());
    EXPECT_EQ(marked.TextColor, kText.Headers());
    EXPECT_TRUE(LookOfDay(10).Bold); // today
    EXPECT_FALSE(LookOfDay(11).Bold);
    EXPECT_EQ(LookOfDay(11).TextColor, kText.Weekend()); // a Sunday
    EXPECT_TRUE(LookOfDay(1).Bold);                      // Neujahr
    cal->SetDrawStyle(cdsColorGrid);
    EXPECT_TRUE(cal->DefaultDrawing());
}

TEST_F(DrawingTest, MonoGridDrawsOnlyTheGridsPlainCells) {
    Make(Date(2009, 1, 10));
    cal->SetDrawStyle(cdsMonoGrid);
    // The 10th is both today and the selected day, so this shows that today's bold text is dropped
    // and the grid's own highlight remains.
    const TCellLook today = LookOfDay(10);
    EXPECT_FALSE(today.Bold);
    EXPECT_FALSE(today.Filled);
    EXPECT_EQ(today.TextColor, clHighlightText); // the grid's selected cell
    EXPECT_EQ(LookOfDay(1).TextColor, clWindowText);
    EXPECT_FALSE(LookOfDay(1).Bold);
}

TEST_F(DrawingTest, SizeRuleGivesSevenColumnsAndRows) {
    Make(Date(2009, 1, 10));
    // Six pixels go to the lines between seven cells and the division rounds down: (192 - 6) / 7
    // gives 26, and (115 - 6) / 7 gives 15.
    EXPECT_EQ(cal->DefaultColWidth(), (192 - 6) / 7);
    EXPECT_EQ(cal->DefaultRowHeight(), (115 - 6) / 7);
    cal->resize(265, 129);
    // Qt holds back the resize event of a widget that is not shown, so the test delivers it by
    // hand. The new sizes are (265 - 6) / 7 = 37 and (129 - 6) / 7 = 17, rounded down from 17.57.
    QResizeEvent e(QSize(265, 129), QSize(192, 115));
    QCoreApplication::sendEvent(cal.get(), &e);
    EXPECT_EQ(cal->DefaultColWidth(), 37);
    EXPECT_EQ(cal->DefaultRowHeight(), 17);
}

TEST_F(DrawingTest, GridLinesOptionLeavesTheHeaderLine) {
    Make(Date(2009, 1, 10));
    cal->SetCalendarOptions(cal->CalendarOptions() - coGridLines);
    EXPECT_FALSE(cal->Options().Contains(platform::goVertLine));
    EXPECT_FALSE(cal->Options().Contains(platform::goHorzLine));
    EXPECT_TRUE(cal->Options().Contains(platform::goFixedHorzLine));
    cal->SetDrawStyle(cdsMonoGrid); // header cells as plain cells, not buttons over the line
    const QImage image = cal->grab().toImage();
    const QRect header = cal->CellRect(2, 0), day = cal->CellRect(2, 2);
    // QRect::bottom() is the last pixel row inside the cell, so one more is the row where the grid
    // line runs.
    EXPECT_EQ(Pixel(image, QPoint(header.center().x(), header.bottom() + 1)), Resolved(clBlack));
    EXPECT_EQ(Pixel(image, QPoint(day.center().x(), day.bottom() + 1)), Resolved(clWindow));
    cal->SetCalendarOptions(cal->CalendarOptions() + coGridLines);
    const QImage lined = cal->grab().toImage();
    EXPECT_EQ(Pixel(lined, QPoint(day.center().x(), day.bottom() + 1)), Resolved(clSilver));
}

TEST_F(DrawingTest, PaintingFollowsTheLooks) {
    Make(Date(2008, 12, 10));
    cal->resize(265, 129);
    TCalendarColors back = kBack;
    back.SetMarked(clLime);
    cal->SetBackgroundColors(back);
    cal->SetGermanState(gsBayern);
    cal->SetMark(3, true);
    cal->SetDay(17);
    // Grabbing a hidden widget first delivers its pending resize, so the cell rectangles read
    // below belong to the new size.
    const QImage image = cal->grab().toImage();
    for (int row = 1; row <= 6; ++row)
        for (int col = 0; col < 7; ++col) {
            const TCellLook look = cal->CellLook(col, row);
            const QRect r = cal->CellRect(col, row);
            // Inside the frame and away from the centred text.
            EXPECT_EQ(Pixel(image, r.topLeft() + QPoint(3, 3)), Resolved(look.Fill))
                << col << "," << row;
            if (look.Frame) {
                // Half way down the left edge, where a frame has to show whatever its corners look
                // like.
                EXPECT_EQ(Pixel(image, r.topLeft() + QPoint(0, r.height() / 2)),
                          Resolved(look.FrameColor));
            }
        }
    // Painting refreshed the per-day holiday codes of the shown month.
    EXPECT_EQ(cal->DayHolidays(25), 5);
    EXPECT_EQ(cal->DayHolidays(24), -20);
    EXPECT_EQ(cal->DayHolidays(3), 0);
}

// What a change paints again: the cells whose look it changed, no more, and
// the calendar then shows what a paint of the whole of it shows.
TEST_F(DrawingTest, AChangePaintsAgainTheCellsItChanged) {
    Make(Date(2008, 12, 10));
    cal->resize(265, 129);
    cal->SetMark(3, true);
    // The widget has to be really visible, since update() does nothing on a hidden one and no
    // paint event would arrive to be counted.
    cal->show();
    QApplication::processEvents();
    struct Paints : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                painted += static_cast<QPaintEvent*>(e)->region();
            // False lets the event go on to the calendar. True would swallow the paint and leave
            // the old picture on the screen.
            return false;
        }
    } paints;
    cal->installEventFilter(&paints);
    // Lets pending paints run, then copies what is on the screen. QWidget::grab() would not do
    // here: it renders the whole widget afresh and would hide a cell that was not painted again.
    const auto shown = [this] {
        QApplication::processEvents();
        return cal->screen()->grabWindow(cal->winId()).toImage();
    };
    const auto cellOf = [this](int day) {
        int col = 0, row = 0;
        CellOfDay(day, col, row);
        // A cell's drawing may go past its rectangle by this many pixels, so the region allowed
        // for one cell is widened on each side.
        constexpr int reach = TNKCalendar::kCellReach;
        return cal->CellRect(col, row).adjusted(-reach, -reach, reach, reach);
    };
    const int today = 10;
    // The cases run in order on the same calendar and build on each other: the mark on the 3rd is
    // set again before it is taken away, and the clock stays a day ahead once moved. The regions
    // are worked out here, before the first change, which holds because the month shown changes
    // only in the last case.
    const struct {
        const char* change;
        std::function<void()> make;
        QRegion painted; // at most; empty: nothing
    } cases[] = {
        {"the same mark again", [this] { cal->SetMark(3, true); }, {}},
        {"the day computed again", [this] { cal->Recalculate(TNKCalendar::Utc()); }, {}},
        {"a mark", [this] { cal->SetMark(4, true); }, QRegion(cellOf(4))},
        {"a mark taken away", [this] { cal->SetMark(3, false); }, QRegion(cellOf(3))},
        // Today, drawn apart, is the next day: its cell and the one before.
        {"the day computed again the next day", [this] {
             // A TDateTime counts in days, so adding 1 moves the clock from the 10th to the same
             // time on the 11th.
             fakes.clock->Set(fakes.clock->Now() + 1);
             cal->Recalculate(TNKCalendar::Utc());
         }, QRegion(cellOf(today + 1)) + QRegion(cellOf(today))},
        {"the day computed again on a new mark", [this] {
             cal->SetMark(5, true);
             cal->Recalculate(TNKCalendar::Utc());
         }, cal->rect()},
        {"another day", [this] { cal->SetDay(17); }, cal->rect()},
        {"another month", [this] { cal->SetMonth(2); }, cal->rect()},
    };
    for (const auto& c : cases) {
        // Flushes paints still pending from the case before, so that they are not counted for this
        // one.
        shown();
        paints.painted = QRegion();
        c.make();
        const QImage after = shown();
        // Nothing may be painted outside the allowed region. The next check adds that something
        // was painted exactly when something is allowed, because an empty region would pass this
        // one. Where the whole calendar is allowed, only that check and the comparison of pictures
        // can fail.
        EXPECT_TRUE(paints.painted.subtracted(c.painted).isEmpty()) << c.change;
        EXPECT_EQ(paints.painted.isEmpty(), c.painted.isEmpty()) << c.change;
        // Forces a full paint. If the change left a cell stale, the two pictures differ.
        cal->update();
        EXPECT_EQ(after, shown()) << c.change;
    }
    cal->removeEventFilter(&paints);
}

// Pictures of the calendar for a person to look at: the three styles, and the
// main window's configuration with a few marked days. Written to the build tree.
TEST_F(DrawingTest, WritesPicturesOfTheStyles) {
    QDir().mkpath(QStringLiteral(ORBELIN_PICTURE_DIR));
    const auto save = [](QWidget& w, const char* name) {
        const QString path = QStringLiteral(ORBELIN_PICTURE_DIR "/") + QString::fromLatin1(name);
        const QImage image = w.grab().toImage();
        // Three times the size without smoothing, so 265 x 129 becomes 795 x 387 and each pixel
        // stays a sharp block. Whether the file could be saved is the only thing checked about a
        // picture.
        EXPECT_TRUE(image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(path));
    };
    Make(Date(2008, 12, 10));
    cal->resize(265, 129);
    cal->SetGermanState(gsBayern);
    cal->SetStartOfWeek(dowMonday);
    cal->SetMark(3, true);
    cal->SetMark(4, true);
    cal->SetDay(17);
    const TCalendarDrawStyle styles[] = {cdsColorGrid, cdsMonoGrid, cdsButtons};
    // Paired with styles by index, so the two lists must keep the same order and length, and the
    // loop bound must match them.
    const char* names[] = {"calendar-colorgrid.png", "calendar-monogrid.png", "calendar-buttons.png"};
    for (int i = 0; i < 3; ++i) {
        cal->SetDrawStyle(styles[i]);
        save(*cal, names[i]);
    }

    // The main window's calendar: 265 x 129, no holidays, week from Monday,
    // lime marks in black text.
    Make(Date(2008, 12, 10));
    cal->setGeometry(406, 104, 265, 129);
    // This replaces the whole option set. As coCalcHolidays is not in it, Christmas is drawn as an
    // ordinary day.
    cal->SetCalendarOptions({coAutoDeleteMarks, coCalcAstroData, coGridLines, coFrameSelection,
                             coShowMarks, coUseCurrentDate});
    cal->SetDrawStyle(cdsColorGrid);
    cal->SetGermanState(gsNone);
    cal->SetStartOfWeek(dowMonday);
    cal->SetSaturdayAsSunday(false);
    TCalendarColors back = kBack, text = kText;
    back.SetMarked(clLime);
    text.SetMarked(clBlack);
    cal->SetBackgroundColors(back);
    cal->SetTextColors(text);
    // Each group runs from Friday to Sunday, so the picture also shows marks lying over the
    // weekend colours of the 7th and the 21st.
    for (int day : {5, 6, 7, 19, 20, 21})
        cal->SetMark(day, true);
    cal->SetDay(17);
    save(*cal, "calendar-mainwindow.png");
}
