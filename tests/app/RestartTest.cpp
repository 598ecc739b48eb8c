#include "DesktopFixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using namespace testing_window;
namespace restart = orbelin::restart;

const QStringList kFileLines = {"30", "162", "3", "14", "0", "0", "0", "18", "05",
                                "1",  "0",   "0", "kept line 12", "kept line 13"};

TEST_F(DesktopTest, FourHourTimerClosesAndStartsTheOwnProgramInTheSameDirectory) {
    TForm1& f = startLive(at(2000, 1, 14));
    f.show();
    EXPECT_TRUE(f.Timerstartaom->isActive());
    EXPECT_EQ(f.Timerstartaom->interval(), 14'400'000);

    f.TimerstartaomTimer();
    EXPECT_TRUE(f.restartPending);
    EXPECT_TRUE(f.isHidden()); // closed
    ASSERT_EQ(shell->started.size(), 1u);
    const RecordingShell::Start& s = shell->started[0];
    // The program's own file by its absolute path, never a bare name.
    EXPECT_TRUE(QFileInfo(s.program).isAbsolute()) << s.program.toStdString();
    EXPECT_EQ(s.program, QCoreApplication::applicationFilePath());
    // It goes on in the window's language.
    EXPECT_EQ(s.arguments, QStringList({"--language", "sv"}));
    EXPECT_EQ(s.workingDirectory, QDir::currentPath());
    // The hand-over lives only for the start; nothing this copy starts later inherits it.
    EXPECT_TRUE(s.handOver.has_value());
    EXPECT_FALSE(qEnvironmentVariableIsSet(restart::kSettingsVariable));
}

TEST_F(DesktopTest, WhenNoNewCopyStartsTheProgramStaysAndTriesAgainAtTheNextMark) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString notAProgram = bin.filePath("Orbelin3");
    {
        QFile file(notAProgram);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // no execute permission
    }
    struct Case {
        const char* name;
        QString programFile;
        bool shellStarts;
        std::size_t starts; // what the shell was asked
    };
    const Case cases[] = {
        {"program file removed", bin.filePath("gone/Orbelin3"), true, 0},
        {"replaced by no program", notAProgram, true, 0},
        {"the start fails", QCoreApplication::applicationFilePath(), false, 1},
    };
    for (const Case& c : cases) {
        form_.reset();
        shell->started.clear();
        TForm1& f = startLive(at(2000, 1, 14));
        f.show();
        f.Checkfiske->setChecked(true); // unsaved
        f.programFile = c.programFile;
        shell->startResult = c.shellStarts;
        f.TimerstartaomTimer();
        EXPECT_EQ(shell->started.size(), c.starts) << c.name;
        EXPECT_TRUE(f.isVisible()) << c.name << ": the window stays";
        EXPECT_FALSE(f.restartPending) << c.name;
        EXPECT_TRUE(f.Timerstartaom->isActive()) << c.name << ": the next mark comes";
        EXPECT_EQ(f.Memospara.Line(5), "1") << c.name;

        // At the next mark the program is there again.
        f.programFile = QCoreApplication::applicationFilePath();
        shell->startResult = true;
        f.TimerstartaomTimer();
        EXPECT_EQ(shell->started.size(), c.starts + 1) << c.name;
        EXPECT_TRUE(f.isHidden()) << c.name << ": closed once the new copy started";
    }
}

TEST_F(DesktopTest, NewCopyStartsWithTheLinesHeldInMemoryAndTheFileUntouched) {
    writeSettings(kFileLines);
    const QByteArray fileBefore = settingsBytes();
    const QDateTime modifiedBefore = QFileInfo(QStringLiteral("obpref.ini")).lastModified();

    TForm1& old = startLive(at(2000, 1, 14));
    // Changes the user never saved.
    old.Checkfiske->setChecked(true);
    old.CheckStart->setChecked(true);
    old.ButtonweekClick();
    const QStringList held = old.Memospara.Lines();
    ASSERT_NE(held, kFileLines);
    old.TimerstartaomTimer();
    ASSERT_EQ(shell->started.size(), 1u);
    ASSERT_TRUE(shell->started[0].handOver.has_value());
    form_.reset();

    // The new copy finds the variable in its environment.
    qputenv(restart::kSettingsVariable, *shell->started[0].handOver);
    const std::size_t messagesBefore = messages().size();
    TForm1& copy = start(at(2000, 1, 14));
    EXPECT_EQ(copy.Memospara.Lines(), held);
    EXPECT_EQ(copy.Memospara.Line(12), "kept line 12");
    EXPECT_TRUE(copy.Checkfiske->isChecked());
    EXPECT_TRUE(copy.CheckStart->isChecked());
    EXPECT_EQ(copy.startMinimizedPending, 1);
    EXPECT_EQ(copy.NKCalendar->StartOfWeek(), dowSunday); // line 9 went from "1" to "0"
    EXPECT_EQ(messages().size(), messagesBefore); // no file was read
    EXPECT_FALSE(qEnvironmentVariableIsSet(restart::kSettingsVariable));

    EXPECT_EQ(settingsBytes(), fileBefore);
    EXPECT_EQ(QFileInfo(QStringLiteral("obpref.ini")).lastModified(), modifiedBefore);
}

TEST_F(DesktopTest, HandedOverLinesGoThroughTheSettingsRepair) {
    // A damaged value that is still a sound hand-over: damaged lines take
    // their built-in values, exactly as from a damaged file.
    qputenv(restart::kSettingsVariable,
            restart::EncodeSettings({"north", "999", "1", "12", "0", "1"}));
    TForm1& f = start(at(2000, 1, 14));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(f.ListLat1->ItemIndex(), 59);
    EXPECT_EQ(f.ListLong1->ItemIndex(), 199);
    EXPECT_TRUE(f.Checkfiske->isChecked());
    EXPECT_EQ(f.Memospara.Count(), 12);
}

TEST_F(DesktopTest, ValueThatIsNoHandOverIsIgnoredAndTheFileRead) {
    writeSettings(kFileLines);
    const QByteArray good = restart::EncodeSettings({"1", "2"});
    const QByteArray values[] = {
        QByteArray(),                                   // set but empty
        "0:" + good.mid(2),                             // another tag
        good.left(2) + "%%%not base64%%%",              // not base64
        QByteArray("/home/someone/else/obpref.ini"),    // a path is never read
        QByteArray("1:") + QByteArray(restart::kMaxValueSize, 'A'), // too long
        // more lines than a settings file may hold
        QByteArray("1:") + QByteArray(platform::LineStore::kMaxLines + 1, '\n').toBase64(),
    };
    for (const QByteArray& value : values) {
        form_.reset();
        qputenv(restart::kSettingsVariable, value);
        TForm1& f = start(at(2000, 1, 14));
        EXPECT_EQ(f.Memospara.Line(12), "kept line 12") << value.left(40).toStdString();
        EXPECT_FALSE(qEnvironmentVariableIsSet(restart::kSettingsVariable));
    }
}

TEST_F(DesktopTest, LinesTooManyForTheEnvironmentAreNotHandedOver) {
    TForm1& f = startLive(at(2000, 1, 14));
    QStringList many = f.Memospara.Lines();
    for (int i = 0; i < 20'000; ++i)
        many << QStringLiteral("line %1").arg(i);
    EXPECT_TRUE(restart::EncodeSettings(many).isEmpty());
    f.Memospara.SetLines(many);
    f.TimerstartaomTimer();
    // The new copy still starts, and reads the settings file as any start does.
    ASSERT_EQ(shell->started.size(), 1u);
    EXPECT_FALSE(shell->started[0].handOver.has_value());
}

TEST(RestartHandOver, EncodesEveryByteOfEveryLine) {
    const QStringList cases[] = {
        {},
        {"59", "-18", "1", "12", "0", "0", "0", "00", "00", "0", "0", "0"},
        {QString::fromLatin1("18\xb0\xd6"), QString(), QStringLiteral(" blanks kept "),
         QString(QChar(0)) + QStringLiteral("nul")},
    };
    for (const QStringList& lines : cases) {
        const std::optional<QStringList> back = restart::DecodeSettings(restart::EncodeSettings(lines));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, lines);
    }
}

} // namespace
