/*
 * A flat push button that keeps its look in a persistent image (`m_canvas`) and draws its picture
 * on top at its own position. Qt mouse, key and focus events go to a `CoolButtonState` held in
 * `m_state`. That state returns a list of `CoolAction`s, and `Run` carries them out in order:
 * edges, pressed face, picture swaps and signals. Drawing calls return early until the first
 * `resizeEvent` has created the canvas. Each property setter emits `PropertyChanged` and redraws;
 * the enabled and font setters rely on `changeEvent` to redraw.
 */
#include "common/widgets/tavel_cool_button.h"

#include <cmath>

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/edge_drawing.h"
#include "common/widgets/focus_mark.h"

namespace glora {

namespace {

constexpr int kTwipsPerPixel = 15;

// Twips to pixels, halves to the even neighbour.
int Pixels(double twips) {
    // `nearbyint` follows the current rounding mode, which by default rounds half to even; for
    // example 3500 twips is 233.33 and gives 233 pixels.
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}
int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Maps a single Qt button to the suite's button number. Any other button (back, forward and so on)
// gives 0, which the press and release handlers ignore.
int ButtonNumber(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return kCoolLeft;
        case Qt::RightButton:
            return kCoolRight;
        case Qt::MiddleButton:
            return kCoolMiddle;
        default:
            return 0;
    }
}

// Unlike `ButtonNumber`, this combines every button held during a move. For example, left and
// right together give `kCoolLeft | kCoolRight`.
int ButtonsHeld(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? kCoolLeft : 0) | (b & Qt::RightButton ? kCoolRight : 0) |
           (b & Qt::MiddleButton ? kCoolMiddle : 0);
}

// Shift, Control and Alt give bits 1, 2 and 4, so Shift together with Control gives 3; every other
// modifier is dropped.
int ShiftState(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

TavelCoolButton::TavelCoolButton(QWidget* parent, CoolButtonVariant variant)
    : QWidget(parent), m_state(variant) {
    // Without tracking, Qt delivers moves only while a button is held, and hover would never be
    // seen.
    setMouseTracking(true);
    // The canvas covers the whole widget, so Qt can skip erasing the background before
    // `paintEvent`.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Swatches are picked with the mouse, and take the focus only where their panel lets the
    // keyboard reach them; command buttons take the focus like any button.
    setFocusPolicy(variant == CoolButtonVariant::Standard ? Qt::StrongFocus : Qt::NoFocus);
    resize(272, 98);  // 4080 x 1470 twips
    // A swatch shows only its colour, so its caption starts out empty.
    if (variant == CoolButtonVariant::Palette) m_caption.clear();
}

// Property names are plain ASCII literals, so Latin-1 conversion keeps them exact.
void TavelCoolButton::Changed(const char* name) {
    emit PropertyChanged(QString::fromLatin1(name));
}

void TavelCoolButton::SetCaptionTitle(const QString& New_KAPSIYON) {
    m_caption = New_KAPSIYON;
    Changed("CaptionTitle");
    Redraw();
}

void TavelCoolButton::SetButtonBackColor(std::int32_t color) {
    m_backColor = color;
    Changed("ButtonBackColor");
    Redraw();
}

void TavelCoolButton::SetButtonTextColor(std::int32_t color) {
    m_textColor = color;
    Redraw();
    Changed("ButtonTextColor");
}

void TavelCoolButton::SetUseBorders(bool on) {
    m_useBorders = on;
    Changed("UseBorders");
    Redraw();
}

void TavelCoolButton::SetEnabled(bool on) {
    setEnabled(on);  // the change event redraws
    Changed("Enabled");
}

void TavelCoolButton::SetFONT(const QFont& f) {
    setFont(f);  // the change event redraws
    Changed("FONT");
}

void TavelCoolButton::SetPicture(const QImage& picture) {
    m_background = picture;
    Changed("Picture");
    Redraw();
}

void TavelCoolButton::SetMouseIcon(const QCursor& icon) {
    setCursor(icon);
    Redraw();
    Changed("MouseIcon");
}

void TavelCoolButton::SetButtonIcon(const QPixmap& icon) {
    m_shownPicture = icon;
    m_restorePicture = icon;
    m_picturePos.setY(0);  // one twip
    Redraw();
    Changed("ButtonIcon");
}

void TavelCoolButton::SetButtonIcon_MouseMove(const QPixmap& icon) {
    m_hoverPicture = icon;
    Redraw();
    Changed("ButtonIcon_MouseMove");
}

void TavelCoolButton::SetSystemColors(const SystemColors& colors) {
    m_colors = colors;
    Redraw();
}

// Fills the canvas with the resolved back colour and lays the background picture unscaled at the
// top-left corner. This wipes the caption and any raised or sunken edge; the callers draw those
// again afterwards.
void TavelCoolButton::ClearCanvas() {
    if (m_canvas.isNull()) return;
    m_canvas.fill(m_colors.Resolve(m_backColor));
    if (!m_background.isNull()) {
        QPainter p(&m_canvas);
        p.drawImage(0, 0, m_background);
    }
    update();
}

void TavelCoolButton::Clear() {
    ClearCanvas();
}

void TavelCoolButton::DrawCaption(int dx, int dy) {
    // An empty caption draws nothing, but `m_captionPos` still holds the position `Redraw`
    // computed.
    if (m_canvas.isNull() || m_caption.isEmpty()) return;
    QPainter p(&m_canvas);
    p.setFont(font());
    p.setPen(isEnabled() ? m_colors.Resolve(m_textColor) : m_colors.grayText);
    const QFontMetrics fm(font());
    // `drawText` takes the baseline as y, so the ascent is added to the top that `Redraw`
    // computed. The offsets let `PressedFace` shift the caption one pixel down and to the right.
    p.drawText(m_captionPos.x() + dx, m_captionPos.y() + dy + fm.ascent(), m_caption);
    update();
}

void TavelCoolButton::Redraw() {
    if (m_canvas.isNull()) return;
    // `RedrawClears` is false while a palette swatch is latched, so redrawing keeps its sunken
    // look instead of wiping it.
    if (m_state.RedrawClears()) ClearCanvas();
    const int w = width();
    const int h = height();
    const QFontMetrics fm(font());
    const int textWidth = fm.horizontalAdvance(m_caption);
    const int textHeight = fm.height();
    // With a picture the caption starts beside the picture's width; without, it is centred.
    const int x = (!m_shownPicture.isNull() && !m_restorePicture.isNull())
                      ? m_shownPicture.width() + 5
                      : (w - textWidth) / 2;
    // The caption is centred vertically. For example, with a height of 98 and a font height of 16,
    // its top is at 41.
    m_captionPos = QPoint(x, (h - textHeight) / 2);
    DrawCaption(0, 0);
    if (!m_shownPicture.isNull()) {
        const int pw = m_shownPicture.width();
        const int ph = m_shownPicture.height();
        // The picture is placed in twips and then rounded to pixels. For example, with w=272, h=98
        // and a 32x32 picture, left = 4080 - 480 - 100 = 3500 twips, which is 233 px, and top =
        // 735 - 240 + 10 = 505 twips, which is 34 px.
        const double leftTwips = double(w) * kTwipsPerPixel - double(pw) * kTwipsPerPixel - 100;
        const double topTwips = RoundEven(double(h) * kTwipsPerPixel / 2) -
                                RoundEven(double(ph) * kTwipsPerPixel / 2) + 10;
        m_picturePos = QPoint(Pixels(leftTwips), Pixels(topTwips));
    }
    // Records the new place, so a later `PressedFace` offsets from the position this redraw just
    // computed.
    SUANKI_IMAGE_POZISYONU();
    update();
}

// The state runs `RecordPicturePosition` before this step, so `m_savedPicturePos` is the resting
// place and a repeated press never drifts further than one pixel. No edge is drawn here; a
// following `DrawDown` adds the sunken edge.
void TavelCoolButton::PressedFace() {
    ClearCanvas();
    DrawCaption(1, 1);
    m_picturePos = m_savedPicturePos + QPoint(1, 1);
    update();
}

void TavelCoolButton::DRAWUP() {
    if (!m_useBorders || m_canvas.isNull()) return;
    // The edge is painted over the current drawing and stays until the next clear.
    DrawButtonEdge(m_canvas, m_canvas.rect(), EdgeStyle::Raised, m_colors);
    update();
}

void TavelCoolButton::DRAWDOWN() {
    if (!m_useBorders || m_canvas.isNull()) return;
    DrawButtonEdge(m_canvas, m_canvas.rect(), EdgeStyle::Sunken, m_colors);
    update();
}

void TavelCoolButton::SUANKI_IMAGE_POZISYONU() {
    m_savedPicturePos = m_picturePos;
}

// Painting on `out` detaches Qt's implicitly shared copy, so `m_canvas` itself never gains the
// picture.
QImage TavelCoolButton::Render() const {
    QImage out = m_canvas;
    if (!out.isNull() && !m_shownPicture.isNull()) {
        QPainter p(&out);
        p.drawPixmap(m_picturePos, m_shownPicture);
    }
    return out;
}

bool TavelCoolButton::IsInside(QPoint pos) const {
    // Both bounds are inclusive, so a point at x == width() or y == height() still counts as
    // inside.
    return pos.x() >= 0 && pos.x() <= width() && pos.y() >= 0 && pos.y() <= height();
}

// Actions run in exactly the order the state lists them. The button, shift and position arguments
// matter only to the mouse signals; keyboard and leave paths pass zeros.
void TavelCoolButton::Run(const CoolActions& actions, int button, int shift, QPoint pos) {
    for (CoolAction a : actions) {
        switch (a) {
            case CoolAction::Redraw:
                Redraw();
                break;
            case CoolAction::DrawUp:
                DRAWUP();
                break;
            case CoolAction::DrawDown:
                DRAWDOWN();
                break;
            case CoolAction::PressedFace:
                PressedFace();
                break;
            case CoolAction::RecordPicturePosition:
                SUANKI_IMAGE_POZISYONU();
                break;
            case CoolAction::ShowHoverPicture:
                // Only the shown picture changes; `m_restorePicture` keeps the normal one for
                // `RestorePicture`.
                m_shownPicture = m_hoverPicture;
                break;
            case CoolAction::RestorePicture:
                m_shownPicture = m_restorePicture;
                break;
            case CoolAction::StartLeaveWatch:
            case CoolAction::StopLeaveWatch:
                // The leave watch runs on pointer events (moves outside, leave), which the
                // toolkit delivers reliably; no polling timer is needed.
                break;
            case CoolAction::RaiseClicked:
                emit CLICKED();
                break;
            case CoolAction::RaiseMouseLeave:
                emit OnMouseLeave();
                break;
            case CoolAction::RaiseMouseMove:
                emit MouseMove(button, shift, pos.x(), pos.y());
                break;
            case CoolAction::RaiseMouseDown:
                emit MouseDown(button, shift, pos.x(), pos.y());
                break;
            case CoolAction::RaiseMouseUp:
                emit MouseUp(button, shift, pos.x(), pos.y());
                break;
        }
    }
}

void TavelCoolButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_canvas);
    if (!m_shownPicture.isNull()) p.drawPixmap(m_picturePos, m_shownPicture);
    // The mark is drawn only when focus arrived in a way `ShowsFocusMark` accepted and the widget
    // still holds focus.
    if (m_keyboardFocus && hasFocus()) {
        // Inside the edges; a 20-pixel swatch keeps most of its colour in view.
        const int inset = Variant() == CoolButtonVariant::Palette ? 2 : 3;
        DrawFocusMark(p, rect().adjusted(inset, inset, -inset, -inset),
                      palette().color(QPalette::Highlight));
    }
}

// The canvas is rebuilt at the new size: new area gets the back colour and the old drawing is kept
// at the top-left. This first resize is also what creates the canvas that every drawing method
// needs.
void TavelCoolButton::resizeEvent(QResizeEvent*) {
    // Like a persistent bitmap growing with its window: the old drawing stays.
    QImage grown(size(), QImage::Format_RGB32);
    grown.fill(m_colors.Resolve(m_backColor));
    if (!m_canvas.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, m_canvas);
    }
    m_canvas = grown;
    Redraw();
}

void TavelCoolButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const bool inside = IsInside(pos);
    // Held buttons are combined here because a move can carry several of them.
    Run(m_state.MouseMove(inside, !m_hoverPicture.isNull()), ButtonsHeld(event->buttons()),
        ShiftState(event->modifiers()), pos);
    // The move is handled first, so a move outside changes nothing by itself. The leave tick then
    // lets the state restore the picture, raise `OnMouseLeave` and redraw.
    if (!inside) Run(m_state.LeaveWatchTick(false), 0, 0, pos);
}

void TavelCoolButton::mousePressEvent(QMouseEvent* event) {
    const int button = ButtonNumber(event->button());
    // Buttons outside left, right and middle never reach the state, so they raise no `MouseDown`.
    if (button == 0) return;
    const QPoint pos = event->position().toPoint();
    Run(m_state.MouseDown(button), button, ShiftState(event->modifiers()), pos);
}

void TavelCoolButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is handled as an ordinary press, so the second click of a quick pair still
    // sinks and, on release, clicks.
    mousePressEvent(event);
}

void TavelCoolButton::mouseReleaseEvent(QMouseEvent* event) {
    const int button = ButtonNumber(event->button());
    if (button == 0) return;
    const QPoint pos = event->position().toPoint();
    const bool inside = IsInside(pos);
    // Whether the release counts as a click is left to the state, which needs the pointer inside
    // and a hover already seen.
    Run(m_state.MouseUp(button, inside), button, ShiftState(event->modifiers()), pos);
    // A release outside also ends the hover, in the same way `mouseMoveEvent` does.
    if (!inside) Run(m_state.LeaveWatchTick(false), 0, 0, pos);
}

void TavelCoolButton::leaveEvent(QEvent*) {
    // The leave event stands in for a polling timer: one tick with the pointer outside ends the
    // hover.
    Run(m_state.LeaveWatchTick(false), 0, 0, {});
}

void TavelCoolButton::keyPressEvent(QKeyEvent* event) {
    // Only the standard variant handles keys; palette swatches pass them to `QWidget`.
    if (Variant() != CoolButtonVariant::Standard) return QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Space) {
        // Auto-repeat is filtered here, and the state also ignores a second press while the key is
        // down. The click comes on release.
        if (!event->isAutoRepeat()) Run(m_state.KeyPress(), 0, 0, {});
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter click at once, with no pressed face and no state change.
        emit CLICKED();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void TavelCoolButton::keyReleaseEvent(QKeyEvent* event) {
    if (Variant() == CoolButtonVariant::Standard && event->key() == Qt::Key_Space) {
        if (!event->isAutoRepeat()) Run(m_state.KeyRelease(), 0, 0, {});
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TavelCoolButton::focusInEvent(QFocusEvent* event) {
    // The previous value is passed in, so `ShowsFocusMark` can keep or drop the mark depending on
    // how focus moved; `update` then repaints with or without it.
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusInEvent(event);
}

void TavelCoolButton::focusOutEvent(QFocusEvent* event) {
    m_keyboardFocus = ShowsFocusMark(*event, m_keyboardFocus);
    update();
    QWidget::focusOutEvent(event);
}

void TavelCoolButton::changeEvent(QEvent* event) {
    // Both changes alter the caption: a disabled button uses gray text, and a new font changes the
    // metrics. This is why `SetEnabled` and `SetFONT` do not redraw themselves.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) Redraw();
    QWidget::changeEvent(event);
}

QVariantMap TavelCoolButton::WriteProperties() const {
    QVariantMap bag;
    // The normal picture is saved, not `m_shownPicture`, so a save made while hovering never
    // stores the hover picture as the icon.
    bag[QStringLiteral("ButtonIcon")] = m_restorePicture;
    bag[QStringLiteral("ButtonIcon_MouseMove")] = m_hoverPicture;
    bag[QStringLiteral("CaptionTitle")] = m_caption;
    bag[QStringLiteral("MouseIcon")] = cursor();
    bag[QStringLiteral("Picture")] = m_background;
    bag[QStringLiteral("ButtonBackColor")] = m_backColor;
    bag[QStringLiteral("UseBorders")] = m_useBorders;
    bag[QStringLiteral("Font")] = font();
    // The font is written under both keys. `ReadProperties` prefers `FONT` and falls back to
    // `Font`.
    bag[QStringLiteral("FONT")] = font();
    bag[QStringLiteral("Enabled")] = isEnabled();
    bag[QStringLiteral("ButtonTextColor")] = m_textColor;
    return bag;
}

void TavelCoolButton::ReadProperties(const QVariantMap& bag) {
    auto get = [&bag](const char* key, const QVariant& fallback) {
        return bag.value(QString::fromLatin1(key), fallback);
    };
    // The shown picture is reset to the normal one, which drops any hover picture left from
    // before.
    m_restorePicture = get("ButtonIcon", QPixmap()).value<QPixmap>();
    m_shownPicture = m_restorePicture;
    m_hoverPicture = get("ButtonIcon_MouseMove", QPixmap()).value<QPixmap>();
    m_caption = get("CaptionTitle", QStringLiteral("TavelButton")).toString();
    if (bag.contains(QStringLiteral("MouseIcon")))
        setCursor(bag.value("MouseIcon").value<QCursor>());
    m_background = get("Picture", QImage()).value<QImage>();
    // A missing key falls back to the same defaults as the member initialisers in the class.
    m_backColor = get("ButtonBackColor", kSysButtonFace).toInt();
    m_useBorders = get("UseBorders", true).toBool();
    // Without a saved font the control takes its parent's font, or keeps its own when it has no
    // parent.
    const QFont ambient = parentWidget() ? parentWidget()->font() : font();
    QFont f = get("Font", ambient).value<QFont>();
    if (bag.contains(QStringLiteral("FONT"))) f = bag.value("FONT").value<QFont>();
    setFont(f);
    // `setFont` and `setEnabled` each redraw through `changeEvent`; the final `Redraw` covers the
    // caption, colours and pictures set here.
    setEnabled(get("Enabled", true).toBool());
    m_textColor = get("ButtonTextColor", 0).toInt();
    Redraw();
}

}  // namespace glora
