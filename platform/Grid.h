// The month-grid base control: a QWidget that lays out fixed-size cells in
// columns and rows, keeps one current cell, asks a cell-selection check before
// any cell becomes current, and paints every cell through a per-cell callback
// with a small canvas (font, brush, pen, rectangles, centred text, button faces).
//
// It stands where the desktop toolkit's custom grid stood, with the habits the
// calendar relies on:
//  - a press on a non-fixed cell asks SelectCell; if it accepts, the cell becomes
//    current; the click handling (Click) runs after the press either way;
//  - an arrow key aims at the neighbouring cell inside the grid (fixed rows and
//    columns excluded); if SelectCell refuses, the current cell stays; when the
//    target differs from the current cell the click handling runs after the attempt;
//  - a key that an override of KeyDown clears (key = 0) does nothing;
//  - with default drawing on, ordinary, header and selected cells are filled before
//    DrawCell runs, and header cells get raised edges and the focused cell a focus
//    rectangle after it.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>

class QPainter;

namespace platform {

// A small set of enumeration members (at most 32), as the toolkit's sets.
template <typename E>
class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members) {
        for (E m : members)
            bits_ |= Bit(m);
    }
    constexpr bool Contains(E m) const { return (bits_ & Bit(m)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    static constexpr TSet FromBits(std::uint32_t bits) {
        TSet s;
        s.bits_ = bits;
        return s;
    }
    constexpr TSet& Include(E m) {
        bits_ |= Bit(m);
        return *this;
    }
    constexpr TSet& Exclude(E m) {
        bits_ &= ~Bit(m);
        return *this;
    }
    friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.bits_ | b.bits_); }
    friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.bits_ & ~b.bits_); }
    friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(a.bits_ & b.bits_); }
    friend constexpr TSet operator+(TSet a, E m) { return a.Include(m); }
    friend constexpr TSet operator-(TSet a, E m) { return a.Exclude(m); }
    friend constexpr bool operator==(TSet a, TSet b) { return a.bits_ == b.bits_; }

private:
    static constexpr std::uint32_t Bit(E m) { return std::uint32_t{1} << static_cast<unsigned>(m); }
    std::uint32_t bits_ = 0;
};

// A colour as the toolkit stores it: plain RGB as 0x00RRGGBB, or a system
// colour (kSystemColor | role), which is resolved against the widget's palette
// when painting.
using TColor = std::uint32_t;
inline constexpr TColor kSystemColor = 0x80000000u;

inline constexpr TColor clBlack = 0x000000, clMaroon = 0x800000, clGreen = 0x008000,
                        clOlive = 0x808000, clNavy = 0x000080, clPurple = 0x800080,
                        clTeal = 0x008080, clGray = 0x808080, clSilver = 0xC0C0C0,
                        clRed = 0xFF0000, clLime = 0x00FF00, clYellow = 0xFFFF00,
                        clBlue = 0x0000FF, clFuchsia = 0xFF00FF, clAqua = 0x00FFFF,
                        clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = kSystemColor | 1, clBtnText = kSystemColor | 2,
                        clWindow = kSystemColor | 3, clWindowText = kSystemColor | 4,
                        clHighlight = kSystemColor | 5, clHighlightText = kSystemColor | 6,
                        clBtnShadow = kSystemColor | 7, clBtnHighlight = kSystemColor | 8;

constexpr bool IsSystemColor(TColor c) { return (c & kSystemColor) != 0; }
QColor ResolveColor(TColor c, const QPalette& palette);

enum TGridOption : std::uint8_t {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goEditing,
};
using TGridOptions = TSet<TGridOption>;

enum TScrollStyle : std::uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

struct TGridDrawState {
    bool Selected = false; // the current cell
    bool Focused = false;  // the current cell while the grid has the keyboard focus
    bool Fixed = false;    // a header cell
};

enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

// The drawing surface handed to DrawCell. Rectangles are Qt's (x, y, width, height).
class TCanvas {
public:
    TCanvas(QPainter& painter, const QWidget& widget);

    struct TFontState {
        TColor Color = clWindowText;
        bool Bold = false;
    } Font;
    struct TBrushState {
        TColor Color = clWindow;
        TBrushStyle Style = bsSolid;
    } Brush;
    struct TPenState {
        TColor Color = clBlack;
        int Width = 1;
    } Pen;

    // Fills r with the brush colour (nothing when the brush is clear).
    void FillRect(const QRect& r);
    // An outline of the pen's width just inside r, the inside filled with the brush.
    void Rectangle(const QRect& r);
    // One line of text centred both ways in r, in the font's colour and weight;
    // no prefix ("&") processing. The brush fills the text's background unless clear.
    void TextCentered(const QRect& r, const QString& text);
    // A push-button face filling r, pushed (sunken) or raised.
    void ButtonFace(const QRect& r, bool pushed);
    // Raised 3-D edges along r's border.
    void RaisedEdges(const QRect& r);
    void FocusRect(const QRect& r);
    QPainter& Painter() { return painter_; }

private:
    QColor Resolve(TColor c) const;
    QPainter& painter_;
    const QWidget& widget_;
};

class TCustomGrid : public QWidget {
    Q_OBJECT
public:
    explicit TCustomGrid(QWidget* parent = nullptr);
    ~TCustomGrid() override;

    int ColCount() const { return colCount_; }
    void SetColCount(int n);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int w);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int w);
    TGridOptions Options() const { return options_; }
    void SetOptions(TGridOptions o);
    bool DefaultDrawing() const { return defaultDrawing_; }
    void SetDefaultDrawing(bool on);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s); // the grid never scrolls; kept as a setting

    // The current cell.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Makes (col, row) current when it lies in the non-fixed area and SelectCell
    // accepts it, without the click handling. Returns whether the cell is now current.
    bool MoveCurrent(int col, int row);
    // A user's move: MoveCurrent, then the click handling.
    void FocusCell(int col, int row);

    // The rectangle of a cell in widget coordinates.
    QRect CellRect(int col, int row) const;
    // How many pixels past its rectangle a cell's painting may reach.
    static constexpr int kCellReach = 3;
    // The cell under a point; false outside every cell.
    bool MouseToCell(QPoint p, int& col, int& row) const;

    // Fired by the click handling (Click) when assigned.
    std::function<void(QObject* sender)> OnClick;

protected:
    // Asked before any cell becomes current, by mouse, keyboard or program.
    virtual bool SelectCell(int col, int row);
    // Paints one cell, at most kCellReach pixels past its rectangle; called
    // on every repaint for every cell whose reach the repaint's region meets.
    virtual void DrawCell(int col, int row, const QRect& rect, TGridDrawState state);
    // The click handling: fires OnClick.
    virtual void Click();
    // Key handling; key is a Qt key code. Clearing it to 0 stops it. The default
    // moves the current cell with the arrow keys.
    virtual void KeyDown(int& key, Qt::KeyboardModifiers modifiers);

    // The canvas of the repaint in progress; null outside DrawCell.
    TCanvas* Canvas() { return canvas_; }

    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void DrawLines(QPainter& p) const;
    bool InCellArea(int col, int row) const;

    int colCount_ = 5, rowCount_ = 5, fixedCols_ = 1, fixedRows_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24, gridLineWidth_ = 1;
    TGridOptions options_{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine};
    bool defaultDrawing_ = true;
    TScrollStyle scrollBars_ = ssBoth;
    int col_ = 1, row_ = 1;
    TCanvas* canvas_ = nullptr;
};

} // namespace platform
