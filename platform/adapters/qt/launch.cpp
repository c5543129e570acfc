#include "qt/launch.h"

#include <array>
#include <cerrno>
#include <future>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plov {
namespace {

enum Result {
    FileNotFound = 2,
    PathNotFound = 3,
    Denied = 5,
    NoMemory = 8,
    NotAProgram = 11,
    NoProgram = 31,
    Started = 33
};

Result resultOf(int error) {
    switch (error) {
    case ENOENT: return FileNotFound;
    case ENOTDIR: return PathNotFound;
    case EACCES:
    case EPERM: return Denied;
    case EAGAIN:
    case ENOMEM: return NoMemory;
    default: return NotAProgram;
    }
}

// Whether the process ended well, known once it has ended.
std::future<bool> watch(pid_t process) {
    std::packaged_task<bool()> wait{[process] {
        int status = 0;
        while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
        }
        return status == 0;
    }};
    std::future<bool> succeeded = wait.get_future();
    std::thread{std::move(wait)}.detach();
    return succeeded;
}

} // namespace

int launchDocument(const Path& document, const Text& program) {
    std::error_code ignored;
    const Path file = std::filesystem::absolute(document, ignored); // so that it cannot pass for an option
    if (access(file.c_str(), R_OK) != 0) {
        const Result result = resultOf(errno);
        return result == FileNotFound && !std::filesystem::is_directory(file.parent_path(), ignored) ? PathNotFound
                                                                                                     : result;
    }

    const bool byDefault = isBlank(program);
    std::string command = byDefault ? "xdg-open" : replaceAll(trim(program), "\\", "/");
    std::string argument = file;
    const std::array<char*, 3> arguments{command.data(), argument.data()};
    pid_t process = 0;
    if (const int error = posix_spawnp(&process, command.c_str(), nullptr, nullptr, arguments.data(), environ))
        return byDefault && error == ENOENT ? NoProgram : resultOf(error);

    // xdg-open fails at once when it knows no program, and may otherwise last as long as the one it starts.
    std::future<bool> succeeded = watch(process);
    const bool refused =
        byDefault && succeeded.wait_for(std::chrono::seconds{1}) == std::future_status::ready && !succeeded.get();
    return refused ? NoProgram : Started;
}

} // namespace plov
