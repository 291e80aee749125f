#include "screens/ProfileCard.h"

#include "collections/Frames.h"
#include "ui/Panel.h"
#include "ui/Picture.h"
#include "ui/UI.h"

#include <QBoxLayout>
#include <QLabel>

#include <utility>

namespace tuckery {
namespace {

constexpr int RADIUS = 12;
constexpr int PADDING = 10;

KitButton::Look card_look()
{
    const BoxStyle box{.fill = UI::qcolor(Palette::PAPER),
                       .radius = RADIUS,
                       .border_width = 1,
                       .border = UI::qcolor(Palette::PAPER_DARK),
                       .margins = QMargins(PADDING, PADDING, PADDING, PADDING)};
    return {box, UI::qcolor(Palette::PAPER_DARK), UI::qcolor(Palette::GOLD), UI::qcolor(Palette::PAPER.lightened(0.3)),
            UI::qcolor(Palette::INK)};
}

}  // namespace

ProfileCard::ProfileCard(std::string id, const std::string& head) : KitButton(QString(), card_look()), id_(std::move(id))
{
    setFixedWidth(SIZE.width());
    setMinimumHeight(SIZE.height());
    // As tall as its row of the grid, which is as tall as the lines of its longest card need.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    QHBoxLayout* row = UI::row(this, 8);
    row->setContentsMargins(look().box.margins);

    badge_ = UI::frame_panel(Frames::PLAIN_ID, BADGE);
    badge_->setFixedSize(BADGE, BADGE);
    QVBoxLayout* inside = UI::column(badge_);
    head_ = new Picture(head);
    head_->setFixedSize(HEAD, HEAD);
    inside->addWidget(head_, 0, Qt::AlignCenter);
    row->addWidget(badge_, 0, Qt::AlignVCenter);

    // Over the badge, outside its layout, so the frame still shows round it.
    BoxStyle veil;
    veil.fill = UI::qcolor(Palette::CREAM.with_alpha(VEIL_ALPHA));
    veil_ = new Panel(veil);
    veil_->setParent(badge_);
    veil_->setGeometry(0, 0, BADGE, BADGE);
    QLabel* unknown = UI::heading(QStringLiteral("???"), VEIL_TEXT_SIZE, Palette::MUTED);
    unknown->setForegroundRole(QPalette::WindowText);
    UI::column(veil_)->addWidget(unknown);
    veil_->hide();

    auto* words = new QWidget;
    QVBoxLayout* lines = UI::column(words, 2);
    name_ = UI::left_label(QString(), NAME_SIZE, Palette::INK, true);
    detail_ = UI::left_label(QString(), DETAIL_SIZE);
    lines->addStretch();
    lines->addWidget(name_);
    lines->addWidget(detail_);
    lines->addStretch();
    row->addWidget(words, 1);

    // The chosen card wears a gold ring, so the choice shows at a glance across the grid.
    BoxStyle ring;
    ring.radius = RADIUS;
    ring.border_width = 2;
    ring.border = UI::qcolor(Palette::GOLD);
    ring_ = new Panel(ring);
    ring_->setParent(this);
    ring_->hide();
}

void ProfileCard::resizeEvent(QResizeEvent* event)
{
    KitButton::resizeEvent(event);
    ring_->setGeometry(rect());
}

void ProfileCard::set_state(const State& state)
{
    if (!styled_ || state.frame != state_.frame) {
        badge_->set_box_style(UI::style_for(state.frame, BADGE));
        // The veil follows the frame's corners, so none of it sticks out past them.
        BoxStyle veil = veil_->box_style();
        veil.radius = badge_->box_style().radius;
        veil_->set_box_style(veil);
    }
    if (!styled_ || state.name != state_.name) {
        name_->setText(state.name);
    }
    if (!styled_ || state.detail != state_.detail || !(state.detail_color == state_.detail_color)) {
        detail_->setText(state.detail);
        UI::set_text_color(detail_, state.detail_color);
    }

    veil_->setVisible(state.veiled);
    ring_->setVisible(state.chosen);
    if (!styled_ || state.locked != state_.locked) {
        UI::set_locked_opacity(this, state.locked ? LOCKED_OPACITY : 1.0);
    }
    setAccessibleName(state.spoken);
    state_ = state;
    styled_ = true;
}

}  // namespace tuckery
