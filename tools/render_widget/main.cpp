// render_widget: draws a named widget offscreen into a PNG, at a chosen size, text scale and
// device pixel ratio, on the app's cream base, in the language the game would speak (so
// TUCKERY_LANGUAGE=pseudo shows the pseudo-language).
//   render_widget <name> <width> <height> [--scale 1.15] [--dpr 2] [--clear] [-o out.png]
// --clear draws it with clearer text (the clear_text setting) on.
//   render_widget --list

#include "Samples.h"
#include "Stage.h"

#include "ui/Language.h"
#include "ui/QtLog.h"
#include "ui/QtResourceStore.h"

#include <QApplication>
#include <QPixmap>
#include <QSize>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

using namespace tuckery;

namespace {

struct Options {
    std::string name;
    int width = 0;
    int height = 0;
    double scale = 1.0;
    double dpr = 1.0;
    bool clear = false;
    std::string out;
};

int usage()
{
    std::fprintf(stderr, "usage: render_widget <name> <width> <height> [--scale S] [--dpr D] [--clear] [-o out.png]\n"
                         "       render_widget --list\n");
    return 2;
}

std::optional<Options> parse(int argc, char** argv)
{
    if (argc < 4) {
        return std::nullopt;
    }
    Options options;
    options.name = argv[1];
    options.width = std::atoi(argv[2]);
    options.height = std::atoi(argv[3]);
    options.out = options.name + ".png";
    for (int i = 4; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--clear") {
            options.clear = true;
            continue;
        }
        if (i + 1 == argc) {
            return std::nullopt;  // a flag that takes a value, without one
        }
        const char* value = argv[++i];
        if (flag == "--scale") {
            options.scale = std::atof(value);
        } else if (flag == "--dpr") {
            options.dpr = std::atof(value);
        } else if (flag == "-o") {
            options.out = value;
        } else {
            return std::nullopt;
        }
    }
    if (options.width <= 0 || options.height <= 0 || options.scale <= 0 || options.dpr <= 0) {
        return std::nullopt;
    }
    return options;
}

const render::Sample* find(const std::string& name)
{
    for (const render::Sample& sample : render::samples()) {
        if (sample.name == name) {
            return &sample;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const render::Sample& sample : render::samples()) {
            std::printf("%-16s %s\n", sample.name.c_str(), sample.about.c_str());
        }
        return 0;
    }
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        return usage();
    }
    const render::Sample* sample = find(options->name);
    if (!sample) {
        std::fprintf(stderr, "no widget named %s (see --list)\n", options->name.c_str());
        return 2;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options->dpr));
    QApplication app(argc, argv);
    QtLog::install();
    ResourceStore::set_backend(std::make_shared<QtResourceStore>());
    Language::install();

    render::Stage stage(*sample, QSize(options->width, options->height), options->scale, options->clear);
    const QPixmap shot = stage.host().grab();
    if (!shot.save(QString::fromStdString(options->out), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", options->out.c_str());
        return 1;
    }
    std::printf("%s: %d x %d pixels\n", options->out.c_str(), shot.width(), shot.height());
    return 0;
}
