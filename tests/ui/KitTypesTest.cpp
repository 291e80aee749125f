// Each kit widget is a type of its own to Qt: a search among children for one kit type finds
// that type alone, never every widget of the Qt class it is made from.

#include "ui/BoardWidget.h"
#include "ui/KitButton.h"
#include "ui/Label.h"
#include "ui/MiniDiagram.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/RatPortrait.h"
#include "ui/Slider.h"
#include "ui/Switch.h"
#include "ui/UI.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace tuckery {
namespace {

// One of each kit widget beside one plain Qt widget of each kind they are made from.
class KitTypes : public ::testing::Test {
protected:
    KitTypes()
    {
        new QPushButton(QStringLiteral("plain"), &parent_);
        new QCheckBox(&parent_);
        new QSlider(&parent_);
        new QFrame(&parent_);
        new QLabel(&parent_);
        new QWidget(&parent_);
    }

    template <class Kit>
    Kit* add(Kit* kit)
    {
        kit->setParent(&parent_);
        return kit;
    }

    QWidget parent_;
};

TEST_F(KitTypes, ASearchForEachKitTypeFindsOnlyWidgetsOfThatType)
{
    KitButton* button = add(UI::button(QStringLiteral("Kit")));
    Switch* toggle = add(new Switch);
    Slider* slider = add(new Slider);
    Panel* panel = add(UI::panel());
    Picture* picture = add(new Picture(""));
    Label* label = add(new Label(QStringLiteral("Kit")));
    MiniDiagram* diagram = add(new MiniDiagram);
    RatPortrait* portrait = add(new RatPortrait);
    BoardWidget* board = add(new BoardWidget);

    EXPECT_EQ(parent_.findChildren<KitButton*>(), QList<KitButton*>{button});
    EXPECT_EQ(parent_.findChildren<Switch*>(), QList<Switch*>{toggle});
    EXPECT_EQ(parent_.findChildren<Slider*>(), QList<Slider*>{slider});
    EXPECT_EQ(parent_.findChildren<Panel*>(), QList<Panel*>{panel});
    EXPECT_EQ(parent_.findChildren<Picture*>(), QList<Picture*>{picture});
    EXPECT_EQ(parent_.findChildren<Label*>(), QList<Label*>{label});
    EXPECT_EQ(parent_.findChildren<MiniDiagram*>(), QList<MiniDiagram*>{diagram});
    EXPECT_EQ(parent_.findChildren<RatPortrait*>(), QList<RatPortrait*>{portrait});
    EXPECT_EQ(parent_.findChildren<BoardWidget*>(), QList<BoardWidget*>{board});
}

}  // namespace
}  // namespace tuckery
