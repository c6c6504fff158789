#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// A program run to its end, with its standard output read line by line.
struct Finished {
    /// On the monotonic clock, in nanoseconds, just before the program was started.
    long long startedAt = 0;
    int status = 0;
    std::vector<std::string> lines;
    /// Its peak resident memory, in kilobytes.
    long peakKb = 0;
};

/// Starts a program with these arguments and the current environment, and waits for it.
Finished runToEnd(const std::vector<std::string>& arguments);

/// A program that runs while the bench does, such as the local server. Ended when this is destroyed.
class Background {
public:
    explicit Background(const std::vector<std::string>& arguments);
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    ~Background();

    /// Its next line of standard output, or the empty text once it has closed it.
    std::string readLine();

private:
    pid_t pid_ = -1;
    FILE* output_ = nullptr;
};

long long monotonicNanoseconds();

}  // namespace bench
