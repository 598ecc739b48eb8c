// The notification area of the desktop: icons with a tip, the mouse messages
// they send back, and the few desktop facts a tray program reads when one
// arrives (cursor position, modifier keys) and the menu it then opens.
//
// NotifyIconService is the service; each tray component asks it once for a
// NotifyIcon of its own, which it can add to the notification area, modify
// and delete. The Qt implementation stands on QSystemTrayIcon (StatusNotifierItem
// or XEmbed, whichever the desktop offers); tests install FakeNotifyIconService
// (platform/FakeNotifyIcon.h).
#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace platform {

// What the notification area reports about one icon.
enum class NotifyMessage {
    MouseMove,
    LeftDown,
    LeftUp,
    LeftDouble,
    RightDown,
    RightUp,
    RightDouble,
    MiddleDown,
    MiddleUp,
    MiddleDouble,
};

// One icon of the notification area. It exists with its owner; it is in the
// notification area only between a successful Add and the next Delete.
class NotifyIcon {
public:
    virtual ~NotifyIcon() = default;
    // Puts the icon up. Fails when it is up already or no notification area exists.
    virtual bool Add(const QIcon& icon, const QString& tip) = 0;
    // Changes picture and tip of an icon that is up; fails for one that is not.
    virtual bool Modify(const QIcon& icon, const QString& tip) = 0;
    // Takes the icon down; fails for one that is not up.
    virtual bool Delete() = 0;
};

class NotifyIconService {
public:
    using Callback = std::function<void(NotifyMessage)>;

    virtual ~NotifyIconService() = default;
    // Whether the desktop has a notification area now. Without one, a program
    // must stay reachable another way (its window keeps its task-bar entry).
    virtual bool Available() const = 0;
    // A new icon, not yet up, whose mouse messages go to callback.
    virtual std::unique_ptr<NotifyIcon> CreateIcon(Callback callback) = 0;
    // The mouse cursor's screen position, when the desktop tells it.
    virtual std::optional<QPoint> CursorPos() const = 0;
    // The modifier keys held down now.
    virtual Qt::KeyboardModifiers KeyState() const = 0;
    // Opens a popup menu at a screen position and returns at once.
    virtual void Popup(QMenu& menu, QPoint at) = 0;
};

// The service in force, services().notifyIcons: the Qt implementation unless a
// test installed another. Never null.
std::shared_ptr<NotifyIconService>& notifyIconService();

std::shared_ptr<NotifyIconService> makeQtNotifyIconService();

} // namespace platform
