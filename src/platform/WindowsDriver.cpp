/*
 * Reaches a device through Win32 calls. The driver forms a path from a port number and opens it;
 * the port then owns the handle, passes control requests through it and closes it when destroyed.
 */
#include "platform/DevicePort.h"
#include "platform/Text.h"

#include <windows.h>

#include <algorithm>

namespace mca {
namespace {

class CWindowsPort final : public CDevicePort
{
public:
    explicit CWindowsPort(HANDLE device) : m_hDevice(device) {}
    ~CWindowsPort() override { CloseHandle(m_hDevice); }
    // A copy would close the same handle a second time.
    CWindowsPort(const CWindowsPort&) = delete;
    CWindowsPort& operator=(const CWindowsPort&) = delete;

    std::optional<std::size_t> control(std::uint32_t code, std::span<const std::uint8_t> input,
                                       std::span<std::uint8_t> output) override
    {
        // The input is only read, although the parameter is not const.
        DWORD returned = 0;
        // The handle is opened without overlapped mode, so this call returns only when the request
        // has ended.
        if (!DeviceIoControl(m_hDevice, code, const_cast<std::uint8_t*>(input.data()), static_cast<DWORD>(input.size()),
                             output.data(), static_cast<DWORD>(output.size()), &returned, nullptr))
            return std::nullopt;
        // The result never exceeds the output buffer, so a caller can take it as a length there.
        return std::min<std::size_t>(returned, output.size());
    }

    // The null selects all requests that this process has pending on the handle, whichever thread
    // made them.
    void cancel() override { CancelIoEx(m_hDevice, nullptr); }

private:
    const HANDLE m_hDevice;
};

class CWindowsDriver final : public CDeviceDriver
{
public:
    std::string pathOf(int port) const override { return Format(R"(\\.\VELDRIX-%d)", port); }

    std::unique_ptr<CDevicePort> open(const std::string& path) override
    {
        const HANDLE device =
            CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        // CreateFileA reports failure by this value and not by null; the caller gets a null
        // pointer instead.
        return device != INVALID_HANDLE_VALUE ? std::make_unique<CWindowsPort>(device) : nullptr;
    }
};

} // namespace

CDeviceDriver& SystemDeviceDriver()
{
    static CWindowsDriver driver;
    return driver;
}

} // namespace mca
