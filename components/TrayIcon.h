// TTrayIcon: one icon with a tip in the desktop's notification area.
//
// A non-visual component owned by a window. It puts its icon up through the
// platform's notify-icon service, turns the mouse messages the notification
// area sends back into its events, opens its popup menu at the cursor, and can
// hide and restore the application's window.
//
// A notification area may come after the program (a panel that starts late)
// or go and come back (a panel that restarts). A component whose icon is
// wanted looks at the area every kAreaCheckMs and puts its icon up whenever
// an area is there and the icon is not; Shown() tells whether it is up now.
//
// A tray icon is born loading, as one read from its window's design: the owner
// sets its properties and then calls Loaded(), which puts the icon up (or
// sends the one Delete an invisible icon gets). Until then property writes are
// stored and nothing reaches the notification area.
#pragma once

#include "platform/NotifyIcon.h"

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace components {

// Modifier keys and mouse buttons held at the moment of a mouse event.
struct TShiftState {
    Qt::KeyboardModifiers keys;
    Qt::MouseButtons buttons;
    friend bool operator==(const TShiftState&, const TShiftState&) = default;
};

// The application's show-main-form flag, platform::services().showMainForm:
// the program entry shows its main window after creating it only while this
// is on. On from the start.
bool ApplicationShowMainForm();
void SetApplicationShowMainForm(bool show);

class TTrayIcon : public QObject {
    Q_OBJECT

public:
    using MouseEvent =
        std::function<void(QObject* sender, Qt::MouseButton button, TShiftState shift, int x, int y)>;
    using MouseMoveEvent = std::function<void(QObject* sender, TShiftState shift, int x, int y)>;
    using NotifyEvent = std::function<void(QObject* sender)>;

    // The longest tip the notification area is given, in characters.
    static constexpr int kMaxTipLength = 63;
    // How often a wanted icon looks for a notification area, in ms.
    static constexpr int kAreaCheckMs = 2000;

    explicit TTrayIcon(QObject* owner);
    ~TTrayIcon() override;
    TTrayIcon(const TTrayIcon&) = delete;
    TTrayIcon& operator=(const TTrayIcon&) = delete;

    // Tip text; shown only while ShowHint is on. Writing it updates the icon.
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // The picture. Writing it does not change the icon already up: an owner
    // that wants the new picture shown turns IconVisible off and on again.
    const QIcon& Icon() const { return icon_; }
    void SetIcon(const QIcon& icon);

    // Whether the icon is in the notification area: on adds it, off deletes it.
    // The stored value follows the last write whatever the desktop answered.
    bool IconVisible() const { return iconVisible_; }
    void SetIconVisible(bool visible);

    // Whether the icon is really in a notification area now: put up, and the
    // area still there.
    bool Shown() const;
    // Looks at the notification area once (the periodic check runs it): a
    // wanted icon goes up when an area has come, and counts as gone when its
    // area went. Fires OnShownChange when Shown() changed.
    void CheckArea();
    // The periodic check; runs while the icon is wanted and loading is over.
    const QTimer& AreaCheck() const { return areaCheck_; }

    // Menu opened by a right press, and by a left one with LeftPopup. Not owned;
    // reads as null once the menu is gone.
    QMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(QMenu* menu) { popupMenu_ = menu; }
    bool LeftPopup() const { return leftPopup_; }
    void SetLeftPopup(bool on) { leftPopup_ = on; }

    // Hide the application as soon as the owner has loaded.
    bool StartMinimized() const { return startMinimized_; }
    void SetStartMinimized(bool on) { startMinimized_ = on; }

    NotifyEvent OnClick;       // left button pressed and released
    NotifyEvent OnDblClick;    // any button double-clicked
    MouseEvent OnMouseDown;    // a button pressed
    MouseEvent OnMouseUp;      // a button released
    MouseMoveEvent OnMouseMove; // the mouse moved over the icon
    NotifyEvent OnShownChange; // a notification area came or went under the icon

    // Called by the owner once it has set the properties; ends loading.
    virtual void Loaded();
    bool Loading() const { return loading_; }

    // Put the icon up, take it down, update picture and tip. Each answers
    // whether the notification area did it; while loading they do nothing
    // and answer false.
    virtual bool AddIcon();
    virtual bool DeleteIcon();
    virtual bool ModifyIcon();

    // Show and restore the owner's window, and hide it. Hiding needs the icon
    // shown to bring the window back from; without it hiding minimises
    // instead, so the window stays on the task bar.
    void ShowApplication();
    void HideApplication();

    // Opens PopupMenu at the mouse cursor, when there is a menu and a cursor position.
    void PopupAtCursor();

    TShiftState CurrentShiftState() const;

    // The tip as the notification area gets it: Hint cut to kMaxTipLength
    // characters, or empty while ShowHint is off.
    QString TipText() const;

protected:
    // Each calls the event of the same name when one is assigned.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(Qt::MouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);

private:
    // Turns one message of the notification area into the component's events.
    void WndProc(platform::NotifyMessage message);
    bool UpdateNotifyData() const;
    // The owner's window: the window the application shows and hides.
    QWidget* MainForm() const;

    QString hint_;
    bool showHint_ = false;
    QIcon icon_;
    bool iconVisible_ = true;
    QPointer<QMenu> popupMenu_;
    bool leftPopup_ = false;
    bool startMinimized_ = false;

    bool loading_ = true;
    bool clickPending_ = false;
    bool shown_ = false; // the last Add succeeded and no Delete or lost area followed
    QTimer areaCheck_;
    std::shared_ptr<platform::NotifyIconService> area_;
    std::unique_ptr<platform::NotifyIcon> shellIcon_;
};

} // namespace components
