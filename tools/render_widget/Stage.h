#pragma once
// A sample set out as render_widget draws it: a fresh save in a scratch folder with the text
// scale and clearer text chosen and the music off, and the widget on the app's cream base at the
// given size, shown, its after-show step run. One stage at a time: it owns the running save service.

#include "save/SaveGame.h"

#include <QSize>
#include <QTemporaryDir>
#include <QWidget>

namespace tuckery::render {

struct Sample;

class Stage {
public:
    Stage(const Sample& sample, QSize size, double scale, bool clear_text = false);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    QWidget& host() { return host_; }
    QWidget* widget() const { return widget_; }

private:
    QTemporaryDir data_dir_;
    SaveGame save_;
    QWidget host_;
    QWidget* widget_ = nullptr;
};

}  // namespace tuckery::render
