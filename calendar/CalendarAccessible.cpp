/*
 * Presents the month calendar to screen readers as a table of day cells under weekday headers, and
 * puts each cell into words. Once the factory is installed, Qt gets a table object for a calendar
 * widget, and the table makes its cells as they are asked for. When the calendar places its cells
 * anew, the table queues one announcement, which compares names and selection with those last told
 * and sends events for the differences. Names are composed from the calendar's present state on
 * every request. The factory has to be installed before Qt first asks for a calendar's interface,
 * because Qt keeps the one it gets.
 */
#include "calendar/CalendarAccessible.h"

#include "calendar/NKCal.h"
#include "platform/Platform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <array>

namespace NKAccessible {

namespace {

// Has to equal the context written out in the QT_TRANSLATE_NOOP entries below, or the lookup
// misses their translations and the Swedish text is shown.
constexpr const char* kContext = "NKAccessible";

// Sunday comes first, so index 0 is söndag; WeekdayName relies on this order.
constexpr std::array<const char*, 7> kWeekdays = {
    QT_TRANSLATE_NOOP("NKAccessible", "söndag"),  QT_TRANSLATE_NOOP("NKAccessible", "måndag"),
    QT_TRANSLATE_NOOP("NKAccessible", "tisdag"),  QT_TRANSLATE_NOOP("NKAccessible", "onsdag"),
    QT_TRANSLATE_NOOP("NKAccessible", "torsdag"), QT_TRANSLATE_NOOP("NKAccessible", "fredag"),
    QT_TRANSLATE_NOOP("NKAccessible", "lördag"),
};

constexpr std::array<const char*, 12> kMonths = {
    QT_TRANSLATE_NOOP("NKAccessible", "januari"),   QT_TRANSLATE_NOOP("NKAccessible", "februari"),
    QT_TRANSLATE_NOOP("NKAccessible", "mars"),      QT_TRANSLATE_NOOP("NKAccessible", "april"),
    QT_TRANSLATE_NOOP("NKAccessible", "maj"),       QT_TRANSLATE_NOOP("NKAccessible", "juni"),
    QT_TRANSLATE_NOOP("NKAccessible", "juli"),      QT_TRANSLATE_NOOP("NKAccessible", "augusti"),
    QT_TRANSLATE_NOOP("NKAccessible", "september"), QT_TRANSLATE_NOOP("NKAccessible", "oktober"),
    QT_TRANSLATE_NOOP("NKAccessible", "november"),  QT_TRANSLATE_NOOP("NKAccessible", "december"),
};

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// The owner's notes, kept with the calendar so that they go with it.
class TNotesHolder final : public QObject {
public:
    explicit TNotesHolder(QObject* parent) : QObject(parent) {}
    TDayNotes notes;
};

const TDayNotes* NotesOf(const TNKCalendar& calendar) {
    const auto* holder = calendar.findChild<TNotesHolder*>(QString(), Qt::FindDirectChildrenOnly);
    return holder ? &holder->notes : nullptr;
}

constexpr int kColumns = 7;
constexpr int kWeekRows = 6;
// The children: the 42 day cells a week row after another, then the 7
// headers, so that a day cell's index is row * 7 + column as the table counts.
constexpr int kDayCells = kColumns * kWeekRows;
// 42 day cells and 7 headers make 49 children, with indexes 0 to 48.
constexpr int kChildren = kDayCells + kColumns;

class TCalendarTable;

// One cell of the grid: a day cell (grid row 1..6) or a weekday header (row 0).
class TCalendarCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TCalendarCell(TCalendarTable* table, TNKCalendar* calendar, int col, int row)
        : table_(table), calendar_(calendar), col_(col), row_(row) {}

    // The guarded pointer turns null when the calendar is destroyed, so a cell that a reader still
    // holds reports itself invalid instead of reaching into a dead widget.
    bool isValid() const override { return !calendar_.isNull(); }
    // A cell has no QObject behind it; that is why the table registers each one with QAccessible
    // by its interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !calendar_)
            return {};
        return CellName(*calendar_, col_, row_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!calendar_)
            return {};
        // CellRect is in the widget's coordinates, while accessibility clients expect screen
        // coordinates; only the corner needs mapping, the size stays.
        const QRect r = calendar_->CellRect(col_, row_);
        return {calendar_->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override {
        return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!calendar_)
            return s;
        s.invisible = !calendar_->isVisible();
        // Headers and the blank cells before the 1st or after the last day stop here, so they are
        // never offered as selectable or focusable.
        if (row_ == 0 || !IsDay())
            return s;
        s.selectable = true;
        s.focusable = true;
        if (isSelected()) {
            s.selected = true;
            s.focused = calendar_->hasFocus();
            s.active = true;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // Headers refuse the table cell interface: they lie outside the table's rows, and rowIndex
        // would give -1 for them.
        return t == QAccessible::TableCellInterface && row_ > 0
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // --- as a table cell ---
    bool isSelected() const override {
        // The null test has to come first, because IsDay uses the calendar without testing it.
        return calendar_ && row_ > 0 && calendar_->Col() == col_ && calendar_->Row() == row_ &&
               IsDay();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    // Table rows leave out the header: grid row 1, the first week, is table row 0.
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    bool IsDay() const {
        // Cells outside the month yield a number below 1 or above the month's length, so the range
        // test tells days from blanks.
        const int day = TNKCalendar::DayOfCell(col_, row_, calendar_->FirstDayOffset());
        return day >= 1 && day <= calendar_->MonthLength();
    }

    TCalendarTable* table_;
    QPointer<TNKCalendar> calendar_;
    int col_, row_;
};

// Three ways of counting meet here: child indexes 0 to 48, grid rows 0 to 6 with the headers at 0,
// and table rows 0 to 5 without them. Convert through Cell, child and cellAt rather than by hand.
class TCalendarTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TCalendarTable(TNKCalendar* calendar)
        : QAccessibleWidget(calendar, QAccessible::Table), calendar_(calendar) {
        // Reported once the user's step is done: a key past a month's edge
        // moves the date twice, and a screen reader should hear the day it ends on.
        QObject::connect(calendar, &TNKCalendar::CellsPlaced, calendar, [this] {
            // One announcement already waiting covers every later placement, as it reads the
            // calendar's state only when it runs.
            if (announcePending_)
                return;
            announcePending_ = true;
            QMetaObject::invokeMethod(
                calendar_, [this] { Announce(); }, Qt::QueuedConnection);
        });
        // The starting state counts as already told, so the first announcement has something to
        // compare with.
        lastDate_ = calendar->SelectedDate();
        lastIndex_ = CurrentIndex();
        toldName_ = text(QAccessible::Name);
    }
    ~TCalendarTable() override {
        // Each cell was registered on its own, so deleting the table would not free it; it has to
        // be taken out of Qt's accessibility cache by its id.
        for (QAccessibleInterface* cell : cells_)
            if (cell)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
    }

    TNKCalendar* Calendar() const { return calendar_; }

    // The cell of grid column col, grid row row (0 the headers).
    QAccessibleInterface* Cell(int col, int row) const {
        if (col < 0 || col >= kColumns || row < 0 || row > kWeekRows)
            return nullptr;
        // Grid column 3, row 2 gives (2 - 1) * 7 + 3 = 10; the header of column 3 gives 42 + 3 =
        // 45. child() does the reverse, so change both together.
        const int index = row == 0 ? kDayCells + col : (row - 1) * kColumns + col;
        QAccessibleInterface*& cell = cells_[static_cast<std::size_t>(index)];
        // A cell is made on first request and then reused. Handing out the same pointer each time
        // matters, since indexOfChild finds a cell by comparing pointers.
        if (!cell) {
            cell = new TCalendarCell(const_cast<TCalendarTable*>(this), calendar_, col, row);
            QAccessible::registerAccessibleInterface(cell);
            // The name at creation counts as told, so TellNewNames stays silent until it really
            // changes.
            told_[static_cast<std::size_t>(index)] = cell->text(QAccessible::Name);
        }
        return cell;
    }

    // The child index of the selected day's cell, -1 when none.
    int CurrentIndex() const {
        const int row = calendar_->Row(), col = calendar_->Col();
        // The header row and positions outside the grid count as no selection.
        if (row < 1 || row > kWeekRows || col < 0 || col >= kColumns)
            return -1;
        return (row - 1) * kColumns + col;
    }

    // --- as an object ---
    QString text(QAccessible::Text t) const override {
        // An accessible name set on the widget wins; the month and year are used only when there
        // is none.
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = QCoreApplication::translate("NKAccessible", "Kalender, %1 %2").arg(MonthName(calendar_->Month())).arg(calendar_->Year());
        return s;
    }
    int childCount() const override { return kChildren; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kChildren)
            return nullptr;
        if (index >= kDayCells)
            return Cell(index - kDayCells, 0);
        // Index 10 gives column 10 % 7 = 3 and grid row 10 / 7 + 1 = 2.
        return Cell(index % kColumns, index / kColumns + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kChildren; ++i)
            if (cells_[static_cast<std::size_t>(i)] == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        int col = 0, row = 0;
        if (!calendar_->MouseToCell(calendar_->mapFromGlobal(QPoint(x, y)), col, row))
            return nullptr;
        return Cell(col, row);
    }
    QAccessibleInterface* focusChild() const override {
        // Keyboard focus belongs to the calendar widget as a whole; the current day's cell stands
        // in for it only while the widget has focus.
        if (!calendar_->hasFocus())
            return nullptr;
        const int index = CurrentIndex();
        return index < 0 ? nullptr : child(index);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast picks the table base inside this object. A void pointer carries no type, so
        // returning plain this would give the caller the wrong address.
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // --- as a table ---
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Cell checks the column. The row is checked here, so table row -1 cannot slip through as
        // the header row.
        return row >= 0 && row < kWeekRows ? Cell(column, row + 1) : nullptr;
    }
    int selectedCellCount() const override { return CurrentIndex() < 0 ? 0 : 1; }
    QList<QAccessibleInterface*> selectedCells() const override {
        const int index = CurrentIndex();
        if (index < 0)
            return {};
        return {child(index)};
    }
    QString columnDescription(int column) const override {
        return column >= 0 && column < kColumns ? CellName(*calendar_, column, 0) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kWeekRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // A day is chosen one at a time, by the keys or the pointer.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    void Announce() {
        // Cleared first, so that a placement during the events below queues a new announcement
        // instead of being lost.
        announcePending_ = false;
        // Runs before the early return, since a mark or note can change a name while the selection
        // stays put.
        TellNewNames();
        const int index = CurrentIndex();
        const double date = NKUtils::DatePart(calendar_->SelectedDate());
        // The index alone is not enough: after a change of month the same cell can be current and
        // yet stand for another date.
        if (index < 0 || (index == lastIndex_ && date == lastDate_))
            return;
        // In a state change event the set flags say which states changed, not their new values, so
        // the same mask serves the cell left and the cell entered.
        QAccessible::State selected;
        selected.selected = true;
        // When only the month changed under the same cell, no cell has lost the selection and this
        // event is left out.
        if (lastIndex_ >= 0 && lastIndex_ != index) {
            QAccessibleStateChangeEvent left(child(lastIndex_), selected);
            QAccessible::updateAccessibility(&left);
        }
        lastIndex_ = index;
        lastDate_ = date;
        QAccessibleStateChangeEvent now(child(index), selected);
        QAccessible::updateAccessibility(&now);
        QAccessibleEvent selection(calendar_, QAccessible::Selection);
        // The event names the calendar widget and a child index, which Qt resolves through
        // child(), so it has to follow the same numbering.
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
        // Without keyboard focus only the selection is reported; a focus event would pull the
        // reader to a widget the user is not in.
        if (calendar_->hasFocus()) {
            QAccessibleEvent focus(calendar_, QAccessible::Focus);
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
    }

    // A screen reader keeps the names it was given: a cell that now stands for
    // another day (a new month, another week start) or says more of it (a
    // mark, a phase) tells its new name, and the table its new month, before
    // the selection moves, so that the reader says the new day and finds no
    // name of the month that was left in the rows.
    void TellNewNames() {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            // A cell never asked for has given no name, so there is nothing to correct.
            if (!cells_[i])
                continue;
            QString name = cells_[i]->text(QAccessible::Name);
            if (name == told_[i])
                continue;
            told_[i] = std::move(name);
            QAccessibleEvent renamed(cells_[i], QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        if (QString name = text(QAccessible::Name); name != toldName_) {
            toldName_ = std::move(name);
            QAccessibleEvent renamed(calendar_, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
    }

    TNKCalendar* calendar_;
    // Null until Cell makes the entry; mutable because the const queries fill it.
    mutable std::array<QAccessibleInterface*, kChildren> cells_{};
    // The names the cells and the table last gave a reader.
    mutable std::array<QString, kChildren> told_;
    QString toldName_;
    bool announcePending_ = false;
    double lastDate_ = 0;
    int lastIndex_ = -1;
};

// These stand after TCalendarTable because they need its full definition.
QWindow* TCalendarCell::window() const { return table_->window(); }
QAccessibleInterface* TCalendarCell::parent() const { return table_; }
QAccessibleInterface* TCalendarCell::table() const { return table_; }
QList<QAccessibleInterface*> TCalendarCell::columnHeaderCells() const {
    return {table_->Cell(col_, 0)};
}

QAccessibleInterface* CalendarFactory(const QString& className, QObject* object) {
    // Qt tries the class names from the object's own class up through its bases, so a class
    // derived from TNKCalendar is served too. Null leaves other objects to other factories.
    if (className == QLatin1String("TNKCalendar") && object && object->isWidgetType())
        if (auto* calendar = qobject_cast<TNKCalendar*>(object))
            return new TCalendarTable(calendar);
    return nullptr;
}

} // namespace

void InstallCalendarAccessibility() {
    // The static initialiser runs once, so further calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(CalendarFactory);
        return true;
    }();
    (void)installed;
}

void SetDayNotes(TNKCalendar& calendar, TDayNotes notes) {
    auto* holder = calendar.findChild<TNotesHolder*>(QString(), Qt::FindDirectChildrenOnly);
    if (!holder)
        holder = new TNotesHolder(&calendar);
    holder->notes = std::move(notes);
}

QString WeekdayName(int weekday) {
    // The double remainder brings any number into 0 to 6, negative ones too: 7 gives 0, söndag,
    // and -1 gives 6, lördag.
    return translated(kWeekdays[static_cast<std::size_t>(((weekday % 7) + 7) % 7)]);
}

QString MonthName(int month) {
    return month >= 1 && month <= 12 ? translated(kMonths[static_cast<std::size_t>(month - 1)]) : QString();
}

// Builds the text in a fixed order: date, today, the owner's notes, mark, holiday. For a marked 15
// June 2009 that is today, with no notes, mark name or holiday, it is "15 juni 2009, i dag,
// markerad".
QString CellName(const TNKCalendar& calendar, int col, int row) {
    // With a week starting at 1, column 6 asks for weekday 7, which WeekdayName wraps round to
    // söndag.
    if (row == 0)
        return WeekdayName(col + calendar.StartOfWeek());
    const TCellLook look = calendar.CellLook(col, row);
    if (look.Day <= 0)
        return {};
    //: A day cell: day, month name and year.
    QStringList parts{QCoreApplication::translate("NKAccessible", "%1 %2 %3").arg(look.Day).arg(MonthName(calendar.Month())).arg(calendar.Year())};
    // The time of day is cut from the clock's value, as the cell's date would otherwise match only
    // at midnight.
    if (NKUtils::DatePart(platform::services().clock->Now()) == look.CellDate)
        parts << QCoreApplication::translate("NKAccessible", "i dag");
    const TDayNotes* notes = NotesOf(calendar);
    if (notes && notes->Notes)
        parts << notes->Notes(look.Day);
    // A mark is spoken only while the calendar is set to show marks, so the reader hears no more
    // than the screen shows.
    if (calendar.CalendarOptions().Contains(coShowMarks) && calendar.Marks(look.Day))
        parts << (notes && !notes->MarkName.isEmpty() ? notes->MarkName : QCoreApplication::translate("NKAccessible", "markerad"));
    if (look.HolidayCode > 0)
        parts << QCoreApplication::translate("NKAccessible", "helgdag: %1").arg(TNKCalendar::HolidayNameOf(look.HolidayCode));
    return parts.join(QStringLiteral(", "));
}

} // namespace NKAccessible
