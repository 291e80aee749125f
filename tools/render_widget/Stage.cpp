#include "Stage.h"

#include "Samples.h"

#include "core/Palette.h"
#include "ui/UI.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPalette>

namespace tuckery::render {
namespace {

// Nested layouts settle over a few rounds of the layout requests they post to each other, as
// they would in the game's running event loop.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QApplication::processEvents();
    }
}

}  // namespace

Stage::Stage(const Sample& sample, QSize size, double scale, bool clear_text) : save_(data_dir_.path().toStdString())
{
    // The text scale and clearer text come from the settings, as in the game.
    save_.set_setting("ui_scale", scale);
    save_.set_setting("clear_text", clear_text);
    save_.set_setting("music", false);

    host_.setAutoFillBackground(true);
    QPalette palette = host_.palette();
    palette.setColor(QPalette::Window, UI::qcolor(Palette::CREAM));
    host_.setPalette(palette);
    widget_ = sample.make();
    UI::column(&host_)->addWidget(widget_);
    host_.resize(size);
    host_.show();
    settle();
    if (sample.after_show) {
        sample.after_show(widget_);
        settle();
    }
}

}  // namespace tuckery::render
