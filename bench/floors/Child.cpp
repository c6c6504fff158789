/*
 * Runs other programs as children and reads their standard output through a pipe, line by line.
 * `start` does the spawning for both ways of use: `runToEnd` collects all the output and then the
 * exit status and peak memory, while `Background` leaves the child running and ends it in its
 * destructor.
 */
#include "floors/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <system_error>
#include <tuple>
#include <utility>

extern char** environ;

namespace bench {
namespace {

/// Starts the program with its standard output on a pipe, and gives its id and the pipe's reading end.
std::pair<pid_t, FILE*> start(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of other children that are started meanwhile from other
    // threads. The copy made by `adddup2` does not carry the flag, so the child keeps its output.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // One place more than there are arguments: the null that ends the list.
    std::vector<char*> argv(arguments.size() + 1, nullptr);
    std::ranges::transform(arguments, argv.begin(),
                           [](const std::string& argument) { return const_cast<char*>(argument.c_str()); });
    pid_t pid = -1;
    const int failure = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its writing end, or the reading end would never come to the end of
    // the output.
    close(pipeEnds[1]);
    if (failure != 0) {
        close(pipeEnds[0]);
        throw std::system_error(failure, std::generic_category(), "cannot start " + arguments.front());
    }
    return {pid, fdopen(pipeEnds[0], "r")};
}

std::string nextLine(FILE* output) {
    std::string line;
    for (int c; (c = std::fgetc(output)) != EOF && c != '\n';) line += static_cast<char>(c);
    return line;
}

}  // namespace

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

Finished runToEnd(const std::vector<std::string>& arguments) {
    Finished finished;
    finished.startedAt = monotonicNanoseconds();
    const auto [pid, output] = start(arguments);
    // The end shows only once a read has met it, so the last call can give an empty line. That one
    // is dropped, as are blank lines in the output.
    while (!std::feof(output)) {
        std::string line = nextLine(output);
        if (!line.empty()) finished.lines.push_back(std::move(line));
    }
    std::fclose(output);
    rusage usage{};
    // Waits only after the output is read to its end, as a child blocked on a full pipe would
    // never exit. `wait4` gives the usage of this child alone, even with others running.
    if (wait4(pid, &finished.status, 0, &usage) != pid) throw std::system_error(errno, std::generic_category(), "wait");
    finished.peakKb = usage.ru_maxrss;
    return finished;
}

Background::Background(const std::vector<std::string>& arguments) {
    std::tie(pid_, output_) = start(arguments);
}

Background::~Background() {
    kill(pid_, SIGTERM);
    std::fclose(output_);
    waitpid(pid_, nullptr, 0);
}

std::string Background::readLine() {
    return nextLine(output_);
}

}  // namespace bench
