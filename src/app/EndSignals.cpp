/*
 * A signal handler sets a flag, and a timer that belongs to the application polls it and makes the
 * event loops exit with a failure code.
 */
#include "app/EndSignals.h"

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace mca {
namespace {

constexpr int kPollIntervalMs = 200;

std::atomic<bool> endRequested = false; // all that a signal handler may touch

void OnEndSignal(int signal)
{
    endRequested = true;
    // A second signal of the same kind then ends the process at once, even if the event loop
    // hangs.
    std::signal(signal, SIG_DFL);
}

} // namespace

void LeaveEventLoopsOnEndSignals()
{
    for (const int signal : {SIGINT, SIGTERM}) {
        // std::signal returns the former handler, which shows whether the signal was being
        // ignored; if so, that is restored.
        if (std::signal(signal, OnEndSignal) == SIG_IGN)
            std::signal(signal, SIG_IGN);
    }

    auto* timer = new QTimer(QCoreApplication::instance());
    timer->callOnTimeout([] {
        if (endRequested)
            QCoreApplication::exit(EXIT_FAILURE);
    });
    timer->start(kPollIntervalMs);
}

} // namespace mca
