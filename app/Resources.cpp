#include "app/Resources.h"

#include <QFile>

namespace orbelin::resources {

QString PhasePicture(int n) { return QStringLiteral(":/phase/Image%1.png").arg(n); }
QString PhaseIcon(int n) { return QStringLiteral(":/tray/TrayIcon%1.png").arg(n); }
QString NewMoonIcon() { return QStringLiteral(":/window/newimg.png"); }
QString FirstQuarterIcon() { return QStringLiteral(":/window/firstimg.png"); }
QString FullMoonIcon() { return QStringLiteral(":/window/fullimg.png"); }
QString LastQuarterIcon() { return QStringLiteral(":/window/lastimg.png"); }
QString Image31() { return QStringLiteral(":/window/Image31.png"); }
QString Image32() { return QStringLiteral(":/window/Image32.png"); }
QString WorldMap() { return QStringLiteral(":/map/map.png"); }
QString Background() { return QStringLiteral(":/window/background.png"); }
QString Marker() { return QStringLiteral(":/map/prick.png"); }
QString RayHorizontal() { return QStringLiteral(":/map/prickvanst.png"); }
QString RayVertical() { return QStringLiteral(":/map/prickupp.png"); }
QString LineAcross() { return QStringLiteral(":/map/vansterhoger.png"); }
QString LineDown() { return QStringLiteral(":/map/uppner.png"); }

QString ProgramIcon() { return QStringLiteral(":/ui/orbelin.png"); }
QString WeekStartMark() { return QStringLiteral(":/window/weekmark.png"); }

QPixmap Load(const QString& name) {
    if (!QFile::exists(name))
        return {};
    return QPixmap(name);
}

} // namespace orbelin::resources
