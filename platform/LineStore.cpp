#include "platform/LineStore.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace {

// A save's temporary file is named ".obpref.ini.orbelin-save-k3Jq9Z": a dot,
// the saved file's name, a fixed mark and six letters or digits. No person
// names a file so, and start-up removes nothing else: not the user's
// "obpref.ini.backup" nor "obpref.ini.250101".
constexpr char kTemporaryMark[] = ".orbelin-save-";
constexpr char kSuffixChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kSuffixLength = 6;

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
    // Closes now and answers whether the close went well.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The regular file a save to path writes: path itself, or the file a link
// there names. Nothing when path names something else or a link to nothing;
// "exists" tells whether there is a file to replace.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat st{}; // when it exists
};

std::optional<SaveTarget> saveTarget(const std::string& path, int& error) {
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return SaveTarget{path, false, {}};
        error = errno;
        return std::nullopt;
    }
    if (S_ISREG(st.st_mode))
        return SaveTarget{path, true, st};
    if (!S_ISLNK(st.st_mode))
        return std::nullopt;
    // A link, perhaps to a link: the file at the end of the chain.
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                                &std::free);
    if (!resolved) {
        error = errno;
        return std::nullopt;
    }
    if (::stat(resolved.get(), &st) != 0) {
        error = errno;
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    return SaveTarget{resolved.get(), true, st};
}

// The folder part of a path ("." for a bare name) and the name in it.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The directory and the name of the file a save to path writes.
std::pair<QString, QString> savedFile(const QString& path) {
    int error = 0;
    const std::optional<SaveTarget> target = saveTarget(native(path), error);
    const QFileInfo info(target ? QFile::decodeName(target->path.c_str()) : path);
    return {info.absolutePath(), info.fileName()};
}

QString temporarySuffix() {
    QString suffix;
    for (int i = 0; i < kSuffixLength; ++i)
        suffix += QLatin1Char(
            kSuffixChars[QRandomGenerator::global()->bounded(int(sizeof kSuffixChars) - 1)]);
    return suffix;
}

bool writeAll(int fd, const QByteArray& bytes, int& error) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

// The bytes a save of lines writes to name. Never what the next start would
// refuse to read, counted as the read counts (a line holding a line end of
// its own reads as two).
QByteArray savedBytes(const QStringList& lines, const std::string& name) {
    if (lines.size() > LineStore::kMaxLines)
        fail("too many lines for", name);
    const QByteArray bytes = LineStore::JoinLines(lines);
    if (bytes.size() > LineStore::kMaxFileSize)
        fail("too large for", name);
    if (LineStore::CountLines(bytes) > LineStore::kMaxLines)
        fail("too many lines for", name);
    return bytes;
}

std::string temporaryName(const std::string& base) {
    return "." + base + kTemporaryMark + temporarySuffix().toStdString();
}

// Opens the file a save writes, in the folder dir of the saved file base
// (name for the messages). Where the file system allows, the file has no
// name while it is written and gets one only for the rename: a save killed on
// the way leaves nothing behind. Elsewhere it is made under its temporary
// name, given in temporary, and named is set. (Naming it takes its entry
// under /proc, or a privilege.)
int openTemporary(int dir, const std::string& base, const std::string& name,
                  std::string& temporary, bool& named) {
    int fd = -1;
    if (::access("/proc/self/fd", F_OK) == 0 || ::geteuid() == 0) {
        fd = ::openat(dir, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            fail("cannot write", name, errno);
    }
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(base);
        fd = ::openat(dir, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0666);
        if (fd < 0 && errno != EEXIST)
            fail("cannot write", name, errno);
        named = fd >= 0;
    }
    if (fd < 0)
        fail("cannot write", name, EEXIST);
    return fd;
}

// The replaced file's group and permissions carry over to the new one (its
// owner too where the program may give it, as root); a new file keeps the
// umask's. A group that cannot be kept takes its permissions with it, so that
// the lines reach no group they did not reach before. False, with errno, when
// the permissions cannot be set.
bool carryAccess(int fd, const struct stat& replaced) {
    mode_t mode = replaced.st_mode & 07777;
    const uid_t owner = ::geteuid() == 0 ? replaced.st_uid : static_cast<uid_t>(-1);
    if (::fchown(fd, owner, replaced.st_gid) != 0)
        mode &= ~static_cast<mode_t>(S_ISGID | S_IRWXG);
    return ::fchmod(fd, mode) == 0;
}

// Gives the finished, unnamed file fd a temporary name in dir and returns
// it. Linking by the file's entry under /proc needs no privilege; by the
// descriptor itself it needs one, but no /proc.
std::string nameTemporary(int fd, int dir, const std::string& base, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = temporaryName(base);
        bool named = ::linkat(AT_FDCWD, self.c_str(), dir, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!named && errno == ENOENT)
            named = ::linkat(fd, "", dir, temporary.c_str(), AT_EMPTY_PATH) == 0;
        if (named)
            return temporary;
        if (errno != EEXIST)
            fail("cannot write", name, errno);
    }
    fail("cannot write", name, EEXIST);
}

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

qsizetype LineStore::CountLines(const QByteArray& bytes) {
    const qsizetype n = bytes.size();
    qsizetype count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            ++count;
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    return start < n ? count + 1 : count;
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

    // Room for the file as it is and one byte more, to see it grow; more room
    // as it grows, but never beyond one byte over the limit.
    QByteArray bytes(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < kMaxFileSize + 1) {
        if (got == bytes.size())
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, kMaxFileSize + 1));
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
    if (CountLines(bytes) > kMaxLines)
        fail("too many lines:", name);
    lines_ = SplitLines(bytes);
}

void LineStore::SaveToFile(const QString& path) const {
    const std::string name = native(path);
    const QByteArray bytes = savedBytes(lines_, name);

    int error = 0;
    const std::optional<SaveTarget> target = saveTarget(name, error);
    if (!target)
        fail("not a regular file, or a link to none:", name, error);

    // A file of more than one name would keep the old lines under the
    // others and lose the link: a save refuses it rather than split it.
    if (target->exists && target->st.st_nlink > 1)
        fail("more than one hard link, not replaced:", target->path);

    // The temporary file lies beside the file it replaces, so that the
    // rename stays on one file system and is atomic.
    const auto [folder, base] = splitPath(target->path);
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        fail("cannot write", name, errno);
    std::string temporary;
    bool named = false;
    Descriptor file(openTemporary(dir.get(), base, name, temporary, named));
    const auto discard = [&](const char* what, int err) {
        if (named)
            ::unlinkat(dir.get(), temporary.c_str(), 0);
        fail(what, name, err);
    };
    if (target->exists && !carryAccess(file.get(), target->st))
        discard("cannot write", errno);
    if (!writeAll(file.get(), bytes, error))
        discard("cannot write", error);
    if (::fsync(file.get()) != 0)
        discard("cannot write", errno);
    if (!named)
        temporary = nameTemporary(file.get(), dir.get(), base, name);
    named = true;
    // Nothing between the naming and the rename: that is the one moment at
    // which a kill leaves the file behind.
    if (::renameat(dir.get(), temporary.c_str(), dir.get(), base.c_str()) != 0)
        discard("cannot replace", errno);
    if (!file.close())
        fail("cannot write", name, errno);
    // The rename is the folder's change: until the folder is on disk, a power
    // cut may bring the old file back. A folder that cannot be synced at all
    // (EINVAL) has nothing to wait for.
    if (::fsync(dir.get()) != 0 && errno != EINVAL)
        fail("cannot write", name, errno);
}

bool LineStore::IsTemporaryName(const QString& name, const QString& base) {
    const QString head = QLatin1Char('.') + base + QLatin1String(kTemporaryMark);
    if (name.size() != head.size() + kSuffixLength || !name.startsWith(head))
        return false;
    for (qsizetype i = head.size(); i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.unicode() > 0x7f || !std::strchr(kSuffixChars, static_cast<char>(c.unicode())))
            return false;
    }
    return true;
}

int LineStore::RemoveStaleTemporaries(const QString& path) {
    const auto [directory, base] = savedFile(path);
    const std::string dirName = native(directory);
    DIR* dir = ::opendir(dirName.c_str());
    if (!dir)
        return 0;
    const time_t oldest = std::time(nullptr) - kStaleTemporaryAgeSeconds;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (!IsTemporaryName(entryName, base))
            continue;
        struct stat st{};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Ours only: a regular file of this user that no save is still writing.
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime > oldest)
            continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

} // namespace platform
