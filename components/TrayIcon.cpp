#include "components/TrayIcon.h"

#include "platform/Platform.h"

#include <QMenu>
#include <QWidget>

namespace components {

bool ApplicationShowMainForm() { return platform::services().showMainForm; }
void SetApplicationShowMainForm(bool show) { platform::services().showMainForm = show; }

TTrayIcon::TTrayIcon(QObject* owner)
    : QObject(owner), area_(platform::notifyIconService()) {
    // The icon of our own that the notification area reports back to; it is
    // not up until AddIcon.
    shellIcon_ = area_->CreateIcon([this](platform::NotifyMessage m) { WndProc(m); });
    areaCheck_.setInterval(kAreaCheckMs);
    connect(&areaCheck_, &QTimer::timeout, this, &TTrayIcon::CheckArea);
}

TTrayIcon::~TTrayIcon() {
    // Takes the icon out of the notification area.
    SetIconVisible(false);
}

void TTrayIcon::SetHint(const QString& hint) {
    hint_ = hint;
    ModifyIcon();
}

void TTrayIcon::SetShowHint(bool show) {
    showHint_ = show;
    ModifyIcon();
}

void TTrayIcon::SetIcon(const QIcon& icon) { icon_ = icon; }

void TTrayIcon::SetIconVisible(bool visible) {
    if (visible)
        AddIcon();
    else
        DeleteIcon();
    iconVisible_ = visible;
    // Only a wanted icon looks for an area: the holders of pictures cost nothing.
    if (iconVisible_ && !loading_) {
        if (!areaCheck_.isActive())
            areaCheck_.start();
    } else {
        areaCheck_.stop();
    }
}

bool TTrayIcon::Shown() const { return shown_ && area_->Available(); }

void TTrayIcon::CheckArea() {
    if (loading_)
        return;
    const bool was = shown_;
    if (!area_->Available()) {
        // Gone with its area; forgotten, so that it can go up again.
        if (shown_)
            shellIcon_->Delete();
        shown_ = false;
    } else if (!shown_ && iconVisible_) {
        shown_ = shellIcon_->Add(icon_, TipText());
    }
    if (shown_ != was && OnShownChange)
        OnShownChange(this);
}

void TTrayIcon::Loaded() {
    loading_ = false;
    SetIconVisible(iconVisible_);
    // The program has no application window apart from its main form, which
    // is not shown yet while it loads: the entry leaves it hidden on this flag.
    if (startMinimized_)
        SetApplicationShowMainForm(false);
}

bool TTrayIcon::UpdateNotifyData() const { return !loading_; }

QString TTrayIcon::TipText() const {
    if (hint_.isEmpty() || !showHint_)
        return {};
    qsizetype length = std::min<qsizetype>(hint_.size(), kMaxTipLength);
    // Never keep half of a character that takes two UTF-16 units.
    if (length < hint_.size() && hint_.at(length - 1).isHighSurrogate())
        --length;
    return hint_.left(length);
}

bool TTrayIcon::AddIcon() {
    if (!UpdateNotifyData())
        return false;
    const bool ok = shellIcon_->Add(icon_, TipText());
    shown_ = shown_ || ok;
    iconVisible_ = true;
    return ok;
}

bool TTrayIcon::DeleteIcon() {
    if (!UpdateNotifyData())
        return false;
    const bool ok = shellIcon_->Delete();
    shown_ = false;
    iconVisible_ = false;
    return ok;
}

bool TTrayIcon::ModifyIcon() {
    if (!UpdateNotifyData())
        return false;
    return shellIcon_->Modify(icon_, TipText());
}

QWidget* TTrayIcon::MainForm() const {
    auto* widget = qobject_cast<QWidget*>(parent());
    return widget ? widget->window() : nullptr;
}

void TTrayIcon::ShowApplication() {
    SetApplicationShowMainForm(true);
    // Qt shows a window's visible children with it; nothing else needs restoring.
    if (QWidget* form = MainForm()) {
        form->showNormal();
        form->raise();
        form->activateWindow();
    }
}

void TTrayIcon::HideApplication() {
    SetApplicationShowMainForm(false);
    QWidget* form = MainForm();
    if (!form)
        return;
    // A hidden window with no icon to bring it back from would leave the
    // program out of reach.
    if (Shown())
        form->hide();
    else
        form->showMinimized();
}

void TTrayIcon::PopupAtCursor() {
    if (!popupMenu_)
        return;
    const std::optional<QPoint> at = area_->CursorPos();
    if (!at)
        return;
    area_->Popup(*popupMenu_, *at);
}

TShiftState TTrayIcon::CurrentShiftState() const {
    return {area_->KeyState() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), {}};
}

void TTrayIcon::Click() {
    if (OnClick)
        OnClick(this);
}

void TTrayIcon::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TTrayIcon::MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TTrayIcon::MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TTrayIcon::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TTrayIcon::WndProc(platform::NotifyMessage message) {
    using platform::NotifyMessage;
    // The position is the cursor's when the message is handled.
    const QPoint at = area_->CursorPos().value_or(QPoint());
    TShiftState shift = CurrentShiftState();
    // An event handler may destroy this component (by closing its window);
    // nothing of it is touched after that.
    const QPointer<TTrayIcon> self(this);

    switch (message) {
    case NotifyMessage::MouseMove:
        MouseMove(shift, at.x(), at.y());
        break;
    case NotifyMessage::LeftDown:
        shift.buttons = Qt::LeftButton;
        MouseDown(Qt::LeftButton, shift, at.x(), at.y());
        if (!self)
            return;
        clickPending_ = true;
        if (leftPopup_)
            PopupAtCursor();
        break;
    case NotifyMessage::LeftUp:
        shift.buttons = Qt::LeftButton;
        if (clickPending_) {
            clickPending_ = false;
            Click();
            if (!self)
                return;
        }
        MouseUp(Qt::LeftButton, shift, at.x(), at.y());
        break;
    case NotifyMessage::RightDown:
        shift.buttons = Qt::RightButton;
        MouseDown(Qt::RightButton, shift, at.x(), at.y());
        if (!self)
            return;
        PopupAtCursor();
        break;
    case NotifyMessage::RightUp:
        shift.buttons = Qt::RightButton;
        MouseUp(Qt::RightButton, shift, at.x(), at.y());
        break;
    case NotifyMessage::MiddleDown:
        shift.buttons = Qt::MiddleButton;
        MouseDown(Qt::MiddleButton, shift, at.x(), at.y());
        break;
    case NotifyMessage::MiddleUp:
        shift.buttons = Qt::MiddleButton;
        MouseUp(Qt::MiddleButton, shift, at.x(), at.y());
        break;
    case NotifyMessage::LeftDouble:
    case NotifyMessage::RightDouble:
    case NotifyMessage::MiddleDouble:
        DblClick();
        break;
    }
}

} // namespace components
