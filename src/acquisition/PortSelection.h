#pragma once

#include "platform/Clock.h"
#include "platform/DevicePort.h"
#include "platform/Profile.h"

#include <vector>

namespace mca {

// Which analyser this instance drives. Instances claim their ports with time stamps in the shared profile; a claim
// lapses after 30 seconds unless it is renewed, and is released on destruction.
class CPortSelection
{
public:
    static constexpr int kNoPort = -1;
    static constexpr int kRenewalIntervalMs = 15000;

    CPortSelection(CProfile& profile, const CClock& clock, CDeviceDriver& driver);
    ~CPortSelection();
    CPortSelection(const CPortSelection&) = delete;
    CPortSelection& operator=(const CPortSelection&) = delete;

    // Analysers answer on consecutive ports from 0.
    int CountDevices() const;
    // The ports that answer and are not claimed, ascending.
    const std::vector<int>& UpdateFreePorts();

    // Claims the port, unless another instance has done so in the meantime.
    bool Select(int port);
    bool HasPort() const { return m_nSelectedPort != kNoPort; }
    // Empty without a port.
    std::string GetDevicePath() const;
    // Renews the claim, if there is one.
    void WritePortStamp();

private:
    bool IsFree(int port) const;
    int CurrentStamp() const;
    int ClaimStamp() const;
    void WriteClaim(int stamp);

    CProfile& m_profile;
    const CClock& m_clock;
    CDeviceDriver& m_driver;
    std::vector<int> m_freePorts;
    int m_nSelectedPort = kNoPort;
};

} // namespace mca
