#include "platform/LineStore.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::LineStore;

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

TEST(LineStore, WritingEndsEveryLineWithCrLf) {
    EXPECT_EQ(LineStore::JoinLines({"59", "", "-18"}), QByteArray("59\r\n\r\n-18\r\n"));
    EXPECT_EQ(LineStore::JoinLines({}), QByteArray());
}

TEST(LineStore, EveryByteSurvivesReadAndWrite) {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes += static_cast<char>(b);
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
    EXPECT_EQ(file.readAll(), QByteArray("59\r\n-18\r\nx y\r\n\r\n\xe5\r\n"));
    LineStore in;
    in.LoadFromFile(path);
    EXPECT_EQ(in.Lines(), out.Lines());
    // Nothing but the file itself is left in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"obpref.ini"});
}

TEST(LineStore, UnreadableFileThrowsAndKeepsTheLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    LineStore store({"a", "b"});
    EXPECT_THROW(store.LoadFromFile(dir.filePath("missing.ini")), platform::LineStoreError);
    EXPECT_THROW(store.LoadFromFile(dir.path()), platform::LineStoreError); // a directory
    EXPECT_EQ(store.Lines(), (QStringList{"a", "b"}));
}

TEST(LineStore, OversizedFileIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("big.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"obpref.ini"});
}

TEST(LineStore, SetLineGrowsTheStore) {
    LineStore store;
    store.SetLine(2, "x");
    EXPECT_EQ(store.Lines(), (QStringList{"", "", "x"}));
    EXPECT_EQ(store.Line(5), QString());
    EXPECT_EQ(store.Line(-1), QString());
}

} // namespace
