#include "platform/LineStore.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace platform {

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& path, int error = 0) {
    std::string text = what + " " + path;
    if (error != 0)
        text += ": " + std::string(std::strerror(error));
    throw LineStoreError(text);
}

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

} // namespace

QString LineStore::Line(int index) const {
    if (index < 0 || index >= Count())
        return {};
    return lines_[index];
}

void LineStore::SetLine(int index, const QString& text) {
    if (index < 0)
        return;
    while (Count() <= index)
        lines_.append(QString());
    lines_[index] = text;
}

QStringList LineStore::SplitLines(const QByteArray& bytes) {
    QStringList lines;
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(QString::fromLatin1(bytes.constData() + start, i - start));
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Text after the last line end is a line of its own; a final line end adds none.
    if (start < n)
        lines.append(QString::fromLatin1(bytes.constData() + start, n - start));
    return lines;
}

QByteArray LineStore::JoinLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    return bytes;
}

void LineStore::LoadFromFile(const QString& path) {
    const std::string name = native(path);
    // A look first: opening some devices does things of its own (a tape rewinds).
    struct stat st{};
    if (::stat(name.c_str(), &st) != 0)
        fail("cannot open", name, errno);
    if (!S_ISREG(st.st_mode))
        fail("not a regular file:", name);
    // Without O_NONBLOCK a named pipe put there meanwhile would block the open
    // until some writer came; the check after opening refuses it.
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        fail("cannot open", name, errno);
    if (::fstat(fd.get(), &st) != 0)
        fail("cannot read", name, errno);
    if (!S_ISREG(st.st_mode))
        fail("not a regular file:", name);
    if (st.st_size > kMaxFileSize)
        fail("file too large:", name);

    // Read no more than the limit even if the file grows meanwhile.
    QByteArray bytes(kMaxFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("cannot read", name, errno);
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > kMaxFileSize)
        fail("file too large:", name);
    bytes.truncate(got);
    bytes.squeeze();
    lines_ = SplitLines(bytes);
}

void LineStore::SaveToFile(const QString& path) const {
    // Whatever is there, after following links, must be a file to replace.
    const std::string name = native(path);
    struct stat st{};
    if (::stat(name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        fail("not a regular file:", name);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw LineStoreError("cannot write " + path.toStdString() + ": " +
                             file.errorString().toStdString());
    const QByteArray bytes = JoinLines(lines_);
    // commit() alone would rename a temporary file whose buffered bytes failed
    // to reach the disk (a full disk, a size limit): check the write and the
    // flush before the old file is replaced.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        throw LineStoreError("cannot write " + path.toStdString() + ": " +
                             file.errorString().toStdString());
    }
    if (!file.commit())
        throw LineStoreError("cannot replace " + path.toStdString() + ": " +
                             file.errorString().toStdString());
}

} // namespace platform
