#include "assets/Assets.h"

#include "assets/RawPicture.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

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

// The head of a picture in the fast form, when the bytes hold one whole; the
// pixels must also lie on 32-bit words to be shown where they are.
std::optional<TRawHead> HeadOf(const uchar* data, qint64 size) {
    TRawHead head;
    if (size < static_cast<qint64>(sizeof head))
        return std::nullopt;
    std::memcpy(&head, data, sizeof head);
    if (std::memcmp(head.magic, kRawMagic, sizeof head.magic) != 0 || head.width == 0 ||
        head.height == 0 || head.width > 16384 || head.height > 16384 ||
        size != static_cast<qint64>(sizeof head) + 4LL * head.width * head.height ||
        reinterpret_cast<quintptr>(data + sizeof head) % 4 != 0)
        return std::nullopt;
    return head;
}

// The packed phase pictures lie one after another in the program file's
// read-only data. An unpacked picture's packed bytes are not read again until
// the picture comes up again, yet their pages stay mapped, and the kernel maps
// a file in large pieces: one unpack maps the neighbours' pages too, and the
// start-up animation would leave them all resident beside the one picture on
// show. So after each unpack the pages of the whole run are handed back; they
// stay in the page cache, and the next read of them maps them again.
class TPackedRun {
public:
    static const TPackedRun& Get() {
        static const TPackedRun run;
        return run;
    }

    void Release() const {
#if defined(__linux__)
        if (releasable_)
            madvise(reinterpret_cast<void*>(begin_), end_ - begin_, MADV_DONTNEED);
#endif
    }

private:
    TPackedRun() {
#if defined(__linux__)
        std::uintptr_t lo = UINTPTR_MAX, hi = 0;
        for (int n = 1; n <= kPhasePictureCount; ++n) {
            const QResource resource(RawName(PhasePicture(n)));
            if (!resource.isValid() || resource.compressionAlgorithm() == QResource::NoCompression)
                return;
            const auto at = reinterpret_cast<std::uintptr_t>(resource.data());
            lo = std::min(lo, at);
            hi = std::max(hi, at + static_cast<std::uintptr_t>(resource.size()));
        }
        // Only whole pages of the run, so that no other data loses its pages.
        page_ = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        begin_ = (lo + page_ - 1) / page_ * page_;
        end_ = hi / page_ * page_;
        releasable_ = begin_ < end_ && UnchangedFilePages();
#endif
    }

#if defined(__linux__)
    // Handing back pages of a private mapping drops what was written to them,
    // and the file's bytes come back instead. Resource data is never written,
    // but where it lies is the toolkit's business: only when every mapped page
    // of the run (the look at each picture above mapped some) is the file's
    // own page, unchanged, are the pages let go. Data that is never written
    // stays so, and one look suffices.
    bool UnchangedFilePages() const {
        const int fd = open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        std::vector<std::uint64_t> entries((end_ - begin_) / page_);
        const auto bytes = static_cast<ssize_t>(entries.size() * sizeof(std::uint64_t));
        const bool read = pread(fd, entries.data(), static_cast<size_t>(bytes),
                                static_cast<off_t>(begin_ / page_ * sizeof(std::uint64_t))) == bytes;
        close(fd);
        constexpr std::uint64_t kPresent = 1ULL << 63, kFileOrShared = 1ULL << 61;
        return read && std::all_of(entries.begin(), entries.end(), [](std::uint64_t e) {
                   return !(e & kPresent) || (e & kFileOrShared);
               });
    }
#endif

    std::uintptr_t page_ = 0, begin_ = 0, end_ = 0;
    bool releasable_ = false;
};

QImage RawPicture(const QString& name) {
    const QString raw = RawName(name);
    if (raw.isEmpty())
        return {};
    const QResource resource(raw);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const uchar* data = resource.data();
        const std::optional<TRawHead> head = HeadOf(data, resource.size());
        if (!head)
            return {};
        // Read-only over the program's own resource data, alive to its end.
        const int w = static_cast<int>(head->width), h = static_cast<int>(head->height);
        return QImage(data + sizeof(TRawHead), w, h, 4LL * w, QImage::Format_RGB32);
    }
    auto* bytes = new QByteArray(resource.uncompressedData());
    TPackedRun::Get().Release();
    const std::optional<TRawHead> head =
        HeadOf(reinterpret_cast<const uchar*>(bytes->constData()), bytes->size());
    if (!head) {
        delete bytes;
        return {};
    }
    // The image owns the unpacked bytes and lets them go with its last copy.
    const int w = static_cast<int>(head->width), h = static_cast<int>(head->height);
    return QImage(reinterpret_cast<uchar*>(bytes->data()) + sizeof(TRawHead), w, h, 4LL * w,
                  QImage::Format_RGB32, [](void* p) { delete static_cast<QByteArray*>(p); }, bytes);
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
