// Lists the analysers that answer. It sends them nothing, so it disturbs no run.

#include "platform/AnalyserProtocol.h"
#include "platform/DevicePort.h"

#include <cstdio>
#include <cstdlib>

int main()
{
    mca::CDeviceDriver& driver = mca::SystemDeviceDriver();
    bool found = false;
    for (int port = 0; port < mca::kMaxPorts; ++port) {
        if (const std::string path = driver.pathOf(port); driver.open(path)) {
            std::printf("An analyser answers at %s\n", path.c_str());
            found = true;
        }
    }
    if (!found)
        std::puts("No analyser answers.");
    return found ? EXIT_SUCCESS : EXIT_FAILURE;
}
