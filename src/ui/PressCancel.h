#pragma once
// A press that ends without acting: released far outside its widget, the way a pointer sliding
// off it would be, so a button goes back up without clicking, a switch stays, and the board
// marks nothing. A drag scroll ends its press so, and so does a touch that the system cancels
// (an incoming call, an edge swipe), which Qt would otherwise end with an ordinary release.

#include <QObject>

class QWidget;

namespace tuckery {

class PressCancel final : public QObject {
public:
    // Starts turning cancelled touches into cancelled presses, once; later calls do nothing.
    static void watch();
    // Ends target's press without effect.
    static void release_outside(QWidget* target);

    PressCancel(const PressCancel&) = delete;
    PressCancel& operator=(const PressCancel&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit PressCancel(QObject* parent) : QObject(parent) {}

    bool touch_cancelled_ = false;  // the next release is the one Qt makes up for the cancel
};

}  // namespace tuckery
