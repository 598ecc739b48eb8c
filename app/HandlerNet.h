// The last net under the window's handlers. A handler runs from the toolkit's
// event loop, which no exception may cross. Handlers catch the failures they
// expect by name and report them in the program's own messages; anything
// else reaching this net is a fault of the program: it is counted, and the
// first fault of each handler is named on stderr with what it said, so that
// a fault never passes for a click that did nothing.
#pragma once

#include <QObject>
#include <QString>

#include <exception>
#include <functional>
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

// The one way a handler of the window is tied to what runs it, always under
// the net: an event of the program's widgets (a list's OnClick, the
// calendar's OnChange), an event with arguments (the map's pointer moves),
// or a signal of the toolkit's (a box toggled, a button clicked, a timer's
// timeout; the signal's arguments are left out). name: the handler's name,
// as a fault under it is reported.
template <typename Owner>
void Wire(std::function<void(QObject*)>& event, Owner* owner, const char* name,
          void (Owner::*handler)()) {
    event = [owner, name, handler](QObject*) {
        RunHandler(name, [owner, handler] { (owner->*handler)(); });
    };
}

template <typename Owner, typename... Args>
void Wire(std::function<void(Args...)>& event, Owner* owner, const char* name,
          void (Owner::*handler)(Args...)) {
    event = [owner, name, handler](Args... args) {
        RunHandler(name, [owner, handler, args...] { (owner->*handler)(args...); });
    };
}

template <typename Sender, typename Signal, typename Owner>
void Wire(Sender* sender, Signal signal, Owner* owner, const char* name, void (Owner::*handler)()) {
    QObject::connect(sender, signal, owner, [owner, name, handler] {
        RunHandler(name, [owner, handler] { (owner->*handler)(); });
    });
}

// How many faults the net caught since the start or the last clear.
int HandlerFaultCount();
// One line per fault caught, "ButtonSparaClick: <what>", oldest first.
QString HandlerFaultReport();
void ClearHandlerFaults();

} // namespace orbelin
