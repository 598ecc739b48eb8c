// orbelin_assets_gen: writes every picture of the program.
//
//   orbelin_assets_gen --reference DIR --out DIR [--sheet FILE]
//
// --reference names the folder that holds geo/land-360x180.pgm; --out the
// folder that receives phase/, tray/, icon/, phasedate/, map/, ui/, cursor/
// and assets.qrc (normally the source tree's assets/); --sheet, if given, a
// contact sheet of everything. The output depends on nothing but the inputs:
// running it again writes the same bytes.
#include "ContactSheet.h"
#include "Icons.h"
#include "Moon.h"
#include "Phases.h"
#include "Pictures.h"
#include "WorldMap.h"

#include "assets/Assets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <stdexcept>

using namespace assetgen;

namespace {

// PNG with nothing but the pixels: no text, no time, a fixed resolution.
QByteArray EncodePng(QImage image) {
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    for (const QString& key : image.textKeys()) image.setText(key, QString());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) throw std::runtime_error("PNG encoding failed");
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); }

// The night side of a crescent glows faintly in the light of the Earth.
double EarthshineFor(double level) {
    const double k = LitFraction(level);
    if (level <= 0.0 || k >= 0.35) return 0.0;
    const double q = 1.0 - k / 0.35;
    return 0.018 * q * q;
}

constexpr int kDesktopIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

std::map<QString, QImage> MakeAssets(const QString& referenceDir) {
    std::map<QString, QImage> out;

    // The 28 phase pictures.
    const MoonSurface big(MoonView{300, 144, 3});
    for (int picture = 1; picture <= orbelin::assets::kPhasePictureCount; ++picture) {
        const PicturePhase ph = PhaseOfPicture(picture);
        QImage img(300, 300, QImage::Format_RGB888);
        if (ph.level <= 0.0) img.fill(Qt::black);  // new moon: all black
        else img = ToOpaquePicture(big.Render({ph.level, ph.waxing, EarthshineFor(ph.level)}));
        out[QStringLiteral("phase/%1.png").arg(Two(picture))] = img;
    }

    // The 28 tray icons; the holders of the thinnest phases share the dark one.
    const MoonSurface tray(MoonView{16, 7.5, 8});
    const IconStyle trayStyle = TrayIconStyle();
    const QImage dark = RenderIcon(tray, {0.0, true, 0.0}, trayStyle);
    for (int holder = 1; holder <= orbelin::assets::kTrayHolderCount; ++holder) {
        QImage icon = dark;
        bool allDark = false;
        for (int h : orbelin::assets::kAllDarkTrayHolders) allDark = allDark || h == holder;
        if (!allDark) {
            const PicturePhase ph = PhaseOfPicture(holder);
            const double level = LevelForLitFraction(TrayLitFraction(LitFraction(ph.level)));
            icon = RenderIcon(tray, {level, ph.waxing, 0.0}, trayStyle);
        }
        out[QStringLiteral("tray/%1.png").arg(Two(holder))] = icon;
    }

    // The four phase-date icons of the Moon view.
    const MoonSurface small(MoonView{30, 14, 6});
    const IconStyle dateStyle = PhaseDateIconStyle();
    out["phasedate/new.png"] = RenderIcon(small, {0.0, true, 0.0}, dateStyle);
    out["phasedate/first-quarter.png"] = RenderIcon(small, {0.5, true, 0.0}, dateStyle);
    out["phasedate/full.png"] = RenderIcon(small, {1.0, true, 0.0}, dateStyle);
    out["phasedate/last-quarter.png"] = RenderIcon(small, {0.5, false, 0.0}, dateStyle);

    // The program icon: a waxing gibbous Moon, in the sizes a desktop's
    // icon theme asks for. The program itself shows the 32 and the 256.
    for (int size : kDesktopIconSizes) {
        const MoonSurface s(MoonView{size, size / 2.0 - (size > 64 ? 4.0 : 0.5), size > 64 ? 2 : 8});
        out[QStringLiteral("icon/orbelin-%1.png").arg(size)] =
            RenderIcon(s, {0.7, true, 0.0}, ProgramIconStyle(size));
    }

    out["map/world.png"] =
        RenderWorldMap(ReadLandRaster(QDir(referenceDir).filePath("geo/land-360x180.pgm")));
    out["ui/background.png"] = RenderBackground();
    out["ui/marker.png"] = RenderMarker();
    out["ui/ray-horizontal.png"] = RenderRay(true);
    out["ui/ray-vertical.png"] = RenderRay(false);
    out["ui/crosshair-horizontal.png"] = RenderCrossHair(true);
    out["ui/crosshair-vertical.png"] = RenderCrossHair(false);
    out["ui/weekmark.png"] = RenderWeekStartMark();
    out["ui/image31.png"] = RenderBracket(9, 38);
    out["ui/image32.png"] = RenderBracket(11, 50);
    out["cursor/hand.png"] = RenderHandCursor();
    return out;
}

// Pictures only the installed icon theme holds, not the program.
bool DesktopOnly(const QString& name) {
    return name.startsWith(QLatin1String("icon/")) &&
           QStringLiteral(":/") + name != QLatin1String(orbelin::assets::kProgramIcon32) &&
           QStringLiteral(":/") + name != QLatin1String(orbelin::assets::kProgramIcon256);
}

QByteArray ResourceFile(const std::map<QString, QImage>& assets) {
    QByteArray qrc = "<!DOCTYPE RCC>\n<!-- Written by orbelin_assets_gen; see assets/README.md. -->\n"
                     "<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
    // The pictures with a fast form are embedded only in that form, which the
    // build makes from these PNGs.
    for (const auto& [name, image] : assets)
        if (!orbelin::assets::HasFastForm(QStringLiteral(":/") + name) && !DesktopOnly(name))
            qrc += "    <file>" + name.toUtf8() + "</file>\n";
    qrc += "  </qresource>\n</RCC>\n";
    return qrc;
}

int Usage() {
    std::fputs("usage: orbelin_assets_gen --reference DIR --out DIR [--sheet FILE]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QString referenceDir, outDir, sheet;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (i + 1 >= argc) return Usage();
        const QString value = QString::fromLocal8Bit(argv[++i]);
        if (arg == "--reference") referenceDir = value;
        else if (arg == "--out") outDir = value;
        else if (arg == "--sheet") sheet = value;
        else return Usage();
    }
    if (referenceDir.isEmpty() || outDir.isEmpty()) return Usage();
    try {
        const std::map<QString, QImage> assets = MakeAssets(referenceDir);
        for (const auto& [name, image] : assets) WriteFile(QDir(outDir).filePath(name), EncodePng(image));
        WriteFile(QDir(outDir).filePath("assets.qrc"), ResourceFile(assets));
        if (!sheet.isEmpty()) {
            // Text on the sheet needs the font system, so an application object.
            QTemporaryDir runtime;
            if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
            qputenv("QT_QPA_PLATFORM", "offscreen");
            QGuiApplication app(argc, argv);
            WriteFile(sheet, EncodePng(RenderContactSheet(assets)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orbelin_assets_gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
