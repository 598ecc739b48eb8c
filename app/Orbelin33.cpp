// The program entry: the toolkit, the application's title, the one main
// window, and the event loop until that window closes.
#include "app/CommandLine.h"
#include "app/orbelin333Unit.h"
#include "assets/Assets.h"
#include "platform/ProgramStart.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <variant>

namespace {

void print(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

} // namespace

int main(int argc, char* argv[]) {
    platform::IgnoreFileSizeSignal();
    // The command line first: --help and --version need no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const orbelin::cli::Parsed parsed = orbelin::cli::Parse(arguments);
    if (const auto* error = std::get_if<orbelin::cli::UsageError>(&parsed)) {
        print(stderr, QStringLiteral("Orbelin3: ") + error->message + QLatin1Char('\n') +
                          orbelin::cli::TryHelpText());
        return orbelin::cli::kStatusUsage;
    }
    if (const auto* answer = std::get_if<orbelin::cli::Answer>(&parsed)) {
        print(stdout, *answer == orbelin::cli::Answer::Help ? orbelin::cli::HelpText()
                                                            : orbelin::cli::VersionText());
        return std::fflush(stdout) == 0 ? orbelin::cli::kStatusOk : orbelin::cli::kStatusFailure;
    }
    const orbelin::cli::Options& options = std::get<orbelin::cli::Options>(parsed);
    // Without a display the toolkit would abort with lines of its own.
    if (const std::optional<std::string> missing = platform::MissingDisplay()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return orbelin::cli::kStatusFailure;
    }
    QApplication app(argc, argv);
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
    // Centred on the screen when first shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    return QApplication::exec();
}
