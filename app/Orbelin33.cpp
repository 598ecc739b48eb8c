// The program entry: the language, the command line, the toolkit, the
// application's title, the one main window, and the event loop until that
// window closes.
#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/orbelin333Unit.h"
#include "assets/Assets.h"
#include "platform/FixedSizeWindows.h"
#include "platform/ProgramStart.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <variant>

namespace {

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

namespace {

// The one line that says what display is missing, and why.
QString NoDisplayText(const platform::NoDisplay& missing) {
    using W = platform::NoDisplay::Wayland;
    namespace language = orbelin::language;
    const auto local = [](const std::string& text) { return QString::fromLocal8Bit(text.c_str()); };
    const QString x = missing.silentX.empty()
                          ? language::Translate("main", "DISPLAY är inte angiven")
                          : language::Translate("main", "X-skärmen \"%1\" svarar inte").arg(local(missing.silentX));
    const QString wayland = local(missing.waylandDisplay);
    switch (missing.wayland) {
    case W::NotTried:
        break;
    case W::Silent:
        return language::Translate("main", "behöver en skärm: Wayland-skärmen \"%1\" svarar inte; %2")
            .arg(wayland, x);
    case W::NoRuntimeDirectory:
        return language::Translate("main", "behöver en skärm: Wayland-skärmen \"%1\" hittas inte, "
                                           "XDG_RUNTIME_DIR är inte angiven; %2")
            .arg(wayland, x);
    case W::NoPlugin:
        return language::Translate("main", "behöver en skärm: Wayland-skärmen svarar, men Qt:s "
                                           "Wayland-insticksmodul saknas (Debian-paketet qt6-wayland); %1")
            .arg(x);
    }
    if (missing.silentX.empty())
        return language::Translate("main", "behöver en skärm, och ingen är angiven "
                                           "(DISPLAY eller WAYLAND_DISPLAY)");
    return language::Translate("main", "behöver en skärm, och X-skärmen \"%1\" svarar inte")
        .arg(local(missing.silentX));
}

} // namespace

int main(int argc, char* argv[]) {
    platform::IgnoreFileSizeSignal();
    namespace cli = orbelin::cli;
    namespace language = orbelin::language;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The language first, so that even a wrong argument is told in it: the
    // one --language names, else the first Swedish or English one the
    // desktop prefers.
    if (!language::Install(cli::AskedLanguage(arguments).value_or(language::FromDesktop())))
        // No translation to tell it in: the texts' own language.
        print(stderr, QStringLiteral("Orbelin3: den engelska översättningen saknas i det här "
                                     "bygget; texterna visas på svenska\n"));
    // The command line next: --help and --version need no display.
    const cli::Parsed parsed = cli::Parse(arguments);
    if (const auto* error = std::get_if<cli::UsageError>(&parsed)) {
        print(stderr, QStringLiteral("Orbelin3: ") + error->message + QLatin1Char('\n') +
                          cli::TryHelpText());
        return cli::kStatusUsage;
    }
    if (const auto* answer = std::get_if<cli::Answer>(&parsed)) {
        print(stdout, *answer == cli::Answer::Help ? cli::HelpText() : cli::VersionText());
        return std::fflush(stdout) == 0 ? cli::kStatusOk : cli::kStatusFailure;
    }
    const cli::Options& options = std::get<cli::Options>(parsed);
    // Without a display the toolkit would abort with lines of its own.
    platform::DisplayCheck display;
    if (const std::optional<platform::NoDisplay>& missing = display.Missing()) {
        print(stderr, QStringLiteral("Orbelin3: ") + NoDisplayText(*missing) + QLatin1Char('\n'));
        return cli::kStatusFailure;
    }
    QApplication app(argc, argv);
    // The toolkit holds its own connection now.
    display.Release();
    platform::HoldPaintThreadsToOne();
    // This window and its message boxes have one size each.
    platform::KeepFixedSizeWindowsUnmaximised();
    // Now tr() reads the translation too.
    language::Install(language::Current());
    orbelin::assets::InitResources();
    // The title captions every message box.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orbelin 3.3"));
    QGuiApplication::setApplicationName(QStringLiteral("Orbelin3"));
    // The window's application id on Wayland: the desktop entry's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORBELIN_APP_ID));
    // The window ends the program itself when it closes (FormClose). Hidden in
    // the notification area it is no visible window, and closing some other
    // window then must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    TForm1 form(nullptr, options);
    Form1 = &form;
    // Centred on the screen when first shown, or at its top left when larger.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        form.PlaceOnScreen(screen->availableGeometry());
    form.show();
    return QApplication::exec();
}
