#include "platform/NotifyIcon.h"

#include "platform/Platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace platform {

namespace {

// QSystemTrayIcon refuses to show without a picture and says so on stderr; an
// icon given no picture shows an empty square instead, as an empty slot would.
QIcon pictureOrBlank(const QIcon& icon) {
    if (!icon.isNull())
        return icon;
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

class QtNotifyIcon final : public NotifyIcon {
public:
    explicit QtNotifyIcon(NotifyIconService::Callback callback)
        : callback_(std::move(callback)), alive_(std::make_shared<bool>(true)) {}

    ~QtNotifyIcon() override {
        *alive_ = false;
        if (!tray_)
            return;
        tray_->disconnect();
        tray_->hide();
        // The owner may go away from inside one of the icon's own mouse
        // messages; the tray object must then outlive the signal it is sending.
        if (inCallback_)
            tray_->deleteLater();
        else
            delete tray_;
    }

    bool Add(const QIcon& icon, const QString& tip) override {
        if (up_ || !QSystemTrayIcon::isSystemTrayAvailable())
            return false;
        // Created on first use only: an icon that never goes up (the phase-icon
        // holders) costs the desktop nothing.
        if (!tray_) {
            tray_ = new QSystemTrayIcon;
            QObject::connect(tray_, &QSystemTrayIcon::activated, tray_,
                             [this](QSystemTrayIcon::ActivationReason reason) { Activated(reason); });
        }
        tray_->setIcon(pictureOrBlank(icon));
        tray_->setToolTip(tip);
        tray_->show();
        up_ = true;
        return true;
    }

    bool Modify(const QIcon& icon, const QString& tip) override {
        if (!up_)
            return false;
        tray_->setIcon(pictureOrBlank(icon));
        tray_->setToolTip(tip);
        return true;
    }

    bool Delete() override {
        if (!up_)
            return false;
        tray_->hide();
        up_ = false;
        return true;
    }

private:
    // Linux notification areas report activations, not single button
    // transitions: a press becomes its press and release, in that order.
    // They report no mouse moves.
    void Activated(QSystemTrayIcon::ActivationReason reason) {
        switch (reason) {
        case QSystemTrayIcon::Trigger:
            Send({NotifyMessage::LeftDown, NotifyMessage::LeftUp});
            break;
        case QSystemTrayIcon::DoubleClick:
            Send({NotifyMessage::LeftDouble});
            break;
        case QSystemTrayIcon::Context:
            Send({NotifyMessage::RightDown, NotifyMessage::RightUp});
            break;
        case QSystemTrayIcon::MiddleClick:
            Send({NotifyMessage::MiddleDown, NotifyMessage::MiddleUp});
            break;
        case QSystemTrayIcon::Unknown:
            break;
        }
    }

    void Send(std::initializer_list<NotifyMessage> messages) {
        if (!callback_)
            return;
        const std::shared_ptr<bool> alive = alive_;
        inCallback_ = true;
        for (NotifyMessage message : messages) {
            callback_(message);
            if (!*alive)
                return; // this object is gone: touch nothing of it
        }
        inCallback_ = false;
    }

    NotifyIconService::Callback callback_;
    std::shared_ptr<bool> alive_;
    QSystemTrayIcon* tray_ = nullptr;
    bool up_ = false;
    bool inCallback_ = false;
};

class QtNotifyIconService final : public NotifyIconService {
public:
    bool Available() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    std::unique_ptr<NotifyIcon> CreateIcon(Callback callback) override {
        return std::make_unique<QtNotifyIcon>(std::move(callback));
    }
    std::optional<QPoint> CursorPos() const override { return QCursor::pos(); }
    Qt::KeyboardModifiers KeyState() const override {
        return QGuiApplication::queryKeyboardModifiers();
    }
    void Popup(QMenu& menu, QPoint at) override { menu.popup(at); }
};

} // namespace

std::shared_ptr<NotifyIconService> makeQtNotifyIconService() {
    return std::make_shared<QtNotifyIconService>();
}

std::shared_ptr<NotifyIconService>& notifyIconService() { return services().notifyIcons; }

} // namespace platform
