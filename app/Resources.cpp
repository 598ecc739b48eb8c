#include "app/Resources.h"

#include "assets/Assets.h"

#include <QFile>

namespace orbelin::resources {

namespace a = orbelin::assets;

QString PhasePicture(int n) { return a::PhasePicture(n); }
QString PhaseIcon(int n) { return a::TrayIcon(n); }
QString NewMoonIcon() { return QString::fromLatin1(a::kNewMoonIcon); }
QString FirstQuarterIcon() { return QString::fromLatin1(a::kFirstQuarterIcon); }
QString FullMoonIcon() { return QString::fromLatin1(a::kFullMoonIcon); }
QString LastQuarterIcon() { return QString::fromLatin1(a::kLastQuarterIcon); }
QString Image31() { return QString::fromLatin1(a::kImage31); }
QString Image32() { return QString::fromLatin1(a::kImage32); }
QString WorldMap() { return QString::fromLatin1(a::kWorldMap); }
QString Background() { return QString::fromLatin1(a::kBackground); }
QString ProgramIcon() { return QString::fromLatin1(a::kProgramIcon32); }
QString WeekStartMark() { return QString::fromLatin1(a::kWeekStartMark); }
QString Marker() { return QString::fromLatin1(a::kMarker); }
QString RayHorizontal() { return QString::fromLatin1(a::kRayHorizontal); }
QString RayVertical() { return QString::fromLatin1(a::kRayVertical); }
QString LineAcross() { return QString::fromLatin1(a::kCrossHairHorizontal); }
QString LineDown() { return QString::fromLatin1(a::kCrossHairVertical); }

int PictureOfSlot(int slot) { return a::kPictureOfSlot.at(static_cast<std::size_t>(slot)); }


QPixmap Load(const QString& name) {
    a::InitResources();
    if (!QFile::exists(name))
        return {};
    return QPixmap(name);
}

} // namespace orbelin::resources
