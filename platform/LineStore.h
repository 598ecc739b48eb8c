// The program's line store: an ordered list of text lines that can be read
// from and written to a plain text file. It stands where the hidden multi-line
// text control of the window design stood, and holds the settings in memory.
//
// Files are read and written byte for byte as Latin-1, so every byte of a line
// survives a read and a write unchanged. Reading ends a line at CR, LF or CR LF;
// writing ends every line, the last included, with CR LF. Writing is atomic
// and durable: the lines go to a temporary file beside the target, which then
// replaces it, and the folder is synced after the rename, so a failed write
// leaves the old file as it was and a finished one stays after a power cut.
// The temporary file has no name while it is written where the file system
// allows (O_TMPFILE); elsewhere, and for the moment of the rename, it is
// ".NAME.orbelin-save-XXXXXX" beside the target. The replaced file's
// permissions and group carry over; a file of more than one hard link is
// refused, since a new file in its place would part it from its other names.
//
// Only regular files are read and written. A symbolic link is followed to the
// regular file it names (its target is written, the link stays, so a settings
// file kept in another folder and linked here keeps working); a link to
// anything else, a named pipe, a device or a directory is refused, so that
// reading never blocks and writing never replaces something that is no
// settings file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace platform {

// A file that could not be read or written; what() names the file and the reason.
class LineStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LineStore {
public:
    // Files above this size are refused as unreadable: a settings file is a
    // few dozen bytes, and reading anything much larger only risks memory.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
    // Files of more lines are refused too: every line costs far more memory
    // than its bytes, and a file of bare line ends would otherwise take some
    // fifty times its size. The bound lies far above any file the program
    // writes and keeps the lines of a file to a few megabytes.
    static constexpr qsizetype kMaxLines = 128 * 1024;
    // A temporary file of an interrupted save is left alone this long, in
    // case a save of another copy of the program is still writing it.
    static constexpr int kStaleTemporaryAgeSeconds = 60;

    LineStore() = default;
    explicit LineStore(QStringList lines) : lines_(std::move(lines)) {}

    const QStringList& Lines() const { return lines_; }
    void SetLines(QStringList lines) { lines_ = std::move(lines); }
    int Count() const { return static_cast<int>(lines_.size()); }

    // The line at index, or an empty text when there is none.
    QString Line(int index) const;
    // Replaces the line at index; a store shorter than that grows with empty lines.
    void SetLine(int index, const QString& text);

    // Replaces all lines with the file's. Throws LineStoreError when the file
    // is no regular file, cannot be opened or read, or holds more than
    // kMaxFileSize bytes or kMaxLines lines; the lines then stay as they were.
    void LoadFromFile(const QString& path);
    // Writes all lines to the file, replacing it atomically. Throws
    // LineStoreError on failure, and for lines that LoadFromFile would refuse
    // to read back; the file that was there is left untouched.
    void SaveToFile(const QString& path) const;

    // Removes the temporary files that saves to path left behind when they
    // were interrupted: regular files of this user beside the file saved,
    // named as a save names them, and older than kStaleTemporaryAgeSeconds.
    // Answers how many went; failures are ignored.
    static int RemoveStaleTemporaries(const QString& path);
    // Whether a file name is one a save to a file named base gives its
    // temporary file: a dot, base, ".orbelin-save-" and six letters or digits.
    static bool IsTemporaryName(const QString& name, const QString& base);

    // The lines of a file's bytes, and the bytes of lines as SaveToFile writes them.
    static QStringList SplitLines(const QByteArray& bytes);
    static QByteArray JoinLines(const QStringList& lines);
    // How many lines SplitLines finds in bytes, without building them.
    static qsizetype CountLines(const QByteArray& bytes);

private:
    QStringList lines_;
};

} // namespace platform
