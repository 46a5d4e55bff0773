#pragma once
// A form's handler that may raise runs as an event of its own, queued behind
// the event that fired it. Its exception then goes straight from the handler
// to the central report in Application::notify, instead of unwinding through
// the Qt code that called it (a menu triggering its item, a tab bar changing
// its page, a list reacting to a double click, a window being activated),
// which is not written to be unwound and would be left half-way through its
// own work.
#include <QMetaObject>
#include <QObject>
#include <utility>

namespace zonaro {

// Runs handler once the events already under way are done; dropped when form
// is gone by then.
template<class Handler>
void runAsOwnEvent(QObject* form, Handler&& handler)
{
    QMetaObject::invokeMethod(form, std::forward<Handler>(handler), Qt::QueuedConnection);
}

}  // namespace zonaro
