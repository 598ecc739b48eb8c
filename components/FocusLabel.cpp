#include "components/FocusLabel.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace components {

namespace {

// Where a label puts its text unless told otherwise: at the left, centred
// from top to bottom, tabs expanded.
constexpr Qt::Alignment kAlignment = Qt::AlignLeft | Qt::AlignVCenter;
constexpr int kTextFlags = Qt::TextExpandTabs;

Qt::LayoutDirection directionOf(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

} // namespace

QSize PlainTextSize(const QFontMetrics& metrics, Qt::Alignment visualAlignment, const QString& text) {
    const int flags = int(visualAlignment & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    return metrics.boundingRect(0, 0, 2000, 2000, flags, text).size();
}

TFocusLabel::TFocusLabel(QWidget* owner) : QWidget(owner) {
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label));
    setFocusPolicy(Qt::TabFocus);
}

void TFocusLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    measured_ = QSize();
    updateGeometry();
    update();
    // A screen reader hears a new text as a new name, as it does a label's.
    if (accessibleName().isEmpty()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QSize TFocusLabel::sizeHint() const {
    if (!measured_.isValid()) {
        ensurePolished();
        measured_ = PlainTextSize(fontMetrics(), QStyle::visualAlignment(directionOf(text_), kAlignment), text_);
    }
    return measured_;
}

QSize TFocusLabel::minimumSizeHint() const { return sizeHint(); }

void TFocusLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const Qt::LayoutDirection direction = directionOf(text_);
    const int flags = int(QStyle::visualAlignment(direction, kAlignment)) | kTextFlags |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                    : Qt::TextForceRightToLeft);
    style()->drawItemText(&painter, rect(), flags, option.palette, isEnabled(), text_,
                          foregroundRole());
}

void TFocusLabel::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange: measured_ = QSize(); break;
    default: break;
    }
    // Asks for a new paint and, with a new measure, a new size.
    QWidget::changeEvent(event);
}

} // namespace components
