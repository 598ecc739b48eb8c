// The 4-hour restart's hand-over: the new copy of the program starts with the
// settings lines the old copy held in memory, saved or not, and obpref.ini is
// neither read nor written on the way.
//
// The lines travel in the new copy's environment, in one variable that the
// old copy sets only for the start and the new copy removes as it reads it.
// An environment is given to a process only by whoever starts it and is
// readable only by its own user, so no other user can hand lines to a copy of
// the program, and the variable carries the lines themselves, never the name
// of a file to read. The new copy checks the value strictly and then reads the
// lines through the same repair as a settings file (RepairSettings), so a
// damaged value gives sound settings like a damaged file does.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace orbelin::restart {

// The environment variable that carries the lines.
inline constexpr char kSettingsVariable[] = "ORBELIN_RESTART_SETTINGS";

// The longest value handed over, in bytes. Linux refuses to start a program
// whose single environment string exceeds 128 KiB; lines too many for this
// are not handed over, and the new copy then reads the settings file as any
// start does.
inline constexpr qsizetype kMaxValueSize = 64 * 1024;

// The value for a set of lines: a version tag and the lines' file bytes
// (Latin-1, each line ended by CR LF) in base64. Empty when the lines are too
// many to hand over, or more than a settings file may hold.
QByteArray EncodeSettings(const QStringList& lines);

// The lines of a value, or nothing when it is not a value EncodeSettings
// makes (wrong tag, not strict base64, too long, more lines than a settings
// file may hold).
std::optional<QStringList> DecodeSettings(const QByteArray& value);

// Removes the variable from this process's environment, so that nothing the
// program starts later inherits it, and answers the lines it carried.
std::optional<QStringList> TakeHandedOverSettings();

// The program's own executable by its absolute path, as it was found at
// start. Ask it early: once the file is removed or replaced, the running
// program's path can no longer be read back.
QString OwnProgramFile();

// Starts the new copy: the program file by its absolute path, in the current
// working directory, with the given arguments and the lines handed over.
// Answers whether it started; nothing starts unless the path is absolute and
// names an executable file.
bool LaunchNewCopy(const QStringList& lines, const QString& programFile,
                   const QStringList& arguments = {});

} // namespace orbelin::restart
