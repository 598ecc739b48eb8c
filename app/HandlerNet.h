// The last net under the window's handlers. A handler runs from the toolkit's
// event loop, which no exception may cross. Handlers catch the failures they
// expect by name and report them in the program's own messages; anything
// else reaching this net is a fault of the program: it is counted, and the
// first fault of each handler is named on stderr with what it said, so that
// a fault never passes for a click that did nothing.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace orbelin {

// A fault caught under the handler called name; what: the exception's text.
void ReportHandlerFault(const char* name, const char* what);

// Runs handler(); whatever it throws is reported under name and goes no further.
template <typename F>
void RunHandler(const char* name, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& e) {
        ReportHandlerFault(name, e.what());
    } catch (...) {
        ReportHandlerFault(name, "an exception of no standard type");
    }
}

// How many faults the net caught since the start or the last clear.
int HandlerFaultCount();
// One line per fault caught, "ButtonSparaClick: <what>", oldest first.
QString HandlerFaultReport();
void ClearHandlerFaults();

} // namespace orbelin
