#include "acquisition/PortSelection.h"

#include "platform/AnalyserProtocol.h"
#include "platform/Text.h"

namespace mca {
namespace {

constexpr const char* kSection = "ConnectedMCAs";
constexpr int kUnclaimed = 0;
constexpr int kStampMask = 0xFFFF;
constexpr int kClaimLifeSeconds = 30;

std::string KeyOf(int port)
{
    return Format("PortID%d", port);
}

} // namespace

CPortSelection::CPortSelection(CProfile& profile, const CClock& clock, CDeviceDriver& driver)
    : m_profile(profile), m_clock(clock), m_driver(driver)
{
}

CPortSelection::~CPortSelection()
{
    if (HasPort())
        m_profile.Exclusively([this] { WriteClaim(kUnclaimed); });
}

int CPortSelection::CountDevices() const
{
    int devices = 0;
    while (devices < kMaxPorts && m_driver.open(m_driver.pathOf(devices)))
        ++devices;
    return devices;
}

const std::vector<int>& CPortSelection::UpdateFreePorts()
{
    const int devices = CountDevices();
    m_freePorts.clear();
    m_profile.Exclusively([&] {
        for (int port = 0; port < devices; ++port) {
            if (IsFree(port))
                m_freePorts.push_back(port);
        }
    });
    return m_freePorts;
}

bool CPortSelection::Select(int port)
{
    m_profile.Exclusively([&] {
        if (IsFree(port)) {
            m_nSelectedPort = port;
            WriteClaim(ClaimStamp());
        }
    });
    return m_nSelectedPort == port;
}

std::string CPortSelection::GetDevicePath() const
{
    return HasPort() ? m_driver.pathOf(m_nSelectedPort) : std::string();
}

void CPortSelection::WritePortStamp()
{
    if (HasPort())
        m_profile.Exclusively([this] { WriteClaim(ClaimStamp()); });
}

bool CPortSelection::IsFree(int port) const
{
    const int stamp = m_profile.ReadInt({kSection, KeyOf(port).c_str(), kUnclaimed});
    // What is no stamp at all would never lapse.
    if (stamp <= kUnclaimed || stamp > kStampMask)
        return true;
    const int age = CurrentStamp() - stamp;
    // Every instance counts a wrapped age with 65535, one second short.
    return (age < 0 ? age + kStampMask : age) > kClaimLifeSeconds;
}

int CPortSelection::CurrentStamp() const
{
    return static_cast<int>(m_clock.WallTime() & kStampMask);
}

// A stamp of 0 would read as no claim at all. The last stamp before it stands in: counted with 65535 across the
// wrap, it has the same age.
int CPortSelection::ClaimStamp() const
{
    const int stamp = CurrentStamp();
    return stamp == kUnclaimed ? kStampMask : stamp;
}

void CPortSelection::WriteClaim(int stamp)
{
    m_profile.WriteInt({kSection, KeyOf(m_nSelectedPort).c_str()}, stamp);
}

} // namespace mca
