// The notification-area presence: the visible icon Traymoon with its menu, the
// 28 hidden holders of the phase icons, minimising and restoring, and the
// close with the 4-hour restart.
//
// While the icon is shown in a notification area the window has no task-bar
// entry of its own and "Minimera" hides it there. Without one the window keeps
// its task-bar entry and "Minimera" minimises it normally, so that the program
// can always be reached. An area that comes after the program, or comes back
// after a restart, gets the icon (TTrayIcon looks for it); the window then
// leaves the task bar. A window hidden there when its area goes comes back
// minimised, with its task-bar entry.
#include "app/orbelin333Unit.h"

#include "app/HandlerNet.h"
#include "app/Resources.h"
#include "app/Restart.h"
#include "components/TrayIcon.h"
#include "platform/TaskBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

void TForm1::BuildTrayPresence() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Open1 = PopupMenu1->addAction(tr("Öppna"));
    Open1->setObjectName(QStringLiteral("Open1"));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Close1 = PopupMenu1->addAction(tr("Avsluta"));
    Close1->setObjectName(QStringLiteral("Close1"));
    orbelin::Wire(Open1, &QAction::triggered, this, "Open1Click", &TForm1::Open1Click);
    orbelin::Wire(Close1, &QAction::triggered, this, "Close1Click", &TForm1::Close1Click);

    // The holders only keep the small icons of the phase slots; they never show one.
    for (int n = 1; n <= 28; ++n) {
        auto* holder = new components::TTrayIcon(this);
        holder->setObjectName(QStringLiteral("TrayIcon%1").arg(n));
        holder->SetIconVisible(false);
        holder->SetShowHint(false);
        holder->SetIcon(orbelin::resources::IconOf(orbelin::assets::TrayIcon(n)));
        TrayIcon[static_cast<std::size_t>(n)] = holder;
    }

    // The program's own icon until the first Moon view refresh shows the day's phase.
    Traymoon = new components::TTrayIcon(this);
    Traymoon->setObjectName(QStringLiteral("Traymoon"));
    Traymoon->SetHint(QStringLiteral("Orbelin"));
    Traymoon->SetShowHint(true);
    Traymoon->SetIconVisible(true);
    // The program's icon, the window's own: one decode serves both.
    Traymoon->SetIcon(windowIcon());
    Traymoon->SetPopupMenu(PopupMenu1);
    Traymoon->SetLeftPopup(true);
    Traymoon->SetStartMinimized(true);
    orbelin::Wire(Traymoon->OnShownChange, this, "TrayIconShownChange",
                  &TForm1::TrayIconShownChange);

    // The design is read: the components go live, Traymoon's icon goes up.
    for (int n = 1; n <= 28; ++n)
        TrayIcon[static_cast<std::size_t>(n)]->Loaded();
    Traymoon->Loaded();
    setWindowIcon(Traymoon->Icon());
}

void TForm1::ShowPhaseInTray(int slot) {
    trayIconSlot = slot;
    // Picture and icon holder of a slot carry the same number.
    const QIcon& picture =
        TrayIcon[static_cast<std::size_t>(orbelin::resources::PictureOfSlot(slot))]->Icon();
    // The picture up already stays: putting it up again would only have the
    // notification area draw it once more.
    if (Traymoon->Shown() && Traymoon->Icon().cacheKey() == picture.cacheKey())
        return;
    Traymoon->SetIcon(picture);
    // A new picture reaches the notification area only when the icon is put up again.
    Traymoon->SetIconVisible(false);
    Traymoon->SetIconVisible(true);
}

bool TForm1::IconInTray() const { return Traymoon && Traymoon->Shown(); }

void TForm1::TrayIconShownChange() {
    if (isVisible()) {
        platform::SetTaskBarEntry(*this, !IconInTray());
    } else if (!IconInTray() && minimizedToTray == 1) {
        // Hidden with no icon left to bring it back from: onto the task bar.
        platform::SetTaskBarEntry(*this, true);
        showMinimized();
    }
}

void TForm1::KeepHiddenInTray() { Traymoon->HideApplication(); }

void TForm1::Button2Click() {
    minimizedToTray = 1;
    Traymoon->HideApplication();
}

void TForm1::Open1Click() {
    Traymoon->HideApplication();
    Traymoon->ShowApplication();
    setWindowState(Qt::WindowNoState);
    minimizedToTray = 0;
}

void TForm1::Close1Click() { close(); }

void TForm1::Button3Click() { close(); }

void TForm1::TimerstartaomTimer() {
    // The new copy first, and the close only once it runs: when it cannot
    // start (the program's file removed or replaced by no program), this copy
    // stays, with the settings it holds, and tries again at the next mark.
    if (!orbelin::restart::LaunchNewCopy(Memospara.Lines(), programFile, restartArguments))
        return;
    restartPending = true;
    close();
}

void TForm1::FormClose() {
    // Nothing to do on the way out: a close by the user ends the program, and
    // the 4-hour restart started the new copy before it closed.
}

void TForm1::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
    // The program ends with its window, also when it closes hidden in the
    // notification area.
    QCoreApplication::quit();
}

void TForm1::showEvent(QShowEvent* e) {
    // Asked again at every show: a window manager forgets it for a hidden window.
    platform::SetTaskBarEntry(*this, !IconInTray());
    QWidget::showEvent(e);
    // Also sent when the window comes back from being minimised.
    MarkerTimersFollowWindow(!isMinimized());
    if (activateWhenShown_) {
        activateWhenShown_ = false;
        // Once the window is mapped: a window manager ignores a request before.
        QTimer::singleShot(0, this, [this] {
            raise();
            activateWindow();
        });
    }
}

void TForm1::hideEvent(QHideEvent* e) {
    // Also sent when the window is minimised.
    MarkerTimersFollowWindow(false);
    QWidget::hideEvent(e);
}

void TForm1::changeEvent(QEvent* e) {
    // Without a notification area the window was minimised, not hidden; once
    // the user brings it back from the task bar it is no longer in the tray, and
    // the end of an animation must not minimise it again.
    if (e->type() == QEvent::WindowStateChange && minimizedToTray == 1 && !IconInTray() &&
        !isMinimized() && isVisible())
        minimizedToTray = 0;
    QWidget::changeEvent(e);
}
