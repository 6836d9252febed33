/*
 * Runs a simulated analyser as a process of its own. The options set the event rate, port and
 * seed; a listener claims the port, a second thread serves it, and the main thread sleeps until a
 * signal asks for the end. Errors on the main thread travel as exceptions to main, which turns
 * them into a message and an exit code.
 */
#include "analyser/AnalyserOptions.h"
#include "analyser/AnalyserServer.h"
#include "analyser/PortListener.h"
#include "analyser/SoftwareAnalyser.h"
#include "platform/SocketProtocol.h"

#include <csignal>
#include <cstdio>
#include <thread>

namespace mca {
namespace {

constexpr int kExitUsage = 2;

// Holds back the signals that ask the process to end, so that it can wait for one and then clean up. One that is
// ignored, as under nohup, stays so.
sigset_t BlockEndSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action = {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler != SIG_IGN)
            sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void RunAnalyser(const CAnalyserOptions& options)
{
    // Comes before the server thread starts, because a thread inherits the mask of its creator.
    // With the signal unblocked in one thread, the default action would end the process without
    // running destructors.
    const sigset_t endSignals = BlockEndSignals();
    const std::uint32_t seed = options.seed.value_or(std::random_device()());
    CSoftwareAnalyser analyser(SystemClock(), options.rate, seed);
    const CPortListener listener(DeviceFolder(), options.port);
    // Declared last and so destroyed first: the jthread asks for a stop and joins while the
    // listener and the analyser it refers to still exist.
    const std::jthread server(
        [&](const std::stop_token& stop) { ServeUntilStopped(listener.GetSocket(), analyser, stop); });

    std::printf("mca-analyser: listening on port %d (%s), %.10g simulated events per second, seed %u\n",
                listener.GetPort(), listener.GetPath().c_str(), options.rate, seed);
    // Output to a pipe is buffered in blocks, and a reader would otherwise not see this line while
    // the process waits.
    std::fflush(stdout);

    int signal = 0;
    sigwait(&endSignals, &signal);
}

} // namespace
} // namespace mca

int main(int argc, char* argv[])
{
    using namespace mca;
    // Writing to a connection that the peer has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const CAnalyserOptions options = ParseAnalyserOptions(std::vector<std::string_view>(argv + 1, argv + argc));
        if (options.help)
            std::fputs(AnalyserUsage(), stdout);
        else
            RunAnalyser(options);
        return EXIT_SUCCESS;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "mca-analyser: %s\nTry 'mca-analyser --help'.\n", error.what());
        return kExitUsage;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mca-analyser: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
