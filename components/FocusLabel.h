// TFocusLabel, a label of one line of plain text that the keyboard reaches
// with Tab. It draws and measures its text as a label of plain text that the
// keyboard does not reach does (the style's item text, the label's whole
// rect, left and vertically centred, its foreground colour), measured once
// per text and font. A QLabel that takes focus lays its text out in a text
// document of its own instead, which costs more to build and to draw.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

class QFontMetrics;

namespace components {

// The room one line of plain text takes as a label measures it: the text's
// bounding box laid out from the top left in the label's alignment (turned for
// the layout direction already), tabs expanded. Centring would only round the
// size.
QSize PlainTextSize(const QFontMetrics& metrics, Qt::Alignment visualAlignment, const QString& text);

class TFocusLabel : public QWidget {
    Q_OBJECT

public:
    // Reached with Tab, not by a click.
    explicit TFocusLabel(QWidget* owner = nullptr);

    // The text, drawn as it is written: never read as markup or a shortcut.
    QString text() const { return text_; }
    void setText(const QString& text);

    // The room the text takes in the label's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString text_;
    mutable QSize measured_; // invalid until measured for this text and font
};

} // namespace components
