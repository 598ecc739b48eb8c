#include "platform/FixedSizeWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

namespace platform {

namespace {

bool fixedSize(const QWindow& window) { return window.minimumSize() == window.maximumSize(); }

// Watches each window as the toolkit gives it its surface.
class MaximiseRefusal : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
            if (auto* window = qobject_cast<QWindow*>(watched))
                connect(window, &QWindow::windowStateChanged, this, &MaximiseRefusal::stateChanged,
                        Qt::UniqueConnection);
        return false;
    }

private:
    void stateChanged() {
        auto* window = qobject_cast<QWindow*>(sender());
        if (!window || !(window->windowStates() & Qt::WindowMaximized) || !fixedSize(*window))
            return;
        // The toolkit sent the request the moment the state was set, and would
        // send nothing more: it counts the window as maximised only once the
        // compositor says so. The request taken back right behind it reaches
        // the compositor in the same batch, before it answers.
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        if (auto* toplevel = native ? static_cast<xdg_toplevel*>(
                                          native->nativeResourceForWindow("xdg_toplevel", window))
                                    : nullptr)
            xdg_toplevel_unset_maximized(toplevel);
        window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
    }
};

} // namespace

void KeepFixedSizeWindowsUnmaximised() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new MaximiseRefusal(app));
}

} // namespace platform
