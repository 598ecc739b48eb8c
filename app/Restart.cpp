#include "app/Restart.h"

#include "components/UrlLabel.h"
#include "platform/LineStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orbelin::restart {

namespace {

constexpr char kTag[] = "1:";
// SW_SHOW: the new copy opens its window as a normal start does.
constexpr int kShowNormally = 5;

} // namespace

QByteArray EncodeSettings(const QStringList& lines) {
    if (lines.size() > platform::LineStore::kMaxLines)
        return {};
    QByteArray value = QByteArray(kTag) + platform::LineStore::JoinLines(lines).toBase64();
    if (value.size() > kMaxValueSize)
        return {};
    return value;
}

std::optional<QStringList> DecodeSettings(const QByteArray& value) {
    if (value.size() > kMaxValueSize || !value.startsWith(kTag))
        return std::nullopt;
    const QByteArray::FromBase64Result bytes = QByteArray::fromBase64Encoding(
        value.mid(qsizetype(sizeof kTag) - 1), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes || platform::LineStore::CountLines(*bytes) > platform::LineStore::kMaxLines)
        return std::nullopt;
    return platform::LineStore::SplitLines(*bytes);
}

std::optional<QStringList> TakeHandedOverSettings() {
    if (!qEnvironmentVariableIsSet(kSettingsVariable))
        return std::nullopt;
    const QByteArray value = qgetenv(kSettingsVariable);
    qunsetenv(kSettingsVariable);
    return DecodeSettings(value);
}

QString OwnProgramFile() { return QCoreApplication::applicationFilePath(); }

bool LaunchNewCopy(const QStringList& lines, const QString& programFile, const QStringList& arguments) {
    // Never a bare name: that would be looked up in the current directory or
    // the search path, and could start some other program.
    const QFileInfo self(programFile);
    if (programFile.isEmpty() || !self.isAbsolute() || !self.isFile() || !self.isExecutable())
        return false;
    const QByteArray value = EncodeSettings(lines);
    // The new copy inherits the environment as it is at the start; the
    // variable is set for that moment only.
    if (!value.isEmpty())
        qputenv(kSettingsVariable, value);
    const bool started =
        components::LaunchFile(programFile, arguments, QDir::currentPath(), kShowNormally);
    qunsetenv(kSettingsVariable);
    return started;
}

} // namespace orbelin::restart
