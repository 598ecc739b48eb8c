/*
 * Draws a grid of equal-sized cells on a Qt widget and moves one current cell about in it by mouse
 * and arrow keys. Input handlers work out a target cell and pass it to FocusCell, which tries the
 * move through MoveCurrent and then runs the click handling. The setters keep the counts, the
 * fixed counts and the current cell consistent, so that painting and key handling can rely on them
 * without checks. Changes only schedule a repaint; paintEvent later lays down background, lines
 * and cells in that order, lending DrawCell a canvas that exists for that one repaint.
 */
#include "platform/Grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace platform {

// A plain colour is unpacked by shifts, so 0x800000 gives red 128, green 0, blue 0. A system
// colour outside the listed roles falls back to the palette's text colour.
QColor ResolveColor(TColor c, const QPalette& palette) {
    if (!IsSystemColor(c))
        return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                      static_cast<int>(c & 0xFF));
    switch (c) {
    case clBtnFace: return palette.color(QPalette::Button);
    case clBtnText: return palette.color(QPalette::ButtonText);
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clHighlight: return palette.color(QPalette::Highlight);
    case clHighlightText: return palette.color(QPalette::HighlightedText);
    case clBtnShadow: return palette.color(QPalette::Dark);
    case clBtnHighlight: return palette.color(QPalette::Light);
    default: return palette.color(QPalette::Text);
    }
}

// ---------------------------------------------------------------------------
// TCanvas

TCanvas::TCanvas(QPainter& painter, const QWidget& widget) : painter_(painter), widget_(widget) {}

QColor TCanvas::Resolve(TColor c) const { return ResolveColor(c, widget_.palette()); }

void TCanvas::FillRect(const QRect& r) {
    if (Brush.Style == bsSolid)
        painter_.fillRect(r, Resolve(Brush.Color));
}

// The four strips lie inside r because Qt's bottom() and right() name the last pixel within. For a
// 10 by 10 rectangle at 0,0 and a pen of 2, the lower strip starts at 9 - 2 + 1 = 8 and covers
// rows 8 and 9. A pen width below 1 still draws one pixel.
void TCanvas::Rectangle(const QRect& r) {
    FillRect(r);
    const int w = std::max(1, Pen.Width);
    const QColor c = Resolve(Pen.Color);
    painter_.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
    painter_.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
    painter_.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
    painter_.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
}

void TCanvas::TextCentered(const QRect& r, const QString& text) {
    FillRect(r);
    // Starts from the widget's own font and changes only the weight. The painter keeps this font
    // and pen afterwards; paintEvent's save and restore around DrawCell undo them.
    QFont f = widget_.font();
    f.setBold(Font.Bold);
    painter_.setFont(f);
    painter_.setPen(Resolve(Font.Color));
    painter_.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text);
}

void TCanvas::ButtonFace(const QRect& r, bool pushed) {
    QStyleOptionButton option;
    option.initFrom(&widget_);
    option.rect = r;
    // Replaces the state initFrom took from the widget, so the face looks enabled and unfocused
    // whatever the grid's own state is.
    option.state = QStyle::State_Enabled | (pushed ? QStyle::State_Sunken : QStyle::State_Raised);
    option.state &= ~QStyle::State_HasFocus;
    painter_.fillRect(r, Resolve(clBtnFace));
    widget_.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter_, &widget_);
}

// The dark strips go last and therefore own the top right and bottom left corners, where they
// overlap the light ones.
void TCanvas::RaisedEdges(const QRect& r) {
    const QColor light = Resolve(clBtnHighlight), dark = Resolve(clBtnShadow);
    painter_.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    painter_.fillRect(QRect(r.left(), r.top(), 1, r.height()), light);
    painter_.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
    painter_.fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
}

void TCanvas::FocusRect(const QRect& r) {
    QStyleOptionFocusRect option;
    option.initFrom(&widget_);
    option.rect = r;
    widget_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter_, &widget_);
}

// ---------------------------------------------------------------------------
// TCustomGrid

TCustomGrid::TCustomGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a repaint, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TCustomGrid::~TCustomGrid() = default;

// The order matters: the fixed count is cut to the new size first, which keeps the clamp's lower
// bound from passing its upper one. From the defaults (5 columns, 1 fixed, current 1), a count of
// 1 leaves no fixed column and current column 0. The current cell is shifted here without
// SelectCell or Click.
void TCustomGrid::SetColCount(int n) {
    colCount_ = std::max(1, n);
    fixedCols_ = std::min(fixedCols_, colCount_ - 1);
    col_ = std::clamp(col_, fixedCols_, colCount_ - 1);
    update();
}

void TCustomGrid::SetRowCount(int n) {
    rowCount_ = std::max(1, n);
    fixedRows_ = std::min(fixedRows_, rowCount_ - 1);
    row_ = std::clamp(row_, fixedRows_, rowCount_ - 1);
    update();
}

// At least one column stays non-fixed: asking for 9 of 5 gives 4, and the current column moves up
// to 4.
void TCustomGrid::SetFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, colCount_ - 1);
    col_ = std::max(col_, fixedCols_);
    update();
}

void TCustomGrid::SetFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, rowCount_ - 1);
    row_ = std::max(row_, fixedRows_);
    update();
}

void TCustomGrid::SetDefaultColWidth(int w) {
    defaultColWidth_ = std::max(0, w);
    update();
}

void TCustomGrid::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = std::max(0, h);
    update();
}

void TCustomGrid::SetGridLineWidth(int w) {
    gridLineWidth_ = std::max(0, w);
    update();
}

void TCustomGrid::SetOptions(TGridOptions o) {
    options_ = o;
    update();
}

void TCustomGrid::SetDefaultDrawing(bool on) {
    defaultDrawing_ = on;
    update();
}

void TCustomGrid::SetScrollBars(TScrollStyle s) { scrollBars_ = s; }

bool TCustomGrid::InCellArea(int col, int row) const {
    return col >= fixedCols_ && col < colCount_ && row >= fixedRows_ && row < rowCount_;
}

// The area check comes first, so an override of SelectCell is not asked here about header cells or
// cells outside the grid. It is asked again for the cell already current, which then returns true
// without a repaint.
bool TCustomGrid::MoveCurrent(int col, int row) {
    if (!InCellArea(col, row) || !SelectCell(col, row))
        return false;
    if (col != col_ || row != row_) {
        col_ = col;
        row_ = row;
        update();
    }
    return true;
}

void TCustomGrid::FocusCell(int col, int row) {
    MoveCurrent(col, row);
    Click();
}

// Cells repeat at width plus line. With the default 64 and 1, column 2 starts at 130 and ends at
// 193, and its line lies at 194.
QRect TCustomGrid::CellRect(int col, int row) const {
    return QRect(col * (defaultColWidth_ + gridLineWidth_), row * (defaultRowHeight_ + gridLineWidth_),
                 defaultColWidth_, defaultRowHeight_);
}

// A point on a grid line belongs to no cell; col and row are then left untouched.
bool TCustomGrid::MouseToCell(QPoint p, int& col, int& row) const {
    for (int r = 0; r < rowCount_; ++r)
        for (int c = 0; c < colCount_; ++c)
            if (CellRect(c, r).contains(p)) {
                col = c;
                row = r;
                return true;
            }
    return false;
}

bool TCustomGrid::SelectCell(int, int) { return true; }

void TCustomGrid::DrawCell(int, int, const QRect&, TGridDrawState) {}

void TCustomGrid::Click() {
    if (OnClick)
        OnClick(this);
}

void TCustomGrid::KeyDown(int& key, Qt::KeyboardModifiers) {
    int col = col_, row = row_;
    switch (key) {
    case Qt::Key_Left: --col; break;
    case Qt::Key_Right: ++col; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    default: return;
    }
    // Cleared before the move is tried, so an arrow pressed at the edge is still consumed and does
    // not go on to the parent widget.
    key = 0;
    col = std::clamp(col, fixedCols_, colCount_ - 1);
    row = std::clamp(row, fixedRows_, rowCount_ - 1);
    if (col != col_ || row != row_)
        FocusCell(col, row);
}

void TCustomGrid::DrawLines(QPainter& p) const {
    if (gridLineWidth_ <= 0)
        return;
    const QColor normal = ResolveColor(clSilver, palette());
    const QColor fixed = ResolveColor(clBlack, palette());
    const int cw = defaultColWidth_ + gridLineWidth_, rh = defaultRowHeight_ + gridLineWidth_;
    // No line follows the last column or row: 5 columns of 64 with lines of 1 take 5 * 65 - 1 =
    // 324 pixels.
    const int width = colCount_ * cw - gridLineWidth_, height = rowCount_ * rh - gridLineWidth_;
    const int fixedBottom = fixedRows_ * rh, fixedRight = fixedCols_ * cw;
    // Lines inside the header rows or columns are fixed lines, the others normal ones;
    // the line under the last header row counts as fixed.
    for (int c = 0; c + 1 < colCount_; ++c) {
        const int x = c * cw + defaultColWidth_;
        const bool fixedCol = c + 1 <= fixedCols_;
        // Each vertical line is drawn in two parts: the stretch through the header rows is always
        // a fixed line, while the rest depends on its column. With no fixed rows the first part is
        // empty. The horizontal lines below work the same way and cover the crossings.
        if (options_.Contains(goFixedVertLine))
            p.fillRect(QRect(x, 0, gridLineWidth_, fixedBottom), fixed);
        if (options_.Contains(fixedCol ? goFixedVertLine : goVertLine))
            p.fillRect(QRect(x, fixedBottom, gridLineWidth_, height - fixedBottom),
                       fixedCol ? fixed : normal);
    }
    for (int r = 0; r + 1 < rowCount_; ++r) {
        const int y = r * rh + defaultRowHeight_;
        const bool fixedRow = r + 1 <= fixedRows_;
        if (options_.Contains(goFixedHorzLine))
            p.fillRect(QRect(0, y, fixedRight, gridLineWidth_), fixed);
        if (options_.Contains(fixedRow ? goFixedHorzLine : goHorzLine))
            p.fillRect(QRect(fixedRight, y, width - fixedRight, gridLineWidth_),
                       fixedRow ? fixed : normal);
    }
}

void TCustomGrid::paintEvent(QPaintEvent* e) {
    const QRegion& region = e->region();
    QPainter p(this);
    p.fillRect(rect(), ResolveColor(clWindow, palette()));
    DrawLines(p);
    TCanvas canvas(p, *this);
    canvas_ = &canvas;
    for (int r = 0; r < rowCount_; ++r)
        for (int c = 0; c < colCount_; ++c) {
            const QRect cell = CellRect(c, r);
            // The painter clips to the region: a cell that cannot reach it
            // would draw nothing that shows.
            if (!region.intersects(cell.adjusted(-kCellReach, -kCellReach, kCellReach, kCellReach)))
                continue;
            TGridDrawState state;
            state.Fixed = c < fixedCols_ || r < fixedRows_;
            state.Selected = !state.Fixed && c == col_ && r == row_;
            state.Focused = state.Selected && hasFocus();
            // Font, brush and pen belong to the canvas, not the painter, so restoring the painter
            // would not stop one cell's settings from reaching the next.
            canvas.Font = {};
            canvas.Brush = {};
            canvas.Pen = {};
            // The colours chosen here stay on the canvas as DrawCell's starting values. A selected
            // cell loses its highlight while the grid has focus, unless goDrawFocusSelected is
            // set; the focus rectangle marks it then.
            if (defaultDrawing_) {
                if (state.Fixed) {
                    canvas.Brush.Color = clBtnFace;
                    canvas.Font.Color = clBtnText;
                } else if (state.Selected &&
                           (!state.Focused || options_.Contains(goDrawFocusSelected))) {
                    canvas.Brush.Color = clHighlight;
                    canvas.Font.Color = clHighlightText;
                }
                canvas.FillRect(cell);
            }
            p.save();
            DrawCell(c, r, cell, state);
            p.restore();
            if (defaultDrawing_) {
                if (state.Fixed && options_.Contains(goFixedVertLine) &&
                    options_.Contains(goFixedHorzLine))
                    canvas.RaisedEdges(cell);
                if (state.Focused)
                    canvas.FocusRect(cell);
            }
        }
    // The canvas lives on this function's stack, so the pointer must not outlast it.
    canvas_ = nullptr;
}

void TCustomGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Focus is taken before the hit test, so a press on a header or a line also brings the
    // keyboard to the grid.
    setFocus(Qt::MouseFocusReason);
    int col = 0, row = 0;
    if (!MouseToCell(e->position().toPoint(), col, row) || !InCellArea(col, row))
        return;
    FocusCell(col, row);
}

// A key still nonzero after KeyDown goes to QWidget, which ignores it and so lets the parent
// widget have it.
void TCustomGrid::keyPressEvent(QKeyEvent* e) {
    int key = e->key();
    KeyDown(key, e->modifiers());
    if (key == 0)
        e->accept();
    else
        QWidget::keyPressEvent(e);
}

} // namespace platform
