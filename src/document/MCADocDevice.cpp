/*
 * Sends the analyser its setup, preset and stop blocks, all through Send, which asks the port
 * dialog for the path each time. The reader keeps a copy of that path, so LoadDevicePath must run
 * before the reader is to use a newly chosen port.
 */
#include "document/MCADoc.h"

namespace mca {

void CMCADoc::LoadDevicePath(const PortChooser& choosePort)
{
    // A single device is taken without asking; with none, nothing is selected and the dialog's
    // path is taken as it stands.
    const int devices = m_portDlg.CountDevices();
    if (devices == 1)
        m_portDlg.Select(0);
    else if (devices > 1)
        choosePort(m_portDlg);
    m_reader.m_strDevicePath = m_portDlg.GetDevicePath();
}

bool CMCADoc::IsHardwarePresent() const
{
    return m_services.devices.open(m_portDlg.GetDevicePath()) != nullptr;
}

bool CMCADoc::SendSetupCommand() const
{
    return Send(SetupBlock(m_params, m_spectrum.GetChannels())) == DeviceError::None;
}

bool CMCADoc::SendPresetCommand() const
{
    return Send(PresetBlock(m_params.TotalPresetMs(), m_params.m_nTimeMode)) == DeviceError::None;
}

// The run ends whether or not the analyser has heard.
void CMCADoc::SendStopCommand() const
{
    Send(StopBlock());
}

DeviceError CMCADoc::Send(const CommandBlock& block) const
{
    return SendCommand(m_services.devices, m_portDlg.GetDevicePath(), block);
}

void CMCADoc::AddSimulator(int middle, int width, int speed, int duration)
{
    m_simulators.push_back(
        std::make_unique<CSpectrumSimulator>(m_spectrum, m_services.clock, middle, width, speed, duration));
}

} // namespace mca
