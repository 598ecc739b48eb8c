/*
 * Sends real Qt mouse and context menu events to a TUrlLabel and reads the results from the fakes:
 * addresses opened, message boxes shown, text on the clipboard. A left press changes the font
 * colour, and the release inside the label runs OnClick, opens the target and restores the colour.
 * One test swaps the fake shell for the desktop's own and puts a script in place of the opener, to
 * follow a failure reported after the start. The last test covers LaunchFile, which needs no
 * label.
 */
#include "components/UrlLabel.h"

#include "assets/Assets.h"

#include "platform/Fakes.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

using components::TUrlLabel;

const QColor kBlue(0, 0, 255);
const QColor kPurple(128, 0, 128);
const QColor kYellow(255, 255, 0);

class UrlLabelTest : public ::testing::Test {
protected:
    UrlLabelTest() {
        // Fixes the bounds the mouse tests rely on: the default point (10, 5) lies inside 120 by
        // 14, and (300, 40) outside.
        label.resize(120, 14);
        label.SetCaption(QStringLiteral("orbelin@example.org"));
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at = QPoint(10, 5)) {
        // Qt's convention for buttons(): a press includes the button just pressed, a release
        // leaves out the one just let go.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), QPointF(label.mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
    }
    void click(Qt::MouseButton button = Qt::LeftButton) {
        mouse(QEvent::MouseButtonPress, button);
        mouse(QEvent::MouseButtonRelease, button);
    }

    platform::ScopedFakes fakes;
    TUrlLabel label;
};

TEST_F(UrlLabelTest, NewLabelIsBlueUnderlinedWithPurpleActiveColourAndHandPointer) {
    EXPECT_EQ(label.FontColor(), kBlue);
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.ActiveColor(), kPurple);
    EXPECT_EQ(label.URL(), QString());
    // The program's own hand, its tip at the hot spot.
    EXPECT_EQ(label.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(label.cursor().hotSpot(),
              QPoint(orbelin::assets::kHandCursorHotX, orbelin::assets::kHandCursorHotY));
    // Reached with Tab, and its caption drawn as written (TFocusLabel).
    EXPECT_TRUE(label.focusPolicy() & Qt::TabFocus);
}

// Covers both ways to fail: the shell refuses at once, or it accepts and reports the failure later
// through a callback. Both must give the same message.
TEST_F(UrlLabelTest, TargetTheDesktopCannotOpenIsToldWithItsAddress) {
    label.SetURL(QStringLiteral("mailto:orbelin@example.org"));
    fakes.shell->result = false; // no browser, no mail program
    click();
    ASSERT_EQ(fakes.shell->opened.size(), 1u);
    ASSERT_EQ(fakes.messageBox->shown.size(), 1u);
    EXPECT_EQ(fakes.messageBox->shown[0],
              QStringLiteral("Kunde inte öppna adressen\nmailto:orbelin@example.org"));
    EXPECT_EQ(label.FontColor(), kBlue); // the press is over

    fakes.shell->result = true;
    click();
    EXPECT_EQ(fakes.messageBox->shown.size(), 1u); // opened: nothing to tell

    // The opener started, and then found nothing to open the link with.
    ASSERT_EQ(fakes.shell->laterFailures.size(), 1u);
    // Calls the callback by hand in place of a real process. The list holds one entry after two
    // clicks, as the refused attempt left none.
    fakes.shell->laterFailures[0]();
    ASSERT_EQ(fakes.messageBox->shown.size(), 2u);
    EXPECT_EQ(fakes.messageBox->shown[1], fakes.messageBox->shown[0]);
}

// The desktop's own shell, with an opener of the test's making first on the
// search path: its exit status decides whether the address is shown.
TEST_F(UrlLabelTest, OpenerThatReportsFailureIsToldLikeNoOpener) {
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray oldPath = qgetenv("PATH");
    // Restoring in a destructor also covers the early returns of the ASSERT lines below, so later
    // tests get their own search path back.
    struct RestorePath {
        QByteArray path;
        ~RestorePath() { qputenv("PATH", path); }
    } restore{oldPath};
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
    // Replaces the fake shell alone; the message box is still the fake one, so settle() can watch
    // it for a failure.
    platform::services().shell = platform::makeDesktopShell();
    const QString ran = bin.filePath(QStringLiteral("ran"));
    // Writes an opener with the given exit status that saves the address it was handed in the file
    // "ran". An ASSERT in here leaves the lambda, not the test.
    const auto opener = [&](int status) {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "echo 'no method available for opening' \"$1\" >&2\n"
                                    "echo \"$1\" > '%1'\n"
                                    "exit %2\n")
                         .arg(ran)
                         .arg(status)
                         .toUtf8());
        script.close();
        // A newly written file is not executable, and the shell could not start it without this.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        // Clears the trace of the previous run, so that the file's presence speaks for this opener
        // alone.
        QFile::remove(ran);
    };
    // Until the opener has run and its end has come back through the event loop.
    const auto settle = [&] {
        QElapsedTimer waited;
        waited.start();
        // Success gives no signal to wait for, so the loop stops when "ran" exists and a second
        // has passed, time enough for a wrong message to turn up. A failure ends it as soon as the
        // message appears, and ten seconds is the limit if neither happens.
        while (waited.elapsed() < 10'000 && fakes.messageBox->shown.empty() &&
               !(QFile::exists(ran) && waited.elapsed() > 1'000)) {
            // The end of the opener arrives as an event; with sleeping alone it would not be
            // handled.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
    };
    label.SetURL(QStringLiteral("mailto:orbelin@example.org"));

    opener(0);
    click();
    settle();
    ASSERT_TRUE(QFile::exists(ran));
    QFile seen(ran);
    ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
    // Trimmed because echo ends the address with a newline.
    EXPECT_EQ(seen.readAll().trimmed(), "mailto:orbelin@example.org");
    EXPECT_TRUE(fakes.messageBox->shown.empty());

    opener(3);
    click();
    settle();
    ASSERT_EQ(fakes.messageBox->shown.size(), 1u);
    EXPECT_EQ(fakes.messageBox->shown[0],
              QStringLiteral("Kunde inte öppna adressen\nmailto:orbelin@example.org"));
}

TEST_F(UrlLabelTest, ClickOpensUrlOrElseTheCaption) {
    struct Case {
        QString url;
        QString caption;
        std::optional<QString> opened;
    };
    const Case cases[] = {
        {QString(), QStringLiteral("http://example.org/"), QStringLiteral("http://example.org/")},
        {QStringLiteral("   "), QStringLiteral("Moon pictures"), QStringLiteral("Moon pictures")},
        {QStringLiteral("  http://example.org/ "), QStringLiteral("Home"),
         QStringLiteral("  http://example.org/ ")},
        {QStringLiteral("mailto:orbelin@example.org"), QStringLiteral("orbelin@example.org"),
         QStringLiteral("mailto:orbelin@example.org")},
        {QString(), QString(), std::nullopt},
        {QStringLiteral(" "), QStringLiteral("  "), std::nullopt},
    };
    for (const Case& c : cases) {
        fakes.shell->opened.clear();
        label.SetURL(c.url);
        label.SetCaption(c.caption);
        click();
        if (c.opened) {
            // An ASSERT, since the next line reads element 0 and must not run on an empty list.
            ASSERT_EQ(fakes.shell->opened.size(), 1u) << c.url.toStdString();
            EXPECT_EQ(fakes.shell->opened[0], *c.opened);
        } else {
            EXPECT_TRUE(fakes.shell->opened.empty()) << c.caption.toStdString();
        }
    }
}

TEST_F(UrlLabelTest, ActiveColourWhileLeftButtonHeldAndWhileTheTargetOpens) {
    label.SetFontColor(kYellow);
    // Stays empty if OnClick is not called, and the comparison with purple then fails instead of
    // passing on a leftover colour.
    std::optional<QColor> colourInClick;
    label.OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, &label);
        colourInClick = label.FontColor();
    };

    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(label.FontColor(), kPurple);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(colourInClick, kPurple);
    EXPECT_EQ(label.FontColor(), kYellow);
    // Setting OnClick does not replace the opening of the target; both happen on one click.
    EXPECT_EQ(fakes.shell->opened.size(), 1u);
}

TEST_F(UrlLabelTest, ReleaseElsewhereRestoresColourAndOpensNothing) {
    label.SetFontColor(kYellow);
    bool clicked = false;
    label.OnClick = [&](QObject*) { clicked = true; };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    // The release lies outside the label, which cancels the click, yet the colour must still go
    // back.
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(300, 40));
    EXPECT_EQ(label.FontColor(), kYellow);
    EXPECT_FALSE(clicked);
    EXPECT_TRUE(fakes.shell->opened.empty());
}

TEST_F(UrlLabelTest, RightPressLeavesColourAndContextMenuCopiesTheBareCaption) {
    label.SetFontColor(kYellow);
    label.SetURL(QStringLiteral("mailto:orbelin@example.org"));
    click(Qt::RightButton);
    EXPECT_EQ(label.FontColor(), kYellow);
    EXPECT_TRUE(fakes.shell->opened.empty());

    // Sent separately because the synthetic right click above does not make Qt produce a context
    // menu request.
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 5), label.mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(&label, &request);
    QMenu* menu = label.ContextMenu();
    EXPECT_TRUE(menu->isVisible());
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Kopiera"));
    menu->actions()[0]->trigger();
    menu->close();
    // The caption is copied, not the URL: there is no "mailto:" in front.
    EXPECT_EQ(fakes.clipboard->text, QStringLiteral("orbelin@example.org"));
    EXPECT_TRUE(fakes.shell->opened.empty());
}

TEST(LaunchFile, HandsFileArgumentsAndDirectoryToTheShellWhole) {
    platform::ScopedFakes fakes;
    // Longer than any fixed buffer a shell call might once have used: nothing is cut.
    const QString program =
        QStringLiteral("/home/someone/.local/opt/orbelin-almanac-3.3/a/rather/deep/install/tree/bin/Orbelin3");
    // Guards the test's own premise: with a shorter path, a cut at 79 characters would go
    // unnoticed.
    ASSERT_GT(program.size(), 79);
    EXPECT_TRUE(components::LaunchFile(program, {}, QStringLiteral("/home/someone"), 5));
    fakes.shell->result = false;
    // The arguments must arrive as two separate entries. Joined into one command line, "two words"
    // would split and "; rm" would be read as shell syntax.
    EXPECT_FALSE(components::LaunchFile(QStringLiteral("/usr/bin/Orbelin3"),
                                        {QStringLiteral("two words"), QStringLiteral("; rm")},
                                        QString(), 5));
    ASSERT_EQ(fakes.shell->started.size(), 2u);
    EXPECT_EQ(fakes.shell->started[0].program, program);
    EXPECT_TRUE(fakes.shell->started[0].arguments.isEmpty());
    EXPECT_EQ(fakes.shell->started[0].workingDirectory, QStringLiteral("/home/someone"));
    EXPECT_EQ(fakes.shell->started[1].arguments,
              QStringList({QStringLiteral("two words"), QStringLiteral("; rm")}));
    EXPECT_EQ(fakes.shell->started[1].workingDirectory, QString());
}

} // namespace
