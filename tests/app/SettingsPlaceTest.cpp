// Where obpref.ini is read and saved: the current directory from a terminal,
// the desktop's settings folder with --config-dir-from-xdg, and the file an
// earlier version kept in the home directory.
#include "DesktopFixture.h"

#include "app/SettingsPlace.h"

#include <QCheckBox>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <map>

namespace {

using namespace testing_window;

// No file where the program looks: a first start.
const QString kFirstStart = QStringLiteral(
    "Inga sparade inställningar hittades. Orbelin börjar på 30° N 18° Ö; välj plats och tryck Spara ändringar.");
const QString kSaveFailed = QStringLiteral("Fel uppstod, går inte att spara inställningar");
const QString kSaved = QStringLiteral("Ändringar sparade");

// Stands in for the process environment. The lambda holds its own copy of the map, so it may
// outlive the argument. A missing name gives nullopt, while a name set to "" gives an empty
// string, and the cases below tell the two apart.
platform::Environment environmentOf(std::map<std::string, std::string> variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
}

TEST(SettingsPlace, DesktopPlaceFollowsXdgConfigHomeElseTheHomeDirectory) {
    struct Case {
        std::map<std::string, std::string> variables;
        const char* file;
        const char* earlier;
    };
    // An empty XDG_CONFIG_HOME counts as unset, and a slash at the end of HOME is not doubled:
    // "/home/ada/" gives "/home/ada/.config/orbelin/obpref.ini".
    const Case cases[] = {
        {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "/srv/conf"}}, "/srv/conf/orbelin/obpref.ini",
         "/home/ada/obpref.ini"},
        {{{"HOME", "/home/ada"}}, "/home/ada/.config/orbelin/obpref.ini", "/home/ada/obpref.ini"},
        {{{"HOME", "/home/ada/"}, {"XDG_CONFIG_HOME", ""}}, "/home/ada/.config/orbelin/obpref.ini",
         "/home/ada/obpref.ini"},
        // A relative XDG_CONFIG_HOME is no place: the default is taken.
        {{{"HOME", "/home/ada"}, {"XDG_CONFIG_HOME", "conf"}}, "/home/ada/.config/orbelin/obpref.ini",
         "/home/ada/obpref.ini"},
    };
    for (const Case& c : cases) {
        const orbelin::SettingsPlace place = orbelin::SettingsPlace::FromXdg(environmentOf(c.variables));
        EXPECT_EQ(place.file, QString::fromUtf8(c.file)) << c.file;
        EXPECT_EQ(place.earlierFile, QString::fromUtf8(c.earlier)) << c.file;
        EXPECT_EQ(place.folder, QFileInfo(place.file).path()) << c.file;
    }
    // Without HOME the home directory comes from the user database.
    const orbelin::SettingsPlace noHome = orbelin::SettingsPlace::FromXdg(environmentOf({}));
    // The home directory differs between machines, so only the form of the path can be checked.
    EXPECT_TRUE(QFileInfo(noHome.file).isAbsolute()) << noHome.file.toStdString();
    EXPECT_TRUE(noHome.file.endsWith("/.config/orbelin/obpref.ini")) << noHome.file.toStdString();
}

// Gives each test a home directory of its own, below the current directory, and puts the real
// variables back afterwards. The window reads the process environment, so the tests change it
// rather than pass one in.
class SettingsPlaceTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        ASSERT_TRUE(QDir().mkdir("home"));
        // Absolute, so that paths built from HOME are absolute too.
        home_ = QDir::current().absoluteFilePath("home");
        saved_ = {{"HOME", qgetenv("HOME")}, {"XDG_CONFIG_HOME", qgetenv("XDG_CONFIG_HOME")}};
        // qgetenv gives an empty value both for an unset variable and for an empty one. This map
        // keeps them apart, so that TearDown unsets what was unset.
        had_ = {{"HOME", qEnvironmentVariableIsSet("HOME")},
                {"XDG_CONFIG_HOME", qEnvironmentVariableIsSet("XDG_CONFIG_HOME")}};
        qputenv("HOME", home_.toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override {
        DesktopTest::TearDown();
        for (const auto& [name, value] : saved_) {
            if (had_[name])
                qputenv(name.c_str(), value);
            else
                qunsetenv(name.c_str());
        }
    }
    // ASSERT_TRUE needs a function that returns void. A failure ends this function only; the test
    // that called it goes on.
    static void write(const QString& path, const QStringList& lines) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(platform::LineStore::JoinLines(lines));
    }
    // A file that is missing or can't be opened reads as empty, so a comparison of before and
    // after also works where there was no file.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The permission bits, or -1 when stat fails, which equals no mode a test expects.
    static int mode(const QString& path) {
        struct stat st{};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }

    QString home_;
    std::map<std::string, QByteArray> saved_;
    std::map<std::string, bool> had_;
};

// Each case sets up its files, starts, checks which file was read, then changes a box, saves and
// checks where the lines landed. For "the home file until a first save", files here and at home
// hold 10 and 20: start-up shows 20, and the save goes to conf/orbelin/obpref.ini.
TEST_F(SettingsPlaceTest, StartReadsAndSaveWritesTheFileOfItsPlace) {
    // Each file names its place in the latitude line.
    constexpr int kHere = 10, kHome = 20, kNew = 30, kBuiltIn = 59;
    enum class Xdg { Unset, Set, Relative, AFile, ReadOnly };
    struct Case {
        const char* name;
        bool option;
        Xdg xdg;
        bool hereFile, homeFile, newFile;
        int read;          // the latitude index start-up shows
        const char* saved; // where a save lands: "here", "new", or "" when it fails
    };
    const Case cases[] = {
        {"terminal: the current directory", false, Xdg::Set, true, true, false, kHere, "here"},
        {"terminal: no file here, the home file is not read", false, Xdg::Unset, false, true, false, kBuiltIn,
         "here"},
        {"entry: the home file until a first save", true, Xdg::Set, true, true, false, kHome, "new"},
        {"entry: ~/.config without XDG_CONFIG_HOME", true, Xdg::Unset, false, true, false, kHome, "new"},
        {"entry: a relative XDG_CONFIG_HOME counts as unset", true, Xdg::Relative, false, true, false, kHome,
         "new"},
        {"entry: the new place's file before the home file", true, Xdg::Set, false, true, true, kNew, "new"},
        {"entry: no file anywhere", true, Xdg::Set, true, false, false, kBuiltIn, "new"},
        {"entry: the config folder is a file", true, Xdg::AFile, false, true, false, kHome, ""},
        {"entry: the config folder is read-only", true, Xdg::ReadOnly, false, true, false, kHome, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.xdg == Xdg::ReadOnly && ::geteuid() == 0)
            continue; // the superuser writes anywhere
        // Everything the previous case left must go, the window first. "conf" may be a folder or,
        // after the AFile case, a regular file, so both ways of removing it are tried. Making
        // "home" anew also drops a ~/.config that an earlier save made.
        form_.reset();
        fakes_->messageBox->shown.clear();
        QDir(QDir::current().absoluteFilePath("home")).removeRecursively();
        QDir(QDir::current().absoluteFilePath("conf")).removeRecursively();
        QFile::remove("conf");
        QFile::remove("obpref.ini");
        ASSERT_TRUE(QDir().mkdir("home"));

        QString config = QDir::current().absoluteFilePath("conf");
        switch (c.xdg) {
        case Xdg::Unset:
            qunsetenv("XDG_CONFIG_HOME");
            // This folder does not exist yet; the save has to make it as well as the one below it.
            config = home_ + "/.config";
            break;
        case Xdg::Relative:
            // If the relative path were used, the save would land below the current directory and
            // newFile would be missing.
            qputenv("XDG_CONFIG_HOME", "conf");
            config = home_ + "/.config";
            break;
        case Xdg::Set:
            qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
            break;
        case Xdg::AFile:
            qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
            // With a regular file where the folder should be, no folder can be made below it.
            write(config, {"no folder"});
            break;
        case Xdg::ReadOnly:
            qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
            // Mode 0500 lets the owner list and enter the folder but make nothing in it, so
            // "orbelin" can't be created.
            ASSERT_TRUE(QDir().mkdir(config));
            ::chmod(QFile::encodeName(config).constData(), 0500);
            break;
        }
        // The place a start with the option should save to. The terminal cases use it to check
        // that nothing was made there.
        const QString newFile = config + "/orbelin/obpref.ini";
        if (c.hereFile)
            write("obpref.ini", builtInWith(0, QString::number(kHere)));
        if (c.homeFile)
            write(home_ + "/obpref.ini", builtInWith(0, QString::number(kHome)));
        if (c.newFile) {
            ASSERT_TRUE(QDir().mkpath(config + "/orbelin"));
            write(newFile, builtInWith(0, QString::number(kNew)));
        }
        const QByteArray hereBefore = read("obpref.ini");
        const QByteArray homeBefore = read(home_ + "/obpref.ini");

        // Set before the start, which picks the place of the settings.
        options_.configDirFromXdg = c.option;
        TForm1& f = startLive(at(2000, 1, 14));
        EXPECT_EQ(f.ListLat1->ItemIndex(), c.read);
        // Index 59 is expected just where no file is found, and those starts give the first-start
        // notice. The others must be silent, also when the home file is read in place of the new
        // one.
        EXPECT_EQ(messages(), c.read == kBuiltIn ? std::vector<QString>{kFirstStart} : std::vector<QString>{});
        f.Checkfiske->setChecked(true); // a change to keep
        // Taken before the save, to compare with both the file written and the lines held
        // afterwards.
        const QStringList held = f.Memospara.Lines();

        fakes_->messageBox->shown.clear();
        f.ButtonSparaClick();
        const QString saved = QString::fromUtf8(c.saved);
        EXPECT_EQ(messages(), std::vector<QString>{saved.isEmpty() ? kSaveFailed : kSaved});
        EXPECT_EQ(f.Memospara.Lines(), held); // a failed save loses nothing held
        // The earlier version's file in the home directory stays as it was.
        EXPECT_EQ(read(home_ + "/obpref.ini"), homeBefore);
        if (saved == "here") {
            EXPECT_EQ(platform::LineStore::SplitLines(read("obpref.ini")), held);
            // A start from a terminal leaves the settings folder alone, even when XDG_CONFIG_HOME
            // is set.
            EXPECT_FALSE(QFileInfo::exists(config + "/orbelin"));
        } else {
            // Where there was no file here, both sides are empty.
            EXPECT_EQ(read("obpref.ini"), hereBefore);
        }
        if (saved == "new") {
            EXPECT_EQ(platform::LineStore::SplitLines(read(newFile)), held);
            // Where the case put a file there itself, mkpath made the folder with a mode the save
            // does not decide.
            if (!c.newFile) { // the save made the folder
                EXPECT_EQ(mode(config + "/orbelin"), 0700);
            }
            // In these two cases ~/.config was missing too, so its mode comes from the save. Both
            // folders must be open to the owner alone.
            if (c.xdg == Xdg::Unset || c.xdg == Xdg::Relative) { // and ~/.config
                EXPECT_EQ(mode(config), 0700);
            }
        }
        if (saved.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(newFile));
        }
        // The owner gets write permission back before the next case clears up.
        if (c.xdg == Xdg::ReadOnly)
            ::chmod(QFile::encodeName(config).constData(), 0700);
    }
}

// A copy started without the option would look in the current directory, so a window started from
// the desktop entry has to pass it on.
TEST_F(SettingsPlaceTest, RestartedCopyKeepsItsSettingsInTheSamePlace) {
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option ? "started from the desktop entry" : "started from a terminal");
        form_.reset();
        // Each round counts its own start, so the one from the round before must go.
        shell->started.clear();
        options_.configDirFromXdg = option;
        TForm1& f = startLive(at(2000, 1, 14));
        // The handler is called directly; the timer itself would take hours to fire.
        f.TimerstartaomTimer();
        ASSERT_EQ(shell->started.size(), 1u);
        // The option comes first, then the language: "--config-dir-from-xdg --language sv" from
        // the desktop entry, "--language sv" from a terminal.
        EXPECT_EQ(shell->started[0].arguments,
                  (option ? QStringList{"--config-dir-from-xdg"} : QStringList{})
                      << "--language" << "sv");
    }
}

} // namespace
