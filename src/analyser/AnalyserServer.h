#pragma once

#include "platform/DevicePort.h"
#include "platform/UnixSocket.h"

#include <stop_token>

namespace mca {

// Passes the requests of all who connect to the listener on to the device, on this thread alone. A client that
// breaks the protocol is disconnected; one that stalls holds up nobody else.
void ServeUntilStopped(const CUnixSocket& listener, CDevicePort& device, const std::stop_token& stop);

} // namespace mca
