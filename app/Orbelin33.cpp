// The program entry: the toolkit, the application's title, the one main
// window, and the event loop until that window closes.
#include "app/orbelin333Unit.h"
#include "assets/Assets.h"
#include "platform/ProgramStart.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[]) {
    platform::IgnoreFileSizeSignal();
    // Without a display the toolkit would abort with lines of its own.
    if (const std::optional<std::string> missing = platform::MissingDisplay()) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    QApplication app(argc, argv);
    orbelin::assets::InitResources();
    // The title captions every message box.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Orbelin 3.3"));
    QGuiApplication::setApplicationName(QStringLiteral("Orbelin3"));
    // The window ends the program itself when it closes (FormClose). Hidden in
    // the notification area it is no visible window, and closing some other
    // window then must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    TForm1 form;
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
