#pragma once
// A signal without arguments: listeners run synchronously, in subscription order.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace tuckery {

class Signal {
public:
    using Slot = std::function<void()>;
    using Id = std::size_t;

    Signal() = default;
    // Listeners hold references to their emitter; a copy would silently drop them.
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Id connect(Slot slot)
    {
        slots_.emplace_back(++last_id_, std::move(slot));
        return last_id_;
    }

    void disconnect(Id id)
    {
        std::erase_if(slots_, [id](const auto& entry) { return entry.first == id; });
    }

    void emit() const
    {
        // A listener may connect or disconnect while we run; iterate over a snapshot.
        const auto current = slots_;
        for (const auto& [id, slot] : current) {
            slot();
        }
    }

    std::size_t listener_count() const { return slots_.size(); }

private:
    std::vector<std::pair<Id, Slot>> slots_;
    Id last_id_ = 0;
};

}  // namespace tuckery
