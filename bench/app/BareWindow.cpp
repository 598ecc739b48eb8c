// The yardstick of the start-up benchmark: the least a Qt Widgets program does
// to put a window up, one 800 x 480 window showing one label, with the same
// title as the program so that bench/app/startup-cost.sh finds both alike.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Orbelin"));
    window.setWindowTitle(QStringLiteral("Orbelin 3.3"));
    // Sized from its text, as a window lays out what it shows before it goes
    // up: so that, like the program, it has its font before it is mapped.
    window.setFixedSize(window.sizeHint().expandedTo(QSize(800, 480)));
    window.show();
    return QApplication::exec();
}
