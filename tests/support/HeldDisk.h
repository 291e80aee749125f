#pragma once
// A disk that stalls: every write of the save waits at its flush until the test lets go. It
// counts the flushes it has seen, so a test knows the writer has reached one.

#include "save/SaveFile.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tuckery::testing {

class HeldDisk {
public:
    // Longer than any test takes: a fault shows as a failure, never as a hang.
    static constexpr std::chrono::seconds PATIENCE{10};

    HeldDisk()
    {
        SaveFile::set_flush_hook([this] {
            std::unique_lock lock(mutex_);
            ++flushes_;
            changed_.notify_all();
            changed_.wait_for(lock, PATIENCE, [this] { return released_; });
        });
    }
    ~HeldDisk()
    {
        release();
        SaveFile::set_flush_hook({});
    }
    HeldDisk(const HeldDisk&) = delete;
    HeldDisk& operator=(const HeldDisk&) = delete;

    void release()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    // Whether the writer has come to the count-th flush.
    bool reached(int count)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, PATIENCE, [this, count] { return flushes_ >= count; });
    }

    int flushes()
    {
        const std::lock_guard lock(mutex_);
        return flushes_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int flushes_ = 0;
    bool released_ = false;
};

}  // namespace tuckery::testing
