#include "platform/SocketProtocol.h"

#include "platform/Text.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace mca {
namespace {

constexpr std::size_t kNumberSize = 4;

std::vector<std::uint8_t> Encode(std::initializer_list<std::size_t> numbers, std::span<const std::uint8_t> bytes)
{
    std::vector<std::uint8_t> message;
    message.reserve(numbers.size() * kNumberSize + bytes.size());
    for (const std::size_t number : numbers) {
        for (std::size_t i = 0; i < kNumberSize; ++i)
            message.push_back(static_cast<std::uint8_t>(number >> 8 * i));
    }
    message.insert(message.end(), bytes.begin(), bytes.end());
    return message;
}

std::uint32_t NumberAt(std::span<const std::uint8_t> header, std::size_t index)
{
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < kNumberSize; ++i)
        number |= std::uint32_t{header[index * kNumberSize + i]} << 8 * i;
    return number;
}

Path PathInEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::vector<std::uint8_t> EncodeRequest(std::uint32_t code, std::span<const std::uint8_t> input,
                                        std::size_t outputCapacity)
{
    return Encode({code, input.size(), outputCapacity}, input);
}

std::vector<std::uint8_t> EncodeReply(std::uint32_t status, std::span<const std::uint8_t> output)
{
    return Encode({status, output.size()}, output);
}

CRequestHeader DecodeRequestHeader(std::span<const std::uint8_t, kRequestHeaderSize> bytes)
{
    return {NumberAt(bytes, 0), NumberAt(bytes, 1), NumberAt(bytes, 2)};
}

CReplyHeader DecodeReplyHeader(std::span<const std::uint8_t, kReplyHeaderSize> bytes)
{
    return {NumberAt(bytes, 0), NumberAt(bytes, 1)};
}

Path DeviceFolder()
{
    if (const Path chosen = PathInEnvironment("MCA_DEVICE_DIR"); !chosen.empty())
        return chosen;
    if (const Path runtime = PathInEnvironment("XDG_RUNTIME_DIR"); !runtime.empty())
        return runtime / "mca";
    return Format("/tmp/mca-%u", geteuid());
}

Path SocketPathOf(const Path& folder, int port)
{
    return folder / Format("VELDRIX-%d", port);
}

bool LiesInPrivateFolder(const Path& socketPath)
{
    // A link is not followed: in /tmp anyone could have made it.
    struct stat folder = {};
    return lstat(socketPath.parent_path().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) &&
           folder.st_uid == geteuid() && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

} // namespace mca
