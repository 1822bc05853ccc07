// Child processes through posix_spawn, at most `parallel` at once.
#include "resources/generator/processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

extern char** environ;

namespace sp::art {

// A single quote cannot be escaped inside single quotes, so each one closes the string, adds \'
// and opens it again: it's becomes 'it'\''s'. An empty string gives ''.
std::string shellQuote(const std::string& s) {
    std::string r = "'";
    for (char c : s) r += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

namespace {
pid_t start(const Command& c) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The actions run in the order added: descriptor 1 must point at the log before 2 is
    // duplicated from it.
    posix_spawn_file_actions_addopen(&fa, 1, c.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    std::string sh = "/bin/sh", flag = "-c", line = c.line;
    char* argv[] = {sh.data(), flag.data(), line.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", &fa, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}
}  // namespace

// `parallel` must be at least 1. A command that could not be started keeps the code -1.
std::vector<int> runAll(const std::vector<Command>& commands, int parallel) {
    std::vector<int> codes(commands.size(), -1);
    std::map<pid_t, size_t> running;
    size_t next = 0;
    while (next < commands.size() || !running.empty()) {
        while (next < commands.size() && int(running.size()) < parallel) {
            const pid_t pid = start(commands[next]);
            if (pid < 0)
                std::fprintf(stderr, "artgen: cannot start: %s\n", commands[next].line.c_str());
            else
                running[pid] = next;
            ++next;
        }
        if (running.empty()) continue;
        int status = 0;
        // Reaps any child of this process, so the caller must not have other children whose status
        // it still needs.
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;  // no child left to wait for: the rest stay failed
        auto it = running.find(done);
        if (it == running.end()) continue;
        // An exit status passes through unchanged; a child ended by a signal counts as 128.
        codes[it->second] = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        running.erase(it);
    }
    return codes;
}

}  // namespace sp::art
