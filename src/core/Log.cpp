/*
 * Both public calls go through one helper, which hands the message to the installed sink or, while
 * none is set, adds a newline and prints it to standard error without its level.
 */
#include "core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace tuckery {
namespace {

Log::Sink& sink()
{
    static Log::Sink current;
    return current;
}

void write(Log::Level level, std::string_view message)
{
    if (sink()) {
        sink()(level, message);
        return;
    }
    std::string line(message);
    line += '\n';
    std::fputs(line.c_str(), stderr);
}

}  // namespace

void Log::warning(std::string_view message) { write(Level::Warning, message); }
void Log::error(std::string_view message) { write(Level::Error, message); }
void Log::set_sink(Sink s) { sink() = std::move(s); }

}  // namespace tuckery
