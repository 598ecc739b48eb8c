// Where the program keeps its settings file obpref.ini.
//
// Started from a terminal it keeps the file in the current directory, as it
// always has. Started with --config-dir-from-xdg (the desktop entry passes
// it) it keeps the file where the desktop keeps settings: in orbelin/ under
// $XDG_CONFIG_HOME, or under ~/.config when that variable is unset, empty or
// no absolute path. There, as long as no file has been saved yet, an
// obpref.ini in the home directory (where a start from the menu kept it
// before) is read in its place; it is never moved, changed or removed, and
// the first save writes the new place.
#pragma once

#include "platform/ProgramStart.h"

#include <QString>

namespace orbelin {

struct SettingsPlace {
    // The file read at start and written by a save.
    QString file;
    // Read instead when `file` does not exist; empty for none.
    QString earlierFile;
    // The folder a save creates first (each missing part with mode 0700, as
    // the desktop's settings folders are); empty for none.
    QString folder;

    // The current directory's obpref.ini.
    static SettingsPlace CurrentDirectory();
    // The desktop's place, from XDG_CONFIG_HOME and HOME in the environment
    // (the home directory from the user database when HOME is no absolute path).
    static SettingsPlace FromXdg(const platform::Environment& environment = platform::ProcessEnvironment());

    // The file start-up reads: `file`, or `earlierFile` when `file` is not
    // there and it is (a link at `file` counts as there, also a broken one).
    QString FileToRead() const;
    // Creates `folder` when missing. False when it cannot be made.
    bool PrepareFolder() const;
};

} // namespace orbelin
