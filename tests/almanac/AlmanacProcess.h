// Runs the almanac program as a user would: arguments, environment, and
// what it writes and returns.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace almanac_test {

struct TRun {
    int Status = -1;
    QByteArray Out, Err;
};

inline TRun RunAlmanac(const QStringList& args,
                       const std::vector<std::pair<QString, QString>>& environment = {},
                       const QString& workingDirectory = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment)
        env.insert(name, value);
    p.setProcessEnvironment(env);
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.start(QStringLiteral(ORBELIN_ALMANAC), args);
    TRun run;
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.Status = p.exitCode();
    run.Out = p.readAllStandardOutput();
    run.Err = p.readAllStandardError();
    return run;
}

} // namespace almanac_test
