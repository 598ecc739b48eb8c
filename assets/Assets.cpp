#include "assets/Assets.h"

#include <QCursor>
#include <QPixmap>

#include <stdexcept>

// Q_INIT_RESOURCE declares the resource's init function where it stands, so
// it must stand outside any namespace.
static void InitAssetsResource() { Q_INIT_RESOURCE(assets); }

namespace orbelin::assets {

namespace {

QString Numbered(const char* folder, int n, int count) {
    if (n < 1 || n > count) throw std::out_of_range("no picture number " + std::to_string(n));
    return QStringLiteral(":/%1/%2.png").arg(QLatin1String(folder)).arg(n, 2, 10, QChar('0'));
}

} // namespace

void InitResources() {
    static const bool done = (InitAssetsResource(), true);
    (void)done;
}

QString PhasePicture(int picture) { return Numbered("phase", picture, kPhasePictureCount); }

QString TrayIcon(int holder) { return Numbered("tray", holder, kTrayHolderCount); }

QCursor HandCursor() {
    InitResources();
    return QCursor(QPixmap(QString::fromLatin1(kHandCursor)), kHandCursorHotX, kHandCursorHotY);
}

} // namespace orbelin::assets
