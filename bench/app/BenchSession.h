// What every window benchmark starts from: one offscreen application (unless
// QT_QPA_PLATFORM names another) and a temporary current directory holding a
// settings file for Stockholm with summer time and the fishing marks on.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace bench {

struct BenchSession {
    explicit BenchSession(const char* programName) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        name = programName;
        argv[0] = name.data();
        // Never destroyed: torn down from the exit handlers, after Qt's own
        // thread data, the application would crash on the X11 platform.
        app = new QApplication(argc, argv);
        QDir::setCurrent(dir.path());
        QFile f(QStringLiteral("obpref.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write("30\r\n199\r\n1\r\n13\r\n0\r\n1\r\n0\r\n33\r\n6\r\n1\r\n0\r\n0\r\n");
    }
    QByteArray name;
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
    QApplication* app = nullptr;
    QTemporaryDir dir;
};

} // namespace bench
