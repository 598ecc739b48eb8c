#include "platform/LineStore.h"

#include <QFile>
#include <QSaveFile>

namespace platform {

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LineStoreError("cannot open " + path.toStdString() + ": " +
                             file.errorString().toStdString());
    if (file.size() > kMaxFileSize)
        throw LineStoreError("file too large: " + path.toStdString());
    // Read no more than the limit even if the file grows meanwhile (or reports no size).
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        throw LineStoreError("cannot read " + path.toStdString() + ": " +
                             file.errorString().toStdString());
    if (bytes.size() > kMaxFileSize)
        throw LineStoreError("file too large: " + path.toStdString());
    lines_ = SplitLines(bytes);
}

void LineStore::SaveToFile(const QString& path) const {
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
