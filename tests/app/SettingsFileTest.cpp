// The settings file as start-up and "Spara ändringar" meet it on disk: what
// is no regular file, links, and what interrupted saves left behind.
#include "DesktopFixture.h"

#include <QCheckBox>
#include <QFileInfo>

#include <sys/stat.h>
#include <utime.h>

#include <ctime>

namespace {

using namespace testing_window;

// The tests compare the whole text with what the message box showed, so a new wording in the
// program needs the same change here.
const QString kLoadFailed = QStringLiteral("Ett fel uppstod när inställningarna lästes");
const QString kSaveFailed = QStringLiteral("Fel uppstod, går inte att spara inställningar");

// A plain open of a pipe for reading waits until somebody writes to it, so a start that did so
// would hang here instead of failing.
TEST_F(DesktopTest, NamedPipeAsSettingsFileIsUnreadableAndNoPlaceToSave) {
    ASSERT_EQ(::mkfifo("obpref.ini", 0600), 0);
    TForm1& f = startLive(at(2000, 1, 14));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], kLoadFailed);
    EXPECT_EQ(f.ListLat1->ItemIndex(), 59); // the built-in place

    f.ButtonSparaClick();
    // The list still holds the message from the start, so the save's own message is the second
    // one.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[1], kSaveFailed);
    struct stat st{};
    // lstat looks at the name itself. A save that renamed a regular file over the pipe would show
    // up here.
    ASSERT_EQ(::lstat("obpref.ini", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(DesktopTest, SaveFollowsALinkOnlyToARegularFile) {
    ASSERT_TRUE(QDir().mkdir("dotfiles"));
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    struct Case {
        const char* target;
        bool saved;
    };
    for (const Case c : {Case{"dotfiles/obpref.ini", true}, Case{"pipe", false}, Case{"nothing", false}}) {
        // The window of the previous case goes before the file under it is changed. Removing
        // "obpref.ini" then takes away the link, not its target, and frees the name for the next
        // link.
        form_.reset();
        QFile::remove("obpref.ini");
        ASSERT_TRUE(QFile::link(c.target, "obpref.ini")) << c.target;
        // Only this target is made here, as an empty regular file; "pipe" exists already and
        // "nothing" must stay missing.
        if (c.saved) {
            QFile kept(c.target);
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
        }
        TForm1& f = startLive(at(2000, 1, 14));
        // Start-up may have had its own message about the file. Clearing it leaves just the one
        // from the save to count.
        fakes_->messageBox->shown.clear();
        f.ButtonSparaClick();
        ASSERT_EQ(messages().size(), 1u) << c.target;
        EXPECT_EQ(messages()[0], c.saved ? QStringLiteral("Ändringar sparade") : kSaveFailed) << c.target;
        // A rename over the link would put a regular file in its place, so the link must still be
        // one after a save that worked as well as after one that failed.
        EXPECT_TRUE(QFileInfo("obpref.ini").isSymLink()) << c.target;
    }
    QFile kept("dotfiles/obpref.ini"); // the twelve lines went there
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(platform::LineStore::SplitLines(kept.readAll()).size(), 12);
    // Writing through the dangling link would have created its target.
    EXPECT_FALSE(QFileInfo::exists("nothing"));
    struct stat st{};
    ASSERT_EQ(::lstat("pipe", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(DesktopTest, StartRemovesWhatAnInterruptedSaveLeftBehindAndNothingElse) {
    writeSettings(builtInWith(5, "1"));
    // The user's own copies, days old, beside the save's leftovers.
    const char* const kept[] = {"obpref.ini.backup", "obpref.ini.250101", "obpref.ini.ORIG01",
                                "obpref.ini.k3Jq9Z", ".obpref.ini.orbelin-save-fresh1", "notes.txt"};
    // The six names of kept and, last, the one leftover that start-up must remove.
    for (const char* name : {"obpref.ini.backup", "obpref.ini.250101", "obpref.ini.ORIG01",
                             "obpref.ini.k3Jq9Z", ".obpref.ini.orbelin-save-fresh1", "notes.txt",
                             ".obpref.ini.orbelin-save-k3Jq9Z"}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        if (QByteArray(name).endsWith("fresh1"))
            continue; // a save may be writing it
        // Three days back, 3 * 86400 = 259200 seconds. The fresh file skips this and keeps the
        // time it was made, so age alone tells it from the leftover with the same prefix.
        const time_t old = std::time(nullptr) - 3 * 86400;
        const utimbuf times{old, old};
        ASSERT_EQ(::utime(name, &times), 0) << name;
    }

    TForm1& f = start(at(2000, 1, 14));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(f.Checkfiske->isChecked());
    QStringList expected = {"obpref.ini"};
    for (const char* name : kept)
        expected << name;
    expected.sort();
    // QDir::Hidden matters: the save's files begin with a dot, and without it a leftover still
    // there would go unseen.
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

// Putting a new file in place by rename would part the two names: one would hold the new lines,
// the other the old. The save has to refuse instead.
TEST_F(DesktopTest, SaveOfAFileWithTwoHardLinksFailsAndKeepsBoth) {
    writeSettings(builtInWith(5, "1"));
    ASSERT_EQ(::link("obpref.ini", "kept.ini"), 0);
    const QByteArray before = settingsBytes();
    TForm1& f = start(at(2000, 1, 14));
    f.Checkfiske->setChecked(false);
    f.ButtonSparaClick();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], kSaveFailed);
    struct stat a{}, b{};
    ASSERT_EQ(::stat("obpref.ini", &a), 0);
    ASSERT_EQ(::stat("kept.ini", &b), 0);
    // The same inode means both names still lead to one file.
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_EQ(f.Memospara.Line(5), "0"); // the store keeps its lines
}

} // namespace
