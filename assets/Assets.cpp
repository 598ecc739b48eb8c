#include "assets/Assets.h"

#include "assets/RawPicture.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <cstring>
#include <optional>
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

namespace {

// ":/ui/background.png" -> ":/raw/ui/background.rgb32"
QString RawName(const QString& name) {
    if (!name.startsWith(QLatin1String(":/")) || !name.endsWith(QLatin1String(".png")))
        return {};
    return QStringLiteral(":/raw/") + name.mid(2, name.size() - 6) + QStringLiteral(".rgb32");
}

// The head of a picture in the fast form and the format its pixels are in,
// when the bytes hold one whole; the pixels must also lie on 32-bit words to
// be shown where they are.
struct TRawPixels {
    TRawHead head;
    QImage::Format format;
};

std::optional<TRawPixels> HeadOf(const uchar* data, qint64 size) {
    TRawHead head;
    if (size < static_cast<qint64>(sizeof head))
        return std::nullopt;
    std::memcpy(&head, data, sizeof head);
    QImage::Format format;
    if (std::memcmp(head.magic, kRawMagic, sizeof head.magic) == 0)
        format = QImage::Format_RGB32;
    else if (std::memcmp(head.magic, kRawAlphaMagic, sizeof head.magic) == 0)
        format = QImage::Format_ARGB32_Premultiplied;
    else
        return std::nullopt;
    if (head.width == 0 || head.height == 0 || head.width > 16384 || head.height > 16384 ||
        size != static_cast<qint64>(sizeof head) + 4LL * head.width * head.height ||
        reinterpret_cast<quintptr>(data + sizeof head) % 4 != 0)
        return std::nullopt;
    return TRawPixels{head, format};
}

QImage RawPicture(const QString& name) {
    const QString raw = RawName(name);
    if (raw.isEmpty())
        return {};
    const QResource resource(raw);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const uchar* data = resource.data();
        const std::optional<TRawPixels> pixels = HeadOf(data, resource.size());
        if (!pixels)
            return {};
        // Read-only over the program's own resource data, alive to its end.
        const int w = static_cast<int>(pixels->head.width), h = static_cast<int>(pixels->head.height);
        return QImage(data + sizeof(TRawHead), w, h, 4LL * w, pixels->format);
    }
    auto* bytes = new QByteArray(resource.uncompressedData());
    const std::optional<TRawPixels> pixels =
        HeadOf(reinterpret_cast<const uchar*>(bytes->constData()), bytes->size());
    if (!pixels) {
        delete bytes;
        return {};
    }
    // The image owns the unpacked bytes and lets them go with its last copy.
    const int w = static_cast<int>(pixels->head.width), h = static_cast<int>(pixels->head.height);
    return QImage(reinterpret_cast<uchar*>(bytes->data()) + sizeof(TRawHead), w, h, 4LL * w,
                  pixels->format, [](void* p) { delete static_cast<QByteArray*>(p); }, bytes);
}

} // namespace

bool HasPicture(const QString& name) {
    InitResources();
    const QString raw = RawName(name);
    return (!raw.isEmpty() && QResource(raw).isValid()) || QFile::exists(name);
}

QImage Picture(const QString& name) {
    InitResources();
    QImage picture = RawPicture(name);
    if (picture.isNull() && name.endsWith(QLatin1String(".png"))) {
        // Told the format, the reader takes the toolkit's own PNG decoder;
        // left to guess, it would first load every image plugin to ask it.
        QImageReader reader(name, "png");
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
    }
    return picture;
}

} // namespace orbelin::assets
