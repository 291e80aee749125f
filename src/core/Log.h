#pragma once
// The one place messages leave the game: a line per message, to stderr unless a sink is set.

#include <functional>
#include <string_view>

namespace tuckery {

class Log {
public:
    enum class Level { Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void warning(std::string_view message);
    static void error(std::string_view message);

    // An empty sink restores the default (standard error).
    static void set_sink(Sink sink);
};

}  // namespace tuckery
