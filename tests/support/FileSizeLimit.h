#pragma once
// A disk that is full for this process: files cannot grow beyond a size while it lives.

#include <csignal>
#include <cstddef>

#include <sys/resource.h>

namespace tuckery::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        // A write past the limit then fails with an error instead of ending the process.
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previous_handler_)(int) = SIG_DFL;
};

}  // namespace tuckery::testing
