#pragma once
// Every guest side by side, card and heads at the sizes the game shows them, so the cast
// can be judged at a glance. A working picture, never shipped.

#include "RatLook.h"

#include <QImage>

#include <vector>

namespace tuckery::art {

class ContactSheet {
public:
    explicit ContactSheet(const std::vector<RatLook>& cast);
    QImage paint() const;
    // Every head large on a board tile with its backdrop disc, as the board draws it, so
    // anything that pokes past the disc's edge shows at once.
    QImage paint_heads() const;

private:
    const std::vector<RatLook>& cast_;
};

}  // namespace tuckery::art
