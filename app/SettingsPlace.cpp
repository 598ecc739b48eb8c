/*
 * Works out where the settings file lives, picks the file to read at start and makes the folder
 * ready for a save. The two factories only build paths; the disk is examined later, in FileToRead
 * and PrepareFolder, so each call sees its state at that moment. A place with empty folder and
 * earlierFile reads and writes `file` alone.
 */
#include "app/SettingsPlace.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orbelin {

namespace {

constexpr char kFileName[] = "obpref.ini";

// A relative path counts as unset, because its meaning would change with the current directory.
QString absoluteOrEmpty(const std::optional<std::string>& value) {
    if (!value)
        return {};
    const QString path = QString::fromLocal8Bit(value->c_str());
    return QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

QString homeDirectory(const platform::Environment& environment) {
    QString home = absoluteOrEmpty(environment("HOME"));
    if (home.isEmpty()) {
        std::vector<char> buffer(16384);
        // The entry's strings live in buffer, so pw_dir has to be copied before the buffer goes.
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            found->pw_dir)
            home = absoluteOrEmpty(std::string(found->pw_dir));
    }
    return home;
}

} // namespace

SettingsPlace SettingsPlace::CurrentDirectory() { return {QString::fromLatin1(kFileName), {}, {}}; }

SettingsPlace SettingsPlace::FromXdg(const platform::Environment& environment) {
    // Needed even when XDG_CONFIG_HOME is set, for earlierFile below.
    const QString home = homeDirectory(environment);
    QString base = absoluteOrEmpty(environment("XDG_CONFIG_HOME"));
    if (base.isEmpty())
        base = home.isEmpty() ? QString() : home + QStringLiteral("/.config");
    if (base.isEmpty()) // no home at all: nowhere but here
        return CurrentDirectory();
    SettingsPlace place;
    place.folder = base + QStringLiteral("/orbelin");
    place.file = place.folder + QLatin1Char('/') + QLatin1String(kFileName);
    if (!home.isEmpty())
        place.earlierFile = home + QLatin1Char('/') + QLatin1String(kFileName);
    return place;
}

QString SettingsPlace::FileToRead() const {
    const QFileInfo info(file);
    if (info.exists() || info.isSymLink() || earlierFile.isEmpty() || !QFileInfo::exists(earlierFile))
        return file;
    return earlierFile;
}

bool SettingsPlace::PrepareFolder() const {
    if (folder.isEmpty())
        return true;
    // The missing parts, outermost first, each made private to the user.
    std::vector<QByteArray> missing;
    // With only /home/u present, /home/u/.config/orbelin collects orbelin, then .config; the
    // reversed loop below creates .config first. A link to a folder passes isDir and ends the
    // climb.
    for (QString part = folder; !QFileInfo(part).isDir();) {
        if (QFileInfo(part).isSymLink() || QFileInfo::exists(part))
            return false; // something else stands where a folder must be
        missing.push_back(QFile::encodeName(part));
        const QString parent = QFileInfo(part).path();
        if (parent == part)
            return false;
        part = parent;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->constData(), 0700) == 0)
            ::chmod(it->constData(), 0700); // whatever the umask left of it
        else if (errno != EEXIST)
            return false;
    }
    // EEXIST passes above because another process may have made the part meanwhile; this check
    // settles whether it is a folder.
    return QFileInfo(folder).isDir();
}

} // namespace orbelin
