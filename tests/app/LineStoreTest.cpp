/*
 * Holds LineStore to its contract for reading, saving and clearing up after itself, with real
 * files, pipes, links and limits in a temporary directory. A typical save test first stores an old
 * text, provokes a save, and then checks three things: whether it threw, which bytes the file now
 * has, and what else lies in the directory. Failure has to be an exception that leaves both the
 * file and the lines in memory as they were. Steps that could hang or end the process run in a
 * child, whose exit status carries the verdict. Some checks need root, /proc or O_TMPFILE and are
 * left out without them.
 */
#include "platform/LineStore.h"

#include "FileSizeLimit.h"
#include "platform/ProgramStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <utime.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace {

using platform::LineStore;

// Every name in a folder, hidden ones too.
QStringList allNames(const QString& folder) {
    // Hidden is needed because a save's temporary names begin with a dot, System because pipes,
    // device nodes and broken links are not listed otherwise. Sorting by name lets callers compare
    // with a fixed list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// CR LF has to be tried before a lone CR: "a\r\r\nb" holds a CR and then a CR LF, two ends, and so
// gives "a", "" and "b". Text after the last end is a line of its own, but an end at the very end
// of the bytes starts no further one.
TEST(LineStore, ReadingEndsLinesAtCrLfAndCrLf) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"crlf", "59\r\n-18\r\n", {"59", "-18"}},
        {"lf", "59\n-18\n", {"59", "-18"}},
        {"cr", "59\r-18\r", {"59", "-18"}},
        {"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"no final end", "59\r\n1", {"59", "1"}},
        {"empty lines", "\r\n\n\r", {"", "", ""}},
        {"cr then crlf", "a\r\r\nb", {"a", "", "b"}},
        {"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineStore::SplitLines(c.bytes), c.lines) << c.name;
}

// The last line gets its end too, so an empty list (no bytes) and a list of one empty line (CR LF)
// stay apart in the file.
TEST(LineStore, WritingEndsEveryLineWithCrLf) {
    EXPECT_EQ(LineStore::JoinLines({"59", "", "-18"}), QByteArray("59\r\n\r\n-18\r\n"));
    EXPECT_EQ(LineStore::JoinLines({}), QByteArray());
}

// One line of the 254 byte values that are not line ends. A reader that decoded UTF-8 would
// replace the bytes that are invalid there, so each byte has to become one character and return as
// the same byte.
TEST(LineStore, EveryByteSurvivesReadAndWrite) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
    // JoinLines ends every line, so without this end the result would be two bytes longer than the
    // input.
    bytes += "\r\n";
    EXPECT_EQ(LineStore::JoinLines(LineStore::SplitLines(bytes)), bytes);
}

TEST(LineStore, SaveThenLoadGivesTheLinesBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obpref.ini");
    LineStore out({"59", "-18", "x y", "", "å"});
    out.SaveToFile(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The "å" of the store is written as the single byte E5, its Latin-1 value, not as the two
    // bytes of UTF-8.
    EXPECT_EQ(file.readAll(), QByteArray("59\r\n-18\r\nx y\r\n\r\n\xe5\r\n"));
    LineStore in;
    in.LoadFromFile(path);
    EXPECT_EQ(in.Lines(), out.Lines());
    // Nothing but the file itself is left in the directory.
    EXPECT_EQ(allNames(dir.path()), QStringList{"obpref.ini"});
}

TEST(LineStore, UnreadableFileThrowsAndKeepsTheLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Lines put in beforehand show that a failed load does not clear or partly replace what the
    // store held.
    LineStore store({"a", "b"});
    EXPECT_THROW(store.LoadFromFile(dir.filePath("missing.ini")), platform::LineStoreError);
    EXPECT_THROW(store.LoadFromFile(dir.path()), platform::LineStoreError); // a directory
    EXPECT_EQ(store.Lines(), (QStringList{"a", "b"}));
}

TEST(LineStore, FileThatReportsNoSizeIsReadWhole) {
    // Files of /proc report a size of 0 and still hold text.
    const QString status = QStringLiteral("/proc/self/status");
    if (!QFileInfo(status).isFile())
        GTEST_SKIP() << "no /proc";
    LineStore store;
    // The reader has to go on until the end of the file: one that took the reported size as the
    // amount to read would stop with no lines.
    store.LoadFromFile(status);
    ASSERT_GT(store.Count(), 5);
    EXPECT_TRUE(store.Line(0).startsWith(QStringLiteral("Name:"))) << store.Line(0).toStdString();
}

TEST(LineStore, OversizedFileIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("big.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One byte above the limit, the smallest size that must be refused.
    ASSERT_TRUE(file.resize(LineStore::kMaxFileSize + 1)); // sparse, costs no disk
    file.close();
    LineStore store({"a"});
    EXPECT_THROW(store.LoadFromFile(path), platform::LineStoreError);
    EXPECT_EQ(store.Lines(), QStringList{"a"});
}

TEST(LineStore, SaveIntoMissingDirectoryThrows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_THROW(LineStore({"a"}).SaveToFile(dir.filePath("no/such/obpref.ini")),
                 platform::LineStoreError);
}

TEST(LineStore, SaveThatCannotWriteEveryByteKeepsTheOldFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obpref.ini");
    LineStore({"old"}).SaveToFile(path);
    bool thrown = false;
    {
        // The guard lives only to the end of this block. Inside it the outcome is just noted in a
        // flag; reading the file back and listing the directory come after it.
        FileSizeLimit limit;
        ASSERT_TRUE(limit.Active());
        try {
            LineStore({"new", "lines"}).SaveToFile(path);
        } catch (const platform::LineStoreError&) {
            thrown = true;
        }
    }
    EXPECT_TRUE(thrown);
    LineStore in;
    in.LoadFromFile(path);
    EXPECT_EQ(in.Lines(), QStringList{"old"});
    // A save that fails halfway also has to take its temporary file away.
    EXPECT_EQ(allNames(dir.path()), QStringList{"obpref.ini"});
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a
// comparison proves something only when it expects some bytes.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// What lies in a directory besides the file one expects: the kind of a node
// that must survive a refused read or save.
bool isFifo(const QString& path) {
    // lstat looks at the name itself, so a link to a pipe answers false, as does a name that does
    // not exist.
    struct stat st{};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

TEST(LineStore, ReadingANamedPipeIsRefusedAtOnce) {
    // A reader that opened the pipe would wait for a writer for ever; the
    // child gives it ten seconds.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("obpref.ini");
    ASSERT_TRUE(makeFifo(fifo));
    // Through the link the name itself is no pipe, so the refusal has to go by what the link leads
    // to.
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("link.ini")));
    for (const QString& path : {fifo, dir.filePath("link.ini")}) {
        // The child's exit code tells the cases apart: 0 for a refusal that kept the lines, 3 for
        // one that changed them, 2 for a load that did not throw. A hang ends by SIGALRM, which is
        // no exit code at all and fails as well; its default action is set first, since an ignored
        // alarm would end nothing. _Exit runs no destructors, so the child does not delete the
        // directory the parent still uses.
        EXPECT_EXIT(
            {
                std::signal(SIGALRM, SIG_DFL);
                ::alarm(10);
                LineStore store({"a"});
                try {
                    store.LoadFromFile(path);
                } catch (const platform::LineStoreError&) {
                    std::_Exit(store.Lines() == QStringList{"a"} ? 0 : 3);
                }
                std::_Exit(2);
            },
            ::testing::ExitedWithCode(0), "")
            << path.toStdString();
    }
}

TEST(LineStore, SaveRefusesAnythingButARegularFileAndLeavesItAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("fifo");
    ASSERT_TRUE(makeFifo(fifo));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    // A device node of our own (only root may make one), never a real one of the system.
    const QString device = dir.filePath("null");
    // Without the right to make a node this is false, and both the case for it and its later
    // checks are dropped.
    const bool haveDevice =
        ::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;

    struct Case {
        const char* name;
        QString linkTo; // empty: obpref.ini is the node itself
        QString node;
    };
    std::vector<Case> cases = {
        {"named pipe", {}, fifo},
        {"link to a named pipe", fifo, fifo},
        {"link to a folder", dir.filePath("folder"), dir.filePath("folder")},
        {"link to nothing", dir.filePath("missing"), dir.filePath("missing")},
    };
    if (haveDevice)
        cases.push_back({"link to a device", device, device});
    for (const Case& c : cases) {
        const QString path = dir.filePath("obpref.ini");
        // Takes away the link the previous case left; removing a link does not touch what it
        // names. In the first round there is nothing to remove, so the result is not checked.
        QFile::remove(path);
        if (c.linkTo.isEmpty()) {
            // The pipe itself moves to the saved path, so that this case has no link in between.
            // It has to move back at the end of the round, because the next case links to its old
            // place.
            ASSERT_TRUE(QFile::rename(c.node, path)) << c.name;
        } else {
            ASSERT_TRUE(QFile::link(c.linkTo, path)) << c.name;
        }
        EXPECT_THROW(LineStore({"59"}).SaveToFile(path), platform::LineStoreError) << c.name;
        // Where the node is now: at the saved path if it was moved there, otherwise where it was
        // made.
        const QString node = c.linkTo.isEmpty() ? path : c.node;
        if (node == fifo || c.linkTo.isEmpty()) {
            EXPECT_TRUE(isFifo(node)) << c.name;
        }
        if (c.linkTo.isEmpty()) {
            ASSERT_TRUE(QFile::rename(path, fifo)); // back for the next case
        } else {
            // A save that renamed its new file over the path would have turned the link into a
            // regular file.
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << c.name << ": the link stays";
        }
    }
    // Saving through a link to nothing must not create the file the link names.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    if (haveDevice) {
        struct stat st{};
        ASSERT_EQ(::lstat(QFile::encodeName(device).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    // Nothing was left beside the refused targets.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot)
                  .size(),
              haveDevice ? 4 : 3);
}

TEST(LineStore, SaveThroughALinkWritesTheFileItNamesAndKeepsTheLink) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("dotfiles"));
    const QString kept = dir.filePath("dotfiles/obpref.ini");
    LineStore({"old"}).SaveToFile(kept);
    // Rights for the owner alone, narrower than a new file commonly gets, so that the check below
    // can tell kept rights from fresh ones.
    ASSERT_TRUE(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner));
    const QString link = dir.filePath("obpref.ini");
    // The target is relative, so it has to be resolved from the folder the link is in and not from
    // the working directory.
    ASSERT_TRUE(QFile::link("dotfiles/obpref.ini", link));

    LineStore({"59", "-18"}).SaveToFile(link);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), QFileInfo(kept).absoluteFilePath());
    EXPECT_EQ(fileBytes(kept), QByteArray("59\r\n-18\r\n"));
    // Qt reports the rights of the current user beside those of the owner. The test owns the file,
    // so the two flags set above come back as four.
    EXPECT_EQ(QFile::permissions(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                            QFile::WriteUser);
    EXPECT_EQ(allNames(dir.filePath("dotfiles")), QStringList{"obpref.ini"});
}

TEST(LineStore, ReadingIsBoundedByLinesAsWellAsBytes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obpref.ini");
    struct Case {
        const char* name;
        QByteArray bytes;
        bool read;
    };
    // With only line ends in the file, each end makes one empty line. The CR LF row has twice as
    // many bytes as lines and must still be read, so the pair counts as one end. In the last row
    // the "x" after the final CR is a line more than the limit.
    const Case cases[] = {
        {"lines at the limit", QByteArray(LineStore::kMaxLines, '\n'), true},
        {"one line more", QByteArray(LineStore::kMaxLines + 1, '\n'), false},
        {"crlf counts once", QByteArray("\r\n").repeated(LineStore::kMaxLines), true},
        {"text after the last end", QByteArray(LineStore::kMaxLines, '\r') + "x", false},
    };
    for (const Case& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        // The count and the split have to agree on every kind of end, or a file could pass the
        // limit by one and break it by the other.
        EXPECT_EQ(LineStore::CountLines(c.bytes), LineStore::SplitLines(c.bytes).size()) << c.name;
        LineStore store({"a"});
        if (c.read) {
            EXPECT_NO_THROW(store.LoadFromFile(path)) << c.name;
            EXPECT_EQ(store.Count(), LineStore::CountLines(c.bytes)) << c.name;
        } else {
            EXPECT_THROW(store.LoadFromFile(path), platform::LineStoreError) << c.name;
            EXPECT_EQ(store.Lines(), QStringList{"a"}) << c.name;
        }
    }
}

TEST(LineStore, SaveNeverWritesAFileThatReadingWouldRefuse) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obpref.ini");
    // Bare line ends read from a file come back as CR LF, twice the bytes.
    const qint64 limit = LineStore::kMaxFileSize;
    struct Case {
        const char* name;
        QStringList lines;
        bool saved;
    };
    // The limits apply to the bytes as written, ends included: limit - 2 letters and one CR LF
    // make exactly the limit, limit - 1 letters make one byte too many. Lines are counted as a
    // reader would find them: kMaxLines - 1 empty entries and "a\rb" are kMaxLines entries in the
    // list, but kMaxLines + 1 lines when read back.
    const Case cases[] = {
        {"bytes at the limit", {QString(limit - 2, QLatin1Char('x'))}, true},
        {"one byte over", {QString(limit - 1, QLatin1Char('x'))}, false},
        {"lines at the limit", QStringList(LineStore::kMaxLines, QString()), true},
        {"one line over", QStringList(LineStore::kMaxLines + 1, QString()), false},
        {"a line end inside a line reads as two",
         QStringList(LineStore::kMaxLines - 1, QString()) << QStringLiteral("a\rb"), false},
    };
    for (const Case& c : cases) {
        // Each round starts from the same known file, so a refused save can be shown to have left
        // it alone.
        LineStore({"old"}).SaveToFile(path);
        if (c.saved) {
            EXPECT_NO_THROW(LineStore(c.lines).SaveToFile(path)) << c.name;
            LineStore back;
            EXPECT_NO_THROW(back.LoadFromFile(path)) << c.name;
            EXPECT_EQ(back.Lines(), c.lines) << c.name;
        } else {
            EXPECT_THROW(LineStore(c.lines).SaveToFile(path), platform::LineStoreError) << c.name;
            EXPECT_EQ(fileBytes(path), QByteArray("old\r\n")) << c.name;
        }
    }
}

// To be removed, a name has to pass on every count: the pattern of a save's temporary, an age
// above the limit, a regular file, and the same owner. The rows and nodes below each fail at least
// one of these, except the two that go.
TEST(LineStore, StaleTemporariesOfAnInterruptedSaveAreRemoved) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obpref.ini");
    LineStore({"59"}).SaveToFile(path);
    // Five seconds beyond the limit, so that these files are clearly too old.
    const time_t old = std::time(nullptr) - LineStore::kStaleTemporaryAgeSeconds - 5;
    const auto age = [&](const QString& name) {
        const utimbuf times{old, old};
        ::utime(QFile::encodeName(dir.filePath(name)).constData(), &times);
    };
    const auto touch = [&](const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    };
    struct Case {
        const char* name;
        QString file;
        bool stale; // older than the limit
        bool removed;
    };
    // The pattern is a dot, the file's name, ".orbelin-save-" and exactly six letters or digits.
    // The old files that must stay each miss a part of it: the dot, the mark, the length, the kind
    // of character or the base name.
    const Case cases[] = {
        {"a save's name, old", ".obpref.ini.orbelin-save-aB3xY9", true, true},
        {"a save's name, another old one", ".obpref.ini.orbelin-save-ZZZZZZ", true, true},
        {"a save's name, fresh: a save may be writing it", ".obpref.ini.orbelin-save-Qw12er", false, false},
        // What a person names a copy, however old.
        {"a backup", "obpref.ini.backup", true, false},
        {"a dated copy", "obpref.ini.250101", true, false},
        {"letters and digits", "obpref.ini.ORIG01", true, false},
        {"six letters or digits after the name", "obpref.ini.aB3xY9", true, false},
        {"a hidden backup", ".obpref.ini.backup", true, false},
        {"the mark without the dot", "obpref.ini.orbelin-save-aB3xY9", true, false},
        {"five characters", ".obpref.ini.orbelin-save-aB3xY", true, false},
        {"seven characters", ".obpref.ini.orbelin-save-aB3xY9z", true, false},
        {"not a letter or digit", ".obpref.ini.orbelin-save-aB3_Y9", true, false},
        {"another base", ".other.ini.orbelin-save-aB3xY9", true, false},
    };
    // The age is set after the file is made, since making it stamps it with the present time.
    for (const Case& c : cases) {
        touch(c.file);
        if (c.stale)
            age(c.file);
    }
    // Names that match but are no file of ours: a folder and a link.
    ASSERT_TRUE(QDir(dir.path()).mkdir(".obpref.ini.orbelin-save-Folder"));
    // "Folder" has six letters, so with this age both its name and its time match, and only its
    // being a folder keeps it.
    age(".obpref.ini.orbelin-save-Folder");
    ASSERT_TRUE(QFile::link(path, dir.filePath(".obpref.ini.orbelin-save-Link12")));

    // The result is the number of files removed, here the first two rows.
    EXPECT_EQ(LineStore::RemoveStaleTemporaries(path), 2);
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.file)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath(".obpref.ini.orbelin-save-Folder")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(".obpref.ini.orbelin-save-Link12")).isSymLink());
    EXPECT_EQ(fileBytes(path), QByteArray("59\r\n"));

    if (::geteuid() == 0) { // a file of another user is never ours to remove
        touch(".obpref.ini.orbelin-save-Other1");
        ASSERT_EQ(::chown(QFile::encodeName(dir.filePath(".obpref.ini.orbelin-save-Other1")).constData(),
                          65534, 65534),
                  0);
        age(".obpref.ini.orbelin-save-Other1");
        // Nothing is left to count: the two stale files went in the first call, the fresh one is
        // still too young, and this one has another owner.
        EXPECT_EQ(LineStore::RemoveStaleTemporaries(path), 0);
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(".obpref.ini.orbelin-save-Other1")));
    }
}

TEST(LineStore, StaleTemporariesAreLookedForBesideTheLinkedFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("dotfiles"));
    LineStore({"59"}).SaveToFile(dir.filePath("dotfiles/orbelin.ini"));
    ASSERT_TRUE(QFile::link("dotfiles/orbelin.ini", dir.filePath("obpref.ini")));
    // Both the folder and the base name come from the link's target: the temporary is named after
    // orbelin.ini, although the path handed over below ends in obpref.ini.
    const QString stale = dir.filePath("dotfiles/.orbelin.ini.orbelin-save-aB3xY9");
    const QString backup = dir.filePath("dotfiles/orbelin.ini.backup");
    for (const QString& name : {stale, backup}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const time_t old = std::time(nullptr) - 3 * 86400;
        const utimbuf times{old, old};
        ASSERT_EQ(::utime(QFile::encodeName(name).constData(), &times), 0);
    }
    EXPECT_EQ(LineStore::RemoveStaleTemporaries(dir.filePath("obpref.ini")), 1);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(backup));
}

// Whether the folder's file system gives files that have no name (O_TMPFILE).
bool namelessFilesIn(const QString& folder) {
    // O_TMPFILE takes the folder, not a file name, and the open fails where the file system does
    // not support it. The file has no name, so closing it leaves nothing behind.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

TEST(LineStore, SaveKilledOnTheWayLeavesTheFileWholeAndRarelyAnythingBeside) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (!namelessFilesIn(dir.path()))
        GTEST_SKIP() << "no O_TMPFILE here: the named temporary file is removed at start";
    const QString path = dir.filePath("obpref.ini");
    // Eight megabytes in long lines: a save spends its time writing the
    // file, and the moment between naming it and the rename is a small part.
    const QStringList oldLines(100, QString(80'000, QLatin1Char('o')));
    // As long as the old text but without a letter in common, so a cut or mixed file equals
    // neither of the two.
    const QStringList newLines(100, QString(80'000, QLatin1Char('n')));
    LineStore(oldLines).SaveToFile(path);
    constexpr int kKills = 20;
    int leftovers = 0;
    // The wait before each kill is the time of the first save times ((kill * 7 + 3) % 20) / 10.
    // The first rounds give 3, 10, 17 and 4, so 0.3, 1.0, 1.7 and 0.4 saves. As 7 and 20 share no
    // factor, the twenty rounds take each value from 0 to 19 once, out of order.
    for (int kill = 0; kill < kKills; ++kill) {
        // Carries one number from child to parent, the duration of the first save. Waiting for it
        // also keeps the parent from killing a child that has not saved yet.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) { // saves until killed; tells how long the first took
            for (int i = 0;; ++i) {
                const auto start = std::chrono::steady_clock::now();
                // Alternates the texts, the new one first, so that each save really changes the
                // file.
                LineStore(i % 2 ? oldLines : newLines).SaveToFile(path);
                const long long took = std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::steady_clock::now() - start)
                                           .count();
                if (i == 0 && ::write(ready[1], &took, sizeof took) != sizeof took)
                    std::_Exit(1);
            }
        }
        ::close(ready[1]);
        long long took = 0;
        // The parent has closed its own write end, so a child that dies before reporting gives an
        // end of file here, and the check fails instead of waiting for ever.
        ASSERT_EQ(::read(ready[0], &took, sizeof took), static_cast<ssize_t>(sizeof took));
        ::close(ready[0]);
        // Somewhere in the next two saves, spread evenly over the kills.
        ::usleep(static_cast<useconds_t>(2 * took * ((kill * 7 + 3) % kKills) / kKills));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must have died by the signal. Had it ended by itself, the kill would have
        // interrupted no save.
        ASSERT_TRUE(WIFSIGNALED(status)) << kill;
        LineStore back;
        ASSERT_NO_THROW(back.LoadFromFile(path)) << kill;
        // Either text may be there, depending on the save that was hit, but it has to be complete.
        EXPECT_TRUE(back.Lines() == oldLines || back.Lines() == newLines) << kill;
        const QStringList names = allNames(dir.path());
        if (names != QStringList{"obpref.ini"}) {
            ++leftovers;
            for (const QString& name : names) {
                if (name != QLatin1String("obpref.ini")) {
                    // Cleared away so that the next round counts only what its own kill left.
                    ASSERT_TRUE(QFile::remove(dir.filePath(name))) << name.toStdString();
                }
            }
        }
    }
    // Only a kill between naming the finished file and the rename leaves it.
    EXPECT_LE(leftovers, 2) << "of " << kKills;
}

TEST(LineStore, SaveKeepsTheReplacedFilesPermissionsAndGroup) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A group other than the one a new file gets: any group as root, else
    // one of the user's other groups.
    gid_t group = 65534;
    if (::geteuid() != 0) {
        gid_t groups[64];
        const int n = ::getgroups(64, groups);
        // Stands for "none found". It must not reach chown, which takes -1 as "leave the group as
        // it is", so the test is skipped if no other group turns up. A failed getgroups returns
        // -1, runs the loop no times and ends in the same skip.
        group = static_cast<gid_t>(-1);
        for (int i = 0; i < n; ++i)
            if (groups[i] != ::getegid())
                group = groups[i];
        if (group == static_cast<gid_t>(-1))
            GTEST_SKIP() << "the user is in one group only";
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("dotfiles"));
    struct Case {
        const char* name;
        QString file;   // the file written
        QString saveTo; // the path saved to: the file or a link to it
        mode_t mode;
    };
    const Case cases[] = {
        {"the file itself", dir.filePath("obpref.ini"), dir.filePath("obpref.ini"), 0640},
        {"through a link", dir.filePath("dotfiles/orbelin.ini"), dir.filePath("link.ini"), 0620},
        {"read by all", dir.filePath("all.ini"), dir.filePath("all.ini"), 0644},
    };
    // The link points to nothing yet; its file is made in the loop, before the save that goes
    // through the link.
    ASSERT_TRUE(QFile::link("dotfiles/orbelin.ini", dir.filePath("link.ini")));
    for (const Case& c : cases) {
        LineStore({"old"}).SaveToFile(c.file);
        const QByteArray file = QFile::encodeName(c.file);
        // An owner of -1 leaves the owner alone, so that only the group changes.
        ASSERT_EQ(::chown(file.constData(), static_cast<uid_t>(-1), group), 0) << c.name;
        ASSERT_EQ(::chmod(file.constData(), c.mode), 0) << c.name;
        LineStore({"59", "-18"}).SaveToFile(c.saveTo);
        struct stat st{};
        ASSERT_EQ(::stat(file.constData(), &st), 0) << c.name;
        // The mask drops the bits for the file type. Mode 0620 shows that the rights are set
        // explicitly: a file created with it under a umask of 022 would end up as 0600.
        EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(st.st_gid, group) << c.name;
        EXPECT_EQ(st.st_uid, ::geteuid()) << c.name;
        EXPECT_EQ(fileBytes(c.file), QByteArray("59\r\n-18\r\n")) << c.name;
    }
    if (::geteuid() == 0) { // root saving another user's file leaves it theirs
        const QString theirs = dir.filePath("theirs.ini");
        LineStore({"old"}).SaveToFile(theirs);
        ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
        // The saved file has to be given back to its owner and group, or the user would find it
        // owned by root.
        LineStore({"59"}).SaveToFile(theirs);
        struct stat st{};
        ASSERT_EQ(::stat(QFile::encodeName(theirs).constData(), &st), 0);
        EXPECT_EQ(st.st_uid, 65534u);
        EXPECT_EQ(st.st_gid, 65534u);
    }
}

// A save that puts a new file in place of the old changes one name only; the other would keep the
// old text and the two would part. Hence the refusal, whether the path is one of the names or a
// link to one.
TEST(LineStore, SaveRefusesAFileOfMoreThanOneHardLink) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("dotfiles"));
    const QString kept = dir.filePath("dotfiles/orbelin.ini");
    LineStore({"old"}).SaveToFile(kept);
    const QString path = dir.filePath("obpref.ini");
    ASSERT_EQ(::link(QFile::encodeName(kept).constData(), QFile::encodeName(path).constData()), 0);
    const QString link = dir.filePath("link.ini");
    ASSERT_TRUE(QFile::link("obpref.ini", link));
    for (const QString& saveTo : {path, link}) {
        EXPECT_THROW(LineStore({"59"}).SaveToFile(saveTo), platform::LineStoreError) << saveTo.toStdString();
        struct stat a{}, b{};
        ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &a), 0);
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &b), 0);
        // Device aside, equal inode numbers mean one file, and the count of two below shows that
        // neither name was lost.
        EXPECT_EQ(a.st_ino, b.st_ino); // still one file of two names
        EXPECT_EQ(a.st_nlink, 2u);
        EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
    }
    EXPECT_EQ(allNames(dir.path()), (QStringList{"dotfiles", "link.ini", "obpref.ini"}));
    EXPECT_EQ(allNames(dir.filePath("dotfiles")), QStringList{"orbelin.ini"});
}

TEST(LineStore, SaveBeyondTheFileSizeLimitFailsInsteadOfEndingTheProgram) {
    // The program as it starts: the size-limit signal at its default, which
    // ends a process, until the program entry has settled it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obpref.ini");
    LineStore({"old"}).SaveToFile(path);
    // Writing beyond the limit raises SIGXFSZ; once that is ignored the write fails with an error
    // instead, which the save can turn into its exception. "new" and "lines" with their ends are
    // 12 bytes against a limit of 1. Exit code 0 means the save threw, 2 that it went through, 4
    // that the limit could not be set, and death by the signal fails the test too. Signal and
    // limit change in the child only.
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit tiny{};
            getrlimit(RLIMIT_FSIZE, &tiny);
            tiny.rlim_cur = 1;
            if (setrlimit(RLIMIT_FSIZE, &tiny) != 0)
                std::_Exit(4);
            platform::IgnoreFileSizeSignal();
            try {
                LineStore({"new", "lines"}).SaveToFile(path);
            } catch (const platform::LineStoreError&) {
                std::_Exit(0);
            }
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(0), "");
    // The child worked on the same directory, so its traces can be checked from here.
    EXPECT_EQ(fileBytes(path), QByteArray("old\r\n"));
    EXPECT_EQ(allNames(dir.path()), QStringList{"obpref.ini"});
}

TEST(LineStore, SetLineGrowsTheStore) {
    LineStore store;
    // Setting index 2 in an empty store fills 0 and 1 with empty lines. Reading outside the lines,
    // below 0 or past the end, gives an empty string instead of failing.
    store.SetLine(2, "x");
    EXPECT_EQ(store.Lines(), (QStringList{"", "", "x"}));
    EXPECT_EQ(store.Line(5), QString());
    EXPECT_EQ(store.Line(-1), QString());
}

} // namespace
