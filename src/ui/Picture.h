#pragma once
// A picture from the resource store drawn into the widget: fitted (Qt::KeepAspectRatio), covering
// (Qt::KeepAspectRatioByExpanding) or stretched, centred, and tinted by multiplying with a colour.

#include <QColor>
#include <QImage>
#include <QWidget>

#include <string>
#include <string_view>

namespace tuckery {

class Picture : public QWidget {
public:
    explicit Picture(std::string_view path, QWidget* parent = nullptr);

    void set_path(std::string_view path);
    const std::string& path() const { return path_; }
    // White leaves the picture as drawn.
    void set_tint(const QColor& tint);
    QColor tint() const { return tint_; }
    void set_mode(Qt::AspectRatioMode mode);

    QSize sizeHint() const override { return minimumSize(); }

    // Each channel (alpha too) multiplied by the colour's.
    static QImage tinted(QImage image, const QColor& tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string path_;
    QColor tint_ = Qt::white;
    Qt::AspectRatioMode mode_ = Qt::KeepAspectRatio;
    QImage drawn_;  // at the last size and pixel ratio
};

}  // namespace tuckery
