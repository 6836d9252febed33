#pragma once

namespace mca {

// Lets the first interrupt or request to terminate end the event loops in place of the process. The port
// claim is then released, and the next start does not find the analyser taken. Call it once the application exists.
void LeaveEventLoopsOnEndSignals();

} // namespace mca
