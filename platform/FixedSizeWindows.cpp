#include "platform/FixedSizeWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"

#include <dlfcn.h>

namespace platform {

namespace {

// The two functions of the Wayland client library the request needs, found
// where the toolkit's Wayland plugin loaded it. Linked with the program, the
// library (with libffi) came with every start on X11 too, where nothing
// calls it: 28 KiB of written memory and its relocations.
struct WaylandClient {
    decltype(&::wl_proxy_marshal_flags) marshalFlags = nullptr;
    decltype(&::wl_proxy_get_version) getVersion = nullptr;
};

const WaylandClient* waylandClient() {
    static const WaylandClient client = [] {
        WaylandClient c;
        if (void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_NOLOAD)) {
            c.marshalFlags = reinterpret_cast<decltype(c.marshalFlags)>(
                dlsym(library, "wl_proxy_marshal_flags"));
            c.getVersion =
                reinterpret_cast<decltype(c.getVersion)>(dlsym(library, "wl_proxy_get_version"));
        }
        return c;
    }();
    return client.marshalFlags && client.getVersion ? &client : nullptr;
}

// xdg_toplevel_unset_maximized, through the functions found above.
void unsetMaximized(xdg_toplevel* toplevel, const WaylandClient& client) {
    auto* proxy = reinterpret_cast<wl_proxy*>(toplevel);
    client.marshalFlags(proxy, XDG_TOPLEVEL_UNSET_MAXIMIZED, nullptr, client.getVersion(proxy), 0);
}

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
        const WaylandClient* client = waylandClient();
        if (auto* toplevel = native && client
                                 ? static_cast<xdg_toplevel*>(
                                       native->nativeResourceForWindow("xdg_toplevel", window))
                                 : nullptr)
            unsetMaximized(toplevel, *client);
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
