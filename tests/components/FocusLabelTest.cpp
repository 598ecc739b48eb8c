#include "components/FocusLabel.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

namespace {

using components::TFocusLabel;

QFont WindowFace(bool bold, bool underline) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setStretch(85);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void Dress(QWidget& w, const QFont& font, QColor text, bool enabled) {
    QPalette p = w.palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, text);
    w.setPalette(p);
    w.setFont(font);
    w.setEnabled(enabled);
}

// Drawn and measured as a label of plain text the keyboard does not reach,
// pixel for pixel: in its own size and in a larger box (centred from top to
// bottom), bold and underlined, greyed, with markup, an ampersand, a tab and
// text written from right to left shown as written.
TEST(FocusLabel, DrawsAndMeasuresItsTextAsAPlainLabel) {
    struct Case {
        const char* text;
        bool bold, underline, enabled;
        QSize extra;
    };
    const Case cases[] = {
        {"6", true, false, true, {}},
        {"1, 29", true, false, true, {}},
        {"www.example.org", false, true, true, {}},
        {"orbelin@example.org", false, true, true, {12, 7}},
        {"<b>21</b>", true, false, true, {}},
        {"&Fullmåne", true, false, true, {}},
        {"9\t16", true, false, true, {}},
        {"שלום 24", true, false, true, {20, 4}},
        {"13", true, false, false, {}},
        {"", true, false, true, {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QFont font = WindowFace(c.bold, c.underline);
        QLabel plain;
        plain.setTextFormat(Qt::PlainText);
        Dress(plain, font, QColor(255, 255, 0), c.enabled);
        // (A label given no text but an empty one is sized as a label without text.)
        plain.setText(QStringLiteral("-"));
        plain.setText(text);
        TFocusLabel label;
        Dress(label, font, QColor(255, 255, 0), c.enabled);
        label.setText(text);
        EXPECT_EQ(label.sizeHint(), plain.sizeHint()) << c.text;
        const QSize box = plain.sizeHint() + c.extra;
        plain.resize(box);
        label.resize(box);
        const QImage want = plain.grab().toImage();
        const QImage got = label.grab().toImage();
        EXPECT_EQ(got, want) << c.text;
        EXPECT_EQ(label.text(), text);
    }
}

// A new font or text is measured anew; the same text again changes nothing.
TEST(FocusLabel, MeasuresAgainForANewFontOrText) {
    TFocusLabel label;
    label.setFont(WindowFace(true, false));
    label.setText(QStringLiteral("1, 29"));
    const QSize bold = label.sizeHint();
    label.setFont(WindowFace(false, false));
    EXPECT_LT(label.sizeHint().width(), bold.width());
    label.setText(QStringLiteral("1, 29, 30"));
    EXPECT_GT(label.sizeHint().width(), bold.width());
}

void Tab(QWidget* from) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(from, &press);
    QCoreApplication::processEvents();
}

// Tab reaches the label and leaves it again, and no text document is made
// for it, with the focus or without.
TEST(FocusLabel, TakesTheFocusWithoutATextDocument) {
    QWidget window;
    auto* entry = new QLineEdit(&window);
    auto* label = new TFocusLabel(&window);
    label->setText(QStringLiteral("9"));
    label->move(0, 40);
    label->resize(label->sizeHint());
    window.show();
    QApplication::setActiveWindow(&window);
    entry->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != entry)
        GTEST_SKIP() << "the platform gives the window no keyboard focus";

    Tab(entry);
    EXPECT_EQ(QApplication::focusWidget(), label);
    Tab(label);
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_TRUE(label->findChildren<QTextDocument*>().isEmpty());
}

} // namespace
