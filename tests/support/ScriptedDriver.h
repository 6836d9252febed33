#pragma once

#include "platform/AnalyserProtocol.h"
#include "platform/DevicePort.h"
#include "platform/EventWord.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace mca {

// Analysers that record their commands and send just the words that the test gives them.
class CScriptedDriver final : public CDeviceDriver
{
public:
    std::set<int> ports = {0}; // those that answer; set it while no thread runs
    std::atomic<bool> unplugged = false;
    std::atomic<bool> failDataRequests = false;
    std::atomic<int> failCommand = 0;     // the code of the command that is refused
    std::function<void()> onOpen = [] {}; // set it while no thread runs

    void Send(const std::vector<EventWord>& words)
    {
        const std::scoped_lock lock(m_mutex);
        for (const EventWord word : words)
            m_data.insert(m_data.end(), {static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8)});
        m_sent.notify_all();
    }

    bool IsDrained()
    {
        const std::scoped_lock lock(m_mutex);
        return m_data.empty();
    }

    std::vector<CommandBlock> Commands()
    {
        const std::scoped_lock lock(m_mutex);
        return m_commands;
    }

    std::string pathOf(int port) const override { return "port " + std::to_string(port); }

    std::unique_ptr<CDevicePort> open(const std::string& path) override
    {
        onOpen();
        const bool answers = !unplugged && std::ranges::any_of(ports, [&](int port) { return pathOf(port) == path; });
        return answers ? std::make_unique<CPort>(*this) : nullptr;
    }

private:
    struct CPort final : CDevicePort
    {
        explicit CPort(CScriptedDriver& owner) : driver(owner) {}

        std::optional<std::size_t> control(std::uint32_t code, std::span<const std::uint8_t> input,
                                           std::span<std::uint8_t> output) override
        {
            return code == kControlCommand ? driver.TakeCommand(input) : driver.ServeData(output);
        }

        CScriptedDriver& driver;
    };

    std::optional<std::size_t> TakeCommand(std::span<const std::uint8_t> input)
    {
        const std::scoped_lock lock(m_mutex);
        std::ranges::copy(input, m_commands.emplace_back().begin());
        return input[4] == failCommand ? std::nullopt : std::optional<std::size_t>(0);
    }

    std::optional<std::size_t> ServeData(std::span<std::uint8_t> output)
    {
        std::unique_lock lock(m_mutex);
        m_sent.wait_for(lock, std::chrono::milliseconds(1), [this] { return !m_data.empty(); });
        if (failDataRequests || unplugged)
            return std::nullopt;
        const auto length = std::min(std::ssize(output), std::ssize(m_data));
        std::copy_n(m_data.begin(), length, output.begin());
        m_data.erase(m_data.begin(), m_data.begin() + length);
        return length;
    }

    std::mutex m_mutex;
    std::condition_variable m_sent;
    std::deque<std::uint8_t> m_data;
    std::vector<CommandBlock> m_commands;
};

} // namespace mca
