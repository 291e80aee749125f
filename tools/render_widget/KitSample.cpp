/*
 * Builds one tall page that shows the UI kit's parts together, so a change to a style can be seen
 * in a single picture. kit_sample stacks the parts from top to bottom, taking centred rows from
 * row_of and the icon table from icon_grid. Both helpers return widgets without a parent; the
 * layout that receives them reparents them, so deleting the page frees everything on it.
 */
#include "Samples.h"

#include "core/Palette.h"
#include "ui/KitButton.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/UI.h"
#include "ui/Version.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace tuckery::render {
namespace {

// The stretches at both ends share the spare width equally, which keeps the widgets centred in
// list order.
QWidget* row_of(const QList<QWidget*>& widgets, int spacing)
{
    auto* row = new QWidget;
    QHBoxLayout* layout = UI::row(row, spacing);
    layout->addStretch();
    for (QWidget* widget : widgets) {
        layout->addWidget(widget);
    }
    layout->addStretch();
    return row;
}

QWidget* icon_grid()
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QStringList names = {"arrow-left", "settings", "leaf",  "star_gold", "star_white", "undo",
                               "hint",       "book",     "calendar", "share",  "profile",    "trophy",
                               "lock",       "check",    "close", "gift",      "flame",      "music"};
    // Nine icons to a row: index 8 lands at row 0, column 8, and index 9 starts row 1 at column 0.
    // The 18 names fill two full rows.
    for (int i = 0; i < names.size(); ++i) {
        // Pure white shows the stars in their own colours.
        const Color tint = names[i].startsWith("star") ? Color{1.0, 1.0, 1.0, 1.0} : Palette::INK;
        QWidget* icon = UI::icon("assets/icons/" + names[i] + ".svg", 22, tint);
        if (names[i] == "star_white") {
            // White on cream would vanish: it sits on orange, as on the streak screen.
            Panel* chip = UI::panel(Palette::ORANGE, 8, 3);
            UI::column(chip)->addWidget(icon);
            // From here icon means the chip, so the grid below places the chip with the star
            // already inside it.
            icon = chip;
        }
        layout->addWidget(icon, i / 9, i % 9, Qt::AlignCenter);
    }
    return grid;
}

}  // namespace

QWidget* kit_sample()
{
    auto* page = new QWidget;
    QVBoxLayout* column = UI::column(page, 8);
    column->setContentsMargins(UI::MARGIN, UI::safe_top(), UI::MARGIN, UI::safe_bottom());

    column->addWidget(UI::heading("Tuckery", UI::H1));
    column->addWidget(UI::heading("House Rules"));
    column->addWidget(UI::heading("Room 12 · checked in", UI::H3));
    column->addWidget(UI::body("Every row, column and room holds exactly one rat, and no two rats touch — "
                               "not even diagonally."));
    column->addWidget(UI::label("Small text at fourteen units.", UI::SMALL));
    // Pointer and length go together, so the text needs no terminating zero.
    column->addWidget(UI::caption(QString::fromUtf8(Version::BUILD_LABEL.data(), Version::BUILD_LABEL.size())));

    column->addWidget(UI::button("Play", true));
    auto* pair = new QWidget;
    QHBoxLayout* pair_layout = UI::row(pair, 10);
    // Equal stretch factors give both buttons the same share of the width.
    pair_layout->addWidget(UI::button("Cancel", false, 46), 1);
    pair_layout->addWidget(UI::red_button("Quit", 46), 1);
    column->addWidget(pair);

    column->addWidget(row_of({UI::round_button("assets/icons/arrow-left.svg"), UI::round_button("assets/icons/settings.svg"),
                              UI::round_button("assets/icons/undo.svg", 44), UI::round_button("assets/icons/hint.svg", 44)},
                             12));
    column->addWidget(icon_grid());

    Panel* panel = UI::panel();
    QVBoxLayout* inside = UI::column(panel, 6);
    inside->addWidget(UI::heading("Guest Book", UI::H3));
    inside->addWidget(UI::body("A panel: paper fill, rounded corners and a soft shadow below.", Palette::MUTED, 13));
    inside->addWidget(row_of({UI::frame_panel("plain", 46), UI::frame_panel("gold", 46), UI::frame_panel("night", 46),
                              UI::frame_panel("regular", 46)},
                             10));
    column->addWidget(panel);
    // Takes up spare height, so the parts stay packed at the top.
    column->addStretch();
    return page;
}

}  // namespace tuckery::render
