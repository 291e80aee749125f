#pragma once
// A picture from the resource store drawn into the widget: fitted (Qt::KeepAspectRatio), covering
// (Qt::KeepAspectRatioByExpanding) or stretched, centred, and tinted: multiplied by a colour, or
// recoloured in it.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <string>
#include <string_view>

namespace tuckery {

class Picture : public QWidget {
    Q_OBJECT

public:
    explicit Picture(std::string_view path, QWidget* parent = nullptr);

    void set_path(std::string_view path);
    const std::string& path() const { return path_; }
    enum class TintMode {
        multiply,  // each channel times the colour's: shading and colours of the drawing show through
        recolour,  // every drawn pixel takes the colour, keeping its own coverage: a one-colour icon
                   // shows in exactly the colour asked for
    };
    // White leaves the picture as drawn, in either mode.
    void set_tint(const QColor& tint, TintMode mode = TintMode::multiply);
    QColor tint() const { return tint_; }
    void set_mode(Qt::AspectRatioMode mode);

    QSize sizeHint() const override { return minimumSize(); }

    // Each channel (alpha too) multiplied by the colour's.
    static QImage tinted(QImage image, const QColor& tint);
    // The colour wherever the picture is drawn, its alpha times the colour's alpha.
    static QImage recoloured(QImage image, const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string path_;
    QColor tint_ = Qt::white;
    TintMode tint_mode_ = TintMode::multiply;
    Qt::AspectRatioMode mode_ = Qt::KeepAspectRatio;
    QImage drawn_;  // at the last size and pixel ratio
};

}  // namespace tuckery
