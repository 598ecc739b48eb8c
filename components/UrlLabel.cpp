#include "components/UrlLabel.h"

#include "assets/Assets.h"
#include "platform/Platform.h"

#include <QAction>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

namespace components {

QCursor HandCursor() {
    namespace a = orbelin::assets;
    const QPixmap picture = QPixmap::fromImage(a::Picture(QString::fromLatin1(a::kHandCursor)));
    if (picture.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, a::kHandCursorHotX, a::kHandCursorHotY);
}

TUrlLabel::TUrlLabel(QWidget* owner) : TFocusLabel(owner) {
    setCursor(HandCursor());

    SetFontColor(QColor(0, 0, 255));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
}

TUrlLabel::~TUrlLabel() = default;

QMenu* TUrlLabel::ContextMenu() {
    if (!contextMenu_) {
        contextMenu_ = new QMenu(this);
        QAction* copy = contextMenu_->addAction(QCoreApplication::translate("TUrlLabel", "Kopiera"));
        connect(copy, &QAction::triggered, this,
                [this] { platform::services().clipboard->SetText(text()); });
    }
    return contextMenu_;
}

QColor TUrlLabel::FontColor() const { return palette().color(QPalette::WindowText); }

void TUrlLabel::SetFontColor(const QColor& color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, color);
    setPalette(colours);
}

void TUrlLabel::Click() {
    if (OnClick)
        OnClick(this);
    const QString target = url_.trimmed().isEmpty() ? text() : url_;
    if (target.trimmed().isEmpty())
        return;
    // Without a browser or mail program nothing would open, and nothing would
    // tell the user why: say so, with the address to use another way. The
    // desktop's opener may find none only after it started; it is told the same.
    const QPointer<TUrlLabel> self(this);
    const auto tell = [self, target] {
        if (self)
            platform::services().messageBox->Show(
                QCoreApplication::translate("TUrlLabel", "Kunde inte öppna adressen\n%1").arg(target));
    };
    if (!platform::services().shell->OpenUrl(target, tell))
        tell();
}

void TUrlLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        rememberedColor_ = FontColor();
        leftHeld_ = true;
        SetFontColor(activeColor_);
    }
    TFocusLabel::mousePressEvent(event);
    // The label handles its own presses; they do not fall through to the window below.
    event->accept();
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && leftHeld_) {
        leftHeld_ = false;
        // The target opens while the label still shows ActiveColor.
        if (rect().contains(event->position().toPoint())) {
            const QPointer<TUrlLabel> self(this);
            Click();
            if (!self)
                return; // a click handler closed the window that held the label
        }
        SetFontColor(rememberedColor_);
    }
    TFocusLabel::mouseReleaseEvent(event);
    event->accept();
}

void TUrlLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        Click();
        return;
    default: TFocusLabel::keyPressEvent(event);
    }
}

void TUrlLabel::contextMenuEvent(QContextMenuEvent* event) {
    ContextMenu()->popup(event->globalPos());
    event->accept();
}

bool LaunchFile(const QString& fileName, const QStringList& params, const QString& defaultDir,
                [[maybe_unused]] int showCmd) {
    return platform::services().shell->StartProgram(fileName, params, defaultDir);
}

} // namespace components
