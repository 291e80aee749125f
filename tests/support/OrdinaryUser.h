#pragma once
// Runs a check as an ordinary user, since permissions do not stop the superuser. Meant for the
// child of a death test: the process ends with 0 when the check holds, 1 when not, 2 when the
// user could not be taken on.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <system_error>

#include <unistd.h>

namespace tuckery::testing {

// The folder `owned`, when given, and everything in it first become that user's.
[[noreturn]] inline void as_ordinary_user(const std::filesystem::path& owned, const std::function<bool()>& check)
{
    if (::geteuid() == 0) {
        constexpr uid_t NOBODY = 65534;
        if (!owned.empty()) {
            std::filesystem::permissions(owned, std::filesystem::perms::all);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(owned)) {
                if (::chown(entry.path().c_str(), NOBODY, NOBODY) != 0) {
                    std::_Exit(2);
                }
            }
            if (::chown(owned.c_str(), NOBODY, NOBODY) != 0) {
                std::_Exit(2);
            }
        }
        if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) {
            std::_Exit(2);
        }
    }
    std::_Exit(check() ? 0 : 1);
}

}  // namespace tuckery::testing
