// The order in which a save reaches the disk: the new file's data, the rename
// over the old file, then the folder that holds the rename, without which a
// power cut may bring the old file back. The save's calls to fsync and rename
// go through the definitions below, which note each call and then make it.
#include "platform/LineStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string what; // "fsync" or "rename"
    bool folder = false; // fsync: of a folder
    ino_t inode = 0;     // fsync: the node synced
};

bool recording = false;
std::vector<Call>& calls() {
    static std::vector<Call> list;
    return list;
}

} // namespace

extern "C" int fsync(int fd) {
    if (recording) {
        struct stat st{};
        ::fstat(fd, &st);
        calls().push_back({"fsync", S_ISDIR(st.st_mode), st.st_ino});
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    if (recording)
        calls().push_back({"rename"});
    return static_cast<int>(::syscall(SYS_renameat, fromDir, from, toDir, to));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (recording)
        calls().push_back({"rename"});
    return static_cast<int>(::syscall(SYS_rename, from, to));
}

namespace {

TEST(SaveSync, TheFolderIsSyncedAfterTheRename) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("obpref.ini");
    platform::LineStore({"old"}).SaveToFile(path);
    struct stat folder{};
    ASSERT_EQ(::stat(QFile::encodeName(dir.path()).constData(), &folder), 0);

    calls().clear();
    recording = true;
    platform::LineStore({"59", "-18"}).SaveToFile(path);
    recording = false;

    struct stat saved{};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &saved), 0);
    ASSERT_EQ(calls().size(), 3u);
    EXPECT_EQ(calls()[0].what, "fsync"); // the new file's lines
    EXPECT_EQ(calls()[0].inode, saved.st_ino);
    EXPECT_EQ(calls()[1].what, "rename");
    EXPECT_EQ(calls()[2].what, "fsync"); // the folder, after the rename
    EXPECT_TRUE(calls()[2].folder);
    EXPECT_EQ(calls()[2].inode, folder.st_ino);
}

} // namespace
