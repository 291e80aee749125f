#include "ui/BoardWidget.h"

#include "collections/Guests.h"
#include "core/Json.h"
#include "core/Palette.h"
#include "save/SaveGame.h"
#include "ui/BoardAccessible.h"
#include "ui/BoxPainter.h"
#include "ui/FrameClock.h"
#include "ui/KeyboardFocus.h"
#include "ui/PressCancel.h"
#include "ui/Resources.h"
#include "ui/UI.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tuckery {
namespace {

constexpr const char* MASCOT_HEAD = "art/crumb_head.png";

std::string guest_head(const std::string& id) { return "art/guests/heads/" + id + ".png"; }

constexpr double CARD_MARGIN = 8.0;
constexpr double TILE_INSET = 1.6;
constexpr double RING_WIDTH = 3.0;
constexpr double OUTLINE_FADE_SECONDS = 0.3;

QColor qcolor(const Color& c) { return UI::qcolor(c); }

const QColor MOTIF_TINT = qcolor({0.25, 0.16, 0.1, 0.18});
const QColor PLAYER_CROSS = qcolor({0.29, 0.2, 0.14, 0.52});
const QColor AUTO_CROSS = qcolor({0.29, 0.2, 0.14, 0.2});
const QColor HEAD_BACKDROP = qcolor({1.0, 0.98, 0.93, 0.92});
const QColor RAT_BACKDROP = qcolor({1.0, 0.98, 0.93, 0.94});
const QColor RAT_OUTLINE = qcolor({0.29, 0.2, 0.14, 0.12});
const QColor WHISKER = qcolor({0.29, 0.2, 0.14, 0.42});
const QColor FUR = qcolor(Color::hex(0x8f6a4a));
const QColor EAR_PINK = qcolor(Color::hex(0xe0a29a));
const QColor MUZZLE = qcolor(Color::hex(0xf6e4c6));
const QColor NOSE = qcolor(Color::hex(0xc9736b));

// The pixel ratio of what is really painted on. A widget rendered into a denser picture paints
// through a redirection, where the widget's own ratio would still be its screen's.
qreal target_ratio(QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->paintDevice() ? engine->paintDevice()->devicePixelRatioF() : painter.device()->devicePixelRatioF();
}

bool read_bool(SaveGame& save, const char* key, bool fallback)
{
    const json value = save.get_setting(key);
    return value.is_boolean() ? value.get<bool>() : fallback;
}

// --- motifs: each a list of shapes in units of u about the motif's centre -----------------------

struct MotifShape {
    QPainterPath path;
    bool base = false;  // shows the tile's own colour rather than the tint
};
using Motif = std::vector<MotifShape>;

QPainterPath circle(double x, double y, double r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath box(double x, double y, double w, double h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath polygon(const std::vector<QPointF>& points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return path;
}

QPainterPath stroked(const QPainterPath& line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    return stroker.createStroke(line);
}

QPainterPath line(QPointF from, QPointF to, double width)
{
    QPainterPath path(from);
    path.lineTo(to);
    return stroked(path, width);
}

std::vector<QPointF> ellipse_points(int count, double half_width, double half_height)
{
    std::vector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.emplace_back(half_width * std::cos(angle), half_height * std::sin(angle));
    }
    return points;
}

std::array<Motif, 8> build_motifs()
{
    QPainterPath dome(QPointF(-0.31, 0.04));
    dome.arcTo(QRectF(-0.31, 0.04 - 0.31, 0.62, 0.62), 180.0, -180.0);

    std::vector<QPointF> star;
    for (int i = 0; i < 10; ++i) {
        const double angle = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;  // clockwise from the top
        const double radius = i % 2 == 0 ? 0.48 : 0.22;
        star.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }

    return {{
        {{circle(0, 0.16, 0.3)}, {circle(-0.32, -0.18, 0.15)}, {circle(-0.16, -0.34, 0.15)},
         {circle(0.16, -0.34, 0.15)}, {circle(0.32, -0.18, 0.15)}},
        {{polygon({{-0.48, -0.3}, {0.48, -0.3}, {0, 0.48}})}, {circle(-0.14, 0.02, 0.075), true},
         {circle(0.14, 0.16, 0.05), true}},
        {{circle(0, -0.34, 0.17)}, {circle(0, -0.34, 0.07), true}, {box(-0.05, -0.18, 0.1, 0.55)},
         {box(0.03, 0.2, 0.22, 0.08)}},
        {{box(-0.46, -0.1, 0.92, 0.34)}, {box(-0.46, -0.28, 0.28, 0.18)}, {line({-0.46, 0.3}, {0.46, 0.3}, 0.08)}},
        {{stroked(dome, 0.15)}, {line({-0.31, 0.04}, {0.31, 0.04}, 0.12)}, {circle(0, 0.36, 0.08)}},
        {{polygon(ellipse_points(10, 0.34, 0.48))}, {line({-0.24, 0.3}, {0.24, -0.3}, 0.05)}},
        {{polygon(ellipse_points(8, 0.4, 0.24))}, {polygon({{-0.34, 0}, {-0.58, -0.22}, {-0.58, 0.22}})},
         {circle(0.22, -0.04, 0.05), true}},
        {{polygon(star)}},
    }};
}

const std::array<Motif, 8>& motifs()
{
    static const std::array<Motif, 8> table = build_motifs();
    return table;
}

void draw_motif(QPainter& painter, const Motif& motif, QPointF centre, double unit, const QColor& base)
{
    painter.save();
    painter.translate(centre);
    painter.scale(unit, unit);
    for (const MotifShape& shape : motif) {
        painter.fillPath(shape.path, shape.base ? base : QBrush(MOTIF_TINT));
    }
    painter.restore();
}

void draw_cross(QPainter& painter, const QRectF& cell, const QColor& colour)
{
    const double w = cell.width();
    const QRectF inset = cell.adjusted(0.32 * w, 0.32 * w, -0.32 * w, -0.32 * w);
    painter.setPen(QPen(colour, std::max(1.4, 0.035 * w), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(inset.topLeft(), inset.bottomRight());
    painter.drawLine(inset.topRight(), inset.bottomLeft());
}

void fill_circle(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

void ring(QPainter& painter, QPointF centre, double radius, const QColor& colour, double width)
{
    painter.setPen(QPen(colour, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

// A guest's head on its backdrop disc; a fixed clue wears the gold ring.
void draw_head(QPainter& painter, const QRectF& square, const QImage& head, bool clue)
{
    const QPointF c = square.center();
    const double s = square.width();
    fill_circle(painter, c, 0.4 * s, HEAD_BACKDROP);
    // Scaled down with proper filtering first: the pictures are far larger than a cell.
    const double side = 0.86 * s;
    const int pixels = int(std::lround(side * target_ratio(painter)));
    painter.drawImage(QRectF(c.x() - side / 2, c.y() - side / 2, side, side),
                      head.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (clue) {
        ring(painter, c, 0.4 * s, qcolor(UI::ring_gold()), RING_WIDTH);
    }
}

// The drawn rat for boards without pictures, in units of the cell about its centre. The pop
// scales the whole figure about that centre, its lines' widths included.
void draw_vector_rat(QPainter& painter, const QRectF& square, bool clue, double pop)
{
    const double k = square.width();
    const auto at = [&](double x, double y) { return QPointF(x * k, y * k); };
    painter.save();
    painter.translate(square.center());
    painter.scale(pop, pop);

    fill_circle(painter, at(0, 0), 0.37 * k, RAT_BACKDROP);
    if (clue) {
        ring(painter, at(0, 0), 0.37 * k, qcolor(UI::ring_gold()), RING_WIDTH);
    } else {
        ring(painter, at(0, 0), 0.37 * k, RAT_OUTLINE, 1.5);
    }
    for (const double side : {-1.0, 1.0}) {
        fill_circle(painter, at(0.135 * side, -0.135), 0.095 * k, FUR);
        fill_circle(painter, at(0.135 * side, -0.135), 0.06 * k, EAR_PINK);
    }
    fill_circle(painter, at(0, 0.005), 0.16 * k, FUR);
    fill_circle(painter, at(0, 0.08), 0.09 * k, MUZZLE);
    for (const double side : {-1.0, 1.0}) {
        fill_circle(painter, at(0.06 * side, -0.025), 0.02 * k, qcolor(Palette::INK));
        fill_circle(painter, at(0.06 * side + 0.006, -0.031), 0.006 * k, qcolor(Palette::WHITE));
    }
    fill_circle(painter, at(0, 0.07), 0.015 * k, NOSE);

    // Mouth: the lower side of a small circle, from 0.25 to pi - 0.25 radians (y downwards).
    const double mouth = 0.034 * k;
    const QRectF mouth_box(at(0, 0.08) - QPointF(mouth, mouth), QSizeF(2 * mouth, 2 * mouth));
    constexpr double from_degrees = 0.25 * 180.0 / std::numbers::pi;
    painter.setPen(QPen(qcolor(Palette::INK), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(mouth_box, int(std::lround(-from_degrees * 16)), int(std::lround(-(180.0 - 2 * from_degrees) * 16)));

    painter.setPen(QPen(WHISKER, 1.0));
    for (const double side : {-1.0, 1.0}) {
        painter.drawLine(at(0.045 * side, 0.08), at(0.205 * side, 0.07));
        painter.drawLine(at(0.045 * side, 0.08), at(0.205 * side, 0.098));
    }
    painter.restore();
}

QRectF to_qrect(const RectF& r) { return {r.x, r.y, r.w, r.h}; }

// The label of a cell, tolerating a ragged region grid.
int region_at(const Grid& regions, int row, int col)
{
    const auto& line = regions[std::size_t(row)];
    return col < int(line.size()) ? line[std::size_t(col)] : 0;
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent)
    : QWidget(parent)
{
    card_style_.fill = qcolor(Palette::WHITE);
    card_style_.radius = 20;
    card_style_.border_width = 3;
    card_style_.border = qcolor(Palette::WALL);
    card_style_.shadow = BoxStyle::shadow_of(0.14);
    card_style_.shadow_size = 8;
    card_style_.shadow_offset = 4;
    for (std::size_t i = 0; i < tile_styles_.size(); ++i) {
        tile_styles_[i].fill = qcolor(Palette::REGION_COLORS[i]);
        tile_styles_[i].radius = 7;
    }
    rat_texture_ = Resources::image(MASCOT_HEAD);  // null when not shipped: the vector rat

    // First listener, so the owner's own `changed` handlers already see the new portraits.
    board_.changed.connect([this] {
        refresh_region_textures();
        after_board_change();
        outline_.clear();  // a hint's reason holds only until the next change
    });
    board_.redraw_requested.connect([this] {
        update();
        follow_frames();
    });
    board_.portrait_ids = [] { return Guests::ids(); };
    board_.haptic = [] { UI::haptic(false); };

    // Keys reach the board once it has focus, by Tab or by a press on it.
    setFocusPolicy(Qt::StrongFocus);
    KeyboardFocus::watch();
    PressCancel::watch();
    BoardAccessible::install();

    if (save_) {
        read_settings();
        save_listener_.on(&SaveGame::settings_changed, [this] { read_settings(); });
    }
}

BoardWidget::~BoardWidget()
{
    if (frame_id_ != 0) {
        FrameClock::instance().unsubscribe(frame_id_);
    }
}

QSize BoardWidget::sizeHint() const { return {360, 360}; }

// --- input -------------------------------------------------------------------------------------

void BoardWidget::feed(PointerEvent::Kind kind, const QMouseEvent* event)
{
    const QPointF pos = event->position();
    board_.pointer_event({kind, {pos.x(), pos.y()}});
    follow_frames();
}

// Also the second press of a quick pair: Qt delivers it as a double click, which QWidget hands
// on to here, and the board tells taps from double taps itself.
void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    const Cell touched = board_._pos_to_cell({event->position().x(), event->position().y()});
    if (!touched.is_none() && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        focus_cell_ = touched;  // the keys go on from the last cell touched
    }
    if (event->button() == Qt::LeftButton) {
        feed(PointerEvent::Kind::PrimaryPress, event);
    } else if (event->button() == Qt::RightButton) {
        feed(PointerEvent::Kind::SecondaryPress, event);
    }
    event->accept();  // the board keeps its pointer: a scrolling page around it must not move
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        feed(PointerEvent::Kind::PrimaryRelease, event);
    } else if (event->button() == Qt::RightButton) {
        feed(PointerEvent::Kind::SecondaryRelease, event);
    }
    event->accept();
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event)
{
    feed(PointerEvent::Kind::Motion, event);
    event->accept();
}

void BoardWidget::wheelEvent(QWheelEvent* event)
{
    event->accept();  // like every other pointer event over the board: the page around it stays put
}

// --- keyboard --------------------------------------------------------------------------------------

// The keys the board plays with; all others go on to the screen around it.
bool BoardWidget::plays(const QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)) {
        return true;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return true;
    default: return false;
    }
}

bool BoardWidget::event(QEvent* event)
{
    // While the board has focus its keys are its own, even where a screen binds the same keys.
    if (event->type() == QEvent::ShortcutOverride && board_.has_room() && plays(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void BoardWidget::keyPressEvent(QKeyEvent* event)
{
    if (!board_.has_room() || !plays(event)) {
        QWidget::keyPressEvent(event);  // Escape, Tab and the screen's own keys go on up
        return;
    }
    event->accept();  // an arrow at the edge stays on the board too
    if (event->matches(QKeySequence::Undo)) {
        board_.undo();
        follow_frames();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: move_focus(0, -1); return;
    case Qt::Key_Right: move_focus(0, 1); return;
    case Qt::Key_Up: move_focus(-1, 0); return;
    case Qt::Key_Down: move_focus(1, 0); return;
    default: break;
    }
    if (event->isAutoRepeat()) {
        return;  // a held key acts once: a held Space must not flicker a cross
    }
    if (event->key() == Qt::Key_Space) {
        key_action(KeyAction::Mark, focus_cell_);
    } else if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        key_action(KeyAction::Clear, focus_cell_);
    } else {
        key_action(KeyAction::Place, focus_cell_);
    }
}

// Stops at the edges. (A focus change redraws by itself, so the ring comes and goes with it.)
void BoardWidget::move_focus(int rows, int cols)
{
    const int n = board_.n();
    const Cell next{std::clamp(focus_cell_.row + rows, 0, std::max(0, n - 1)),
                    std::clamp(focus_cell_.col + cols, 0, std::max(0, n - 1))};
    update();  // the ring shows from the first key on, also when the cell stays
    set_focus_cell(next);
}

void BoardWidget::set_focus_cell(Cell cell)
{
    const int n = board_.n();
    if (cell.is_none() || cell.row >= n || cell.col >= n || cell == focus_cell_) {
        return;
    }
    focus_cell_ = cell;
    update();
    if (hasFocus()) {
        announce_focus_cell();
    }
}

void BoardWidget::announce_focus_cell()
{
    if (BoardAccessible::listened()) {
        if (BoardAccessible* accessible = BoardAccessible::of(this)) {
            accessible->focus_moved(focus_cell_);
        }
    }
}

void BoardWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // A reader is told that the board took the keys once this returns; the cell they act on is
    // told after that, so what it says last is the cell and not only "Board".
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                announce_focus_cell();
            }
        },
        Qt::QueuedConnection);
}

bool BoardWidget::focus_ring_shown() const { return board_.has_room() && KeyboardFocus::shows_on(this); }

// Each key is one of the pointer's own effects, so a fixed clue refuses it just as it refuses a tap.
void BoardWidget::key_action(KeyAction action, Cell cell)
{
    set_focus_cell(cell);
    switch (action) {
    case KeyAction::Mark: board_._tap(cell); break;
    case KeyAction::Place: board_._toggle_rat(cell); break;
    case KeyAction::Clear:
        if (board_.cell(cell) != Board::EMPTY) {
            board_._set_cell(cell, Board::EMPTY);
        }
        break;
    }
    follow_frames();  // a placement starts its pop
}

void BoardWidget::after_board_change()
{
    const int n = board_.n();
    if (board_.level_id() != focus_room_ || focus_cell_.row >= n || focus_cell_.col >= n) {
        focus_room_ = board_.level_id();
        focus_cell_ = {0, 0};
    }
    if (BoardAccessible::listened()) {
        if (BoardAccessible* accessible = BoardAccessible::of(this)) {
            accessible->board_changed();
        }
    }
}

void BoardWidget::read_settings()
{
    const BoardSettings defaults;
    const json hold = save_->get_setting("hold_seconds");
    board_.apply_settings({
        read_bool(*save_, "double_tap_place", defaults.double_tap_place),
        Json::is_number(hold) ? Json::to_real(hold) : defaults.hold_seconds,
        read_bool(*save_, "patterns", defaults.patterns),
        read_bool(*save_, "reduce_motion", defaults.reduce_motion),
    });
    follow_frames();
    // Of all settings only clearer text changes a drawn mark (a clue ring's gold), so the marks
    // outlast the rest, each step of a volume slider among them. The board asked for the repaint.
    if (const Color gold = UI::ring_gold(); gold != sprites_gold_) {
        sprites_gold_ = gold;
        sprites_.clear();
    }
}

// An idle board takes no frames at all; it joins the clock only while it has work there.
void BoardWidget::follow_frames()
{
    FrameClock& clock = FrameClock::instance();
    if (wants_frames() && frame_id_ == 0) {
        frame_id_ = clock.subscribe([this](double elapsed) {
            board_.frame_step(elapsed);
            if (outline_fading()) {
                outline_age_ += elapsed;
                update();
            }
            follow_frames();
        });
    } else if (!wants_frames() && frame_id_ != 0) {
        clock.unsubscribe(frame_id_);
        frame_id_ = 0;
    }
}

bool BoardWidget::wants_frames() const { return board_.wants_frames() || outline_fading(); }

bool BoardWidget::outline_fading() const { return !outline_.empty() && outline_strength() < 1.0; }

void BoardWidget::show_outline(std::vector<Cell> cells)
{
    outline_ = std::move(cells);
    outline_age_ = 0.0;
    update();
    follow_frames();
}

double BoardWidget::outline_strength() const
{
    if (outline_.empty()) {
        return 0.0;
    }
    if (board_.settings().reduce_motion) {
        return 1.0;
    }
    return std::clamp(outline_age_ / OUTLINE_FADE_SECONDS, 0.0, 1.0);
}

void BoardWidget::refresh_region_textures()
{
    // The portraits follow from region_rats alone, so only a new set of guests needs loading.
    if (board_.region_rats() == textured_rats_) {
        return;
    }
    textured_rats_ = board_.region_rats();
    region_textures_.clear();
    for (std::size_t region = 0; region < textured_rats_.size(); ++region) {
        QImage head = Resources::image(guest_head(textured_rats_[region]));
        if (!head.isNull()) {
            region_textures_.emplace(int(region), std::move(head));
        }
    }
    sprites_.clear();
}

// --- drawing -----------------------------------------------------------------------------------

void BoardWidget::paintEvent(QPaintEvent*)
{
    board_._update_layout(width(), height());
    if (!board_.has_room()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), background(target_ratio(painter)));
    if (board_.cell_size() <= 0.0) {
        return;  // squeezed to its card's margins: no cell is big enough to carry a mark
    }
    painter.setRenderHint(QPainter::Antialiasing);
    draw_marks(painter);
    draw_conflict_rings(painter);
    draw_outline(painter);
    draw_focus_ring(painter);
    draw_hold_ring(painter);
}

// Card and tiles change only with the room, the size and the patterns setting, so they are
// drawn once into a picture of the whole widget and copied on every other pass.
const QImage& BoardWidget::background(qreal device_ratio)
{
    BackgroundKey key{size(), device_ratio, board_.settings().patterns, board_.regions()};
    if (key == background_key_ && !background_.isNull()) {
        return background_;
    }
    background_key_ = std::move(key);
    background_ = QImage(size() * device_ratio, QImage::Format_ARGB32_Premultiplied);
    background_.setDevicePixelRatio(device_ratio);
    background_.fill(Qt::transparent);
    QPainter painter(&background_);
    painter.setRenderHint(QPainter::Antialiasing);
    draw_card(painter);
    draw_tiles(painter);
    return background_;
}

void BoardWidget::draw_card(QPainter& painter) const
{
    const PointF origin = board_.board_origin();
    const double side = board_.board_side() + 2 * CARD_MARGIN;
    const QRectF card(origin.x - CARD_MARGIN, origin.y - CARD_MARGIN, side, side);

    // A soft shadow from stacked layers, each a little larger: where all overlap (under the card)
    // they add up to the shadow colour, and fewer remain towards the outer edge. Inside the widget
    // only: the layers grow sideways no further than the room beside the card, so a board given
    // none shows a shadow that fades out under its rounded lower corners instead of a cut edge.
    const BoxStyle& style = card_style_;
    const int layers = style.shadow_size;
    const double side_room = std::max(0.0, std::min(card.left(), width() - card.right()));
    QColor layer = style.shadow;
    layer.setAlphaF(float(1.0 - std::pow(1.0 - style.shadow.alphaF(), 1.0 / layers)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    for (int grow = 1; grow <= layers; ++grow) {
        const double sideways = std::min<double>(grow, side_room);
        painter.drawRoundedRect(card.translated(0, style.shadow_offset).adjusted(-sideways, -grow, sideways, grow),
                                style.radius + grow, style.radius + grow);
    }
    BoxPainter::paint(painter, card, style, style.fill);
}

void BoardWidget::draw_tiles(QPainter& painter) const
{
    const int n = board_.n();
    const bool patterns = board_.settings().patterns;
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const std::size_t motif = std::size_t(((region_at(board_.regions(), row, col) % 8) + 8) % 8);
            const BoxStyle& style = tile_styles_[motif];
            const QRectF tile = to_qrect(board_._cell_rect(row, col)).adjusted(TILE_INSET, TILE_INSET, -TILE_INSET, -TILE_INSET);
            BoxPainter::paint(painter, tile, style, style.fill);
            if (patterns) {
                const double s = tile.width();
                draw_motif(painter, motifs()[motif], tile.topLeft() + QPointF(0.3 * s, 0.3 * s), 0.24 * s, style.fill);
                draw_motif(painter, motifs()[motif], tile.topLeft() + QPointF(0.7 * s, 0.7 * s), 0.24 * s, style.fill);
            }
        }
    }
}

void BoardWidget::draw_marks(QPainter& painter)
{
    const qreal ratio = target_ratio(painter);
    const auto place = [&](const QRectF& square, const QImage& sprite) {
        // Whole device pixels: the sprite is copied as drawn, never resampled.
        painter.drawImage(QPointF(std::round(square.x() * ratio) / ratio, std::round(square.y() * ratio) / ratio), sprite);
    };
    const int n = board_.n();
    for (int row = 0; row < n; ++row) {
        for (int col = 0; col < n; ++col) {
            const Cell cell{row, col};
            const QRectF square = to_qrect(board_._cell_rect(row, col));
            const int state = board_.cell(cell);
            if (state == Board::RAT) {
                const bool clue = board_.is_fixed(cell);
                const auto portrait = region_textures_.find(region_at(board_.regions(), row, col));
                const QImage& head = portrait != region_textures_.end() ? portrait->second : rat_texture_;
                const double pop = board_.pop_factor(cell);
                if (!head.isNull()) {
                    place(square, sprite({clue ? Mark::ClueHead : Mark::Head, head.cacheKey()}, head, ratio));
                } else if (pop != 1.0) {
                    draw_vector_rat(painter, square, clue, pop);  // only the newest rat pops: drawn live
                } else {
                    place(square, sprite({clue ? Mark::ClueRat : Mark::Rat}, {}, ratio));
                }
            } else if (state == Board::X) {
                place(square, sprite({Mark::PlayerCross}, {}, ratio));
            } else if (board_.is_auto_x(cell)) {
                place(square, sprite({Mark::AutoCross}, {}, ratio));
            }
        }
    }
}

// Each kind of mark is drawn once per cell size into a small picture, then only copied.
const QImage& BoardWidget::sprite(const SpriteKey& key, const QImage& head, qreal device_ratio)
{
    const double cell = board_.cell_size();
    if (cell != sprites_cell_ || device_ratio != sprites_ratio_) {
        sprites_.clear();
        sprites_cell_ = cell;
        sprites_ratio_ = device_ratio;
    }
    if (const auto found = sprites_.find(key); found != sprites_.end()) {
        return found->second;
    }
    const int pixels = int(std::ceil(cell * device_ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(device_ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square(0, 0, cell, cell);
    switch (key.mark) {
    case Mark::PlayerCross: draw_cross(painter, square, PLAYER_CROSS); break;
    case Mark::AutoCross: draw_cross(painter, square, AUTO_CROSS); break;
    case Mark::Rat:
    case Mark::ClueRat: draw_vector_rat(painter, square, key.mark == Mark::ClueRat, 1.0); break;
    case Mark::Head:
    case Mark::ClueHead: draw_head(painter, square, head, key.mark == Mark::ClueHead); break;
    }
    painter.end();
    return sprites_.emplace(key, std::move(image)).first->second;
}

void BoardWidget::draw_conflict_rings(QPainter& painter) const
{
    for (const Cell& cell : board_.conflict_cells()) {
        const QRectF square = to_qrect(board_._cell_rect(cell.row, cell.col));
        ring(painter, square.center(), 0.42 * square.width(), qcolor(Palette::RED), RING_WIDTH);
    }
}

// A soft white ring with a faint wall-brown edge, so it shows on every region colour and around
// a guest's pale backdrop alike. Fading in, it also settles from a little wider.
void BoardWidget::draw_outline(QPainter& painter) const
{
    const double t = outline_strength();
    if (t <= 0.0) {
        return;
    }
    const double ease = t * t * (3.0 - 2.0 * t);
    const QColor halo = qcolor(Palette::WHITE.with_alpha(0.55 * ease));
    const QColor line = qcolor(Palette::WHITE.with_alpha(0.95 * ease));
    const QColor edge = qcolor(Palette::WALL.with_alpha(0.4 * ease));
    const int n = board_.n();
    for (const Cell& cell : outline_) {
        if (cell.row < 0 || cell.col < 0 || cell.row >= n || cell.col >= n) {
            continue;
        }
        const QRectF square = to_qrect(board_._cell_rect(cell.row, cell.col));
        const double r = square.width() * (0.44 + 0.06 * (1.0 - ease));
        ring(painter, square.center(), r, halo, 6.0);
        ring(painter, square.center(), r + 1.75, edge, 1.0);
        ring(painter, square.center(), r, line, 2.5);
    }
}

// Square like the tiles, so it never reads as one of the round rings that carry meaning.
void BoardWidget::draw_focus_ring(QPainter& painter) const
{
    if (!focus_ring_shown()) {
        return;
    }
    const QRectF square = to_qrect(board_._cell_rect(focus_cell_.row, focus_cell_.col));
    KeyboardFocus::paint_ring(painter, square, 8.0);
}

void BoardWidget::draw_hold_ring(QPainter& painter) const
{
    const double t = board_.hold_progress();
    if (t < 0.0) {
        return;
    }
    const Cell cell = board_.press_cell();
    const QRectF square = to_qrect(board_._cell_rect(cell.row, cell.col));
    const double r = 0.4 * square.width();
    const QRectF box(square.center() - QPointF(r, r), QSizeF(2 * r, 2 * r));
    painter.setPen(QPen(qcolor(Palette::GOLD), RING_WIDTH, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(box, 90 * 16, -int(std::lround(t * 360 * 16)));  // from the top, clockwise
}

}  // namespace tuckery
