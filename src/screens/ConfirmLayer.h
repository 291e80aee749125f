#pragma once
// The settings sheet's confirm: a question, what it does, and Cancel beside the red action.

#include "ui/Overlay.h"

#include <functional>

class QLabel;

namespace tuckery {

class KitButton;

class ConfirmLayer final : public Overlay {
    Q_OBJECT

public:
    static constexpr int MAX_W = 320;
    static constexpr int MIN_W = 240;

    explicit ConfirmLayer(QWidget* parent);

    // Opens with title and body; the red button reads action_text and runs action.
    void ask(const QString& title, const QString& body, const QString& action_text, std::function<void()> action);
    // Closes and forgets the pending action.
    void dismiss();

private:
    void _run();

    QLabel* title_ = nullptr;
    QLabel* body_ = nullptr;
    KitButton* action_button_ = nullptr;
    std::function<void()> action_;
};

}  // namespace tuckery
