// Saves killed on the way: a child saves the settings lines over and over,
// two versions in turn, and is killed with SIGKILL at a random moment once
// its first save is done; after each kill the file must read back whole as
// one of the two versions, and whatever else the folder holds is counted as
// a leftover and removed.
//   save_kills FOLDER [KILLS]      (default 1000; FOLDER is made if missing)
#include "platform/LineStore.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: save_kills FOLDER [KILLS]\n");
        return 2;
    }
    const QString folder = QFile::decodeName(argv[1]);
    const int kills = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (!QDir().mkpath(folder) || kills <= 0) {
        std::fprintf(stderr, "save_kills: no folder %s, or no kills\n", argv[1]);
        return 2;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("obpref.ini"));
    const QStringList a = {"59", "199", "1", "13", "0", "0", "0", "00", "00", "0", "0", "0"};
    const QStringList b = {"30", "162", "3", "15", "0", "1", "0", "18", "05", "1", "0", "1"};
    platform::LineStore(a).SaveToFile(path);
    int leftovers = 0, damaged = 0;
    for (int k = 0; k < kills; ++k) {
        int ready[2];
        if (::pipe(ready) != 0)
            return 1;
        const pid_t child = ::fork();
        if (child < 0)
            return 1;
        if (child == 0) {
            ::close(ready[0]);
            for (long i = 0;; ++i) {
                try {
                    platform::LineStore(i % 2 ? a : b).SaveToFile(path);
                } catch (const platform::LineStoreError&) {
                    std::_Exit(3);
                }
                if (i == 0 && ::write(ready[1], "r", 1) != 1)
                    std::_Exit(4);
            }
        }
        ::close(ready[1]);
        char c = 0;
        if (::read(ready[0], &c, 1) != 1)
            return 1;
        ::close(ready[0]);
        ::usleep(static_cast<useconds_t>(QRandomGenerator::global()->bounded(20000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        platform::LineStore back;
        try {
            back.LoadFromFile(path);
        } catch (const platform::LineStoreError&) {
        }
        if (back.Lines() != a && back.Lines() != b)
            ++damaged;
        const QDir dir(folder);
        const QStringList names =
            dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (name == QLatin1String("obpref.ini"))
                continue;
            ++leftovers;
            QFile::remove(dir.filePath(name));
        }
    }
    std::printf("%d kills during saves: %d left a file beside obpref.ini, %d left it damaged\n", kills,
                leftovers, damaged);
    return damaged == 0 ? 0 : 1;
}
