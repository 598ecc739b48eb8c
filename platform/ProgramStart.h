// What the program entry settles before the toolkit starts.
#pragma once

namespace platform {

// A write beyond the process's file-size limit (RLIMIT_FSIZE) then fails
// with EFBIG, which the save reports, instead of the signal SIGXFSZ ending
// the program with its settings unsaved.
void IgnoreFileSizeSignal();

} // namespace platform
