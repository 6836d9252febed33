#pragma once

#include "platform/UnixSocket.h"

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mca {

// The real mca-analyser, with its sockets in the given folder. Once it is constructed it listens, or has refused to.
class CAnalyserProcess
{
public:
    CAnalyserProcess(const Path& folder, std::vector<const char*> arguments)
    {
        arguments.insert(arguments.begin(), MCA_ANALYSER_PROGRAM);
        arguments.push_back(nullptr);
        const std::string setting = "MCA_DEVICE_DIR=" + folder.string();
        const char* const environment[] = {setting.c_str(), nullptr};

        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0 || (m_pid = fork()) < 0)
            throw std::system_error(errno, std::generic_category());
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL); // it must not outlive a test that crashes
            dup2(ends[1], STDOUT_FILENO);
            dup2(ends[1], STDERR_FILENO);
            execve(arguments[0], const_cast<char**>(arguments.data()), const_cast<char**>(environment));
            _exit(EXIT_FAILURE);
        }
        close(ends[1]);
        m_output = CDescriptor(ends[0]);
        for (char c = 0; read(m_output.Get(), &c, 1) == 1 && c != '\n';)
            firstLine += c;
    }

    ~CAnalyserProcess()
    {
        if (m_pid > 0)
            End(SIGKILL);
    }

    // Both give the exit code, or -1 when a signal has killed it.
    int End(int signal)
    {
        kill(m_pid, signal);
        return Wait();
    }

    int Wait()
    {
        int status = 0;
        waitpid(std::exchange(m_pid, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string firstLine;

private:
    pid_t m_pid = -1;
    CDescriptor m_output;
};

} // namespace mca
