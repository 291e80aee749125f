#pragma once
// The settings sheet's difficulty picker: a card for each difficulty with what it changes.

#include "core/Json.h"
#include "screens/Picker.h"

#include <QString>

#include <string_view>

class QVBoxLayout;

namespace tuckery {

class DifficultyPicker final : public Picker {
    Q_OBJECT

public:
    struct Difficulty {
        std::string_view id;
        const char* name;  // English, translated where shown
        const char* detail;
    };
    static constexpr Difficulty DIFFICULTIES[] = {
        {"zen", QT_TR_NOOP("Zen"), QT_TR_NOOP("No timer. Rule strip always shown. Take your time.")},
        {"easy", QT_TR_NOOP("Easy"), QT_TR_NOOP("Timer visible. Rule strip always shown.")},
        {"normal", QT_TR_NOOP("Normal"), QT_TR_NOOP("Timer visible. Rule strip only in the first rooms.")},
    };

    explicit DifficultyPicker(QWidget* parent);

    // Opens on the stored difficulty.
    void pick();

    // The card detail of a difficulty id; an unknown id gets the "normal" one.
    static QString detail(const QString& id);
    // The name of a difficulty id; an unknown one is the id with its first letter in upper case.
    static QString name(const QString& id);

private:
    void _build_cards() override;
    void _store() override;

    QVBoxLayout* list_ = nullptr;
    json pending_;
};

}  // namespace tuckery
