/*
 * Builds the palette panel's widgets and keeps them in step with the editor's PalettePanel model.
 * A swatch press, from the mouse or from a key, goes through PressSwatch. PressSwatch unlatches
 * the previously selected swatch, hands the press to the editor and calls Place, which moves and
 * sizes the panel from the model. A FocusGroup makes the swatches and the grey ramp one keyboard
 * stop, and its callbacks ask the model for the entry swatch and for each arrow's neighbour.
 * Refresh copies the swatch colours from the model.
 */
#include "editor/ui/palette_panel_view.h"

#include <QPainter>
#include <QToolButton>

#include "common/widgets/tavel_cool_button.h"
#include "editor/model/canvas.h"
#include "editor/model/editor.h"
#include "editor/ui/focus_group.h"
#include "editor/ui/grey_ramp_view.h"

namespace glora {

namespace {

constexpr int kSwatchAreaTop = 56;
constexpr int kSwatchAreaWidth = 61;
constexpr int kSwatchAreaHeight = 425;
constexpr int kCommandTop = 476;
constexpr int kGreyRampTop = 496;
constexpr int kTransparentSwatchHeight = 57;

// The transparent swatch shows the canvas hatch over white.
QImage TransparentSwatchPicture() {
    QImage image(kPanelExpandedWidth, kTransparentSwatchHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Taking each position modulo kHatchSize repeats the hatch tile across the whole swatch.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (HatchDot(x % kHatchSize, y % kHatchSize)) image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    return image;
}

}  // namespace

PalettePanelView::PalettePanelView(Editor& editor, QWidget* parent)
    : QWidget(parent),
      m_editor(editor),
      m_picture2(new QWidget(this)),
      m_command1(new QToolButton(this)),
      m_command2(new QToolButton(this)),
      m_greyRamp(new GreyRampView(editor, this)) {
    setObjectName("Frame1");
    m_picture2->setObjectName("Picture2");
    m_picture2->resize(kSwatchAreaWidth, kSwatchAreaHeight);
    // Colour swatches fill the scrolled area column by column: swatch i sits in column i /
    // kSwatchesPerColumn and row i % kSwatchesPerColumn. If kSwatchesPerColumn were 21, swatch 22
    // would land in column 1, row 1.
    for (int i = 0; i < kTransparentSwatch; ++i) {
        auto* swatch = new TavelCoolButton(m_picture2, CoolButtonVariant::Palette);
        swatch->setGeometry(kSwatchExtent * (i / kSwatchesPerColumn),
                            kSwatchExtent * (i % kSwatchesPerColumn), kSwatchExtent, kSwatchExtent);
        m_swatches[static_cast<std::size_t>(i)] = swatch;
    }
    // The transparent swatch is a child of the panel, not of the scrolled area, so it stays at the
    // top when the columns scroll. It spans the panel's expanded width.
    auto* clear = new TavelCoolButton(this, CoolButtonVariant::Palette);
    clear->setGeometry(0, 0, kPanelExpandedWidth, kTransparentSwatchHeight);
    clear->SetPicture(TransparentSwatchPicture());
    m_swatches[kTransparentSwatch] = clear;
    // The area sits below the transparent swatch's band, and Place later shifts it sideways by
    // SwatchScroll.
    m_picture2->move(0, kSwatchAreaTop);
    // Every swatch, the transparent one included, reports its mouse-down with its own index i, so
    // PressSwatch knows which one was pressed.
    for (int i = 0; i <= kTransparentSwatch; ++i) {
        TavelCoolButton* swatch = m_swatches[static_cast<std::size_t>(i)];
        swatch->setObjectName(QStringLiteral("bPal%1").arg(i));
        connect(swatch, &TavelCoolButton::MouseDown, this,
                [this, i](int button, int, int, int) { PressSwatch(i, button); });
    }

    m_command1->setObjectName("Command1");
    m_command1->setAutoRaise(false);
    m_command2->setObjectName("Command2");
    m_command2->setText(QStringLiteral("..."));
    m_greyRamp->move(0, kGreyRampTop);
    // The model is toggled first, so that Place reads the new width and arrow direction from it.
    connect(m_command1, &QToolButton::clicked, this, [this] {
        m_editor.Palette().ToggleExpand();
        Place();
    });
    // The panel collapses before the palette editor is asked for.
    connect(m_command2, &QToolButton::clicked, this, [this] {
        m_editor.Palette().Collapse();
        Place();
        emit PaletteEditorRequested();
    });
    connect(m_greyRamp, &GreyRampView::ColorPicked, this, &PalettePanelView::ColorsChanged);

    FocusGroupRules keys;
    // Keyboard entry lands on the swatch that was selected last.
    keys.entry = [this] { return m_editor.Palette().SelSwatch(); };
    keys.neighbour = [this](int from, int key) {
        using Arrow = PalettePanel::Arrow;
        // Any key other than Left, Right or Up counts as Down.
        const Arrow arrow = key == Qt::Key_Left    ? Arrow::kLeft
                            : key == Qt::Key_Right ? Arrow::kRight
                            : key == Qt::Key_Up    ? Arrow::kUp
                                                   : Arrow::kDown;
        const int to = m_editor.Palette().KeyNeighbour(from, arrow);
        if (to == kGreyRampKey) m_greyRamp->update();  // its key line moved
        return to;
    };
    // Shift picks for the right button (2), otherwise the left (1), matching PressSwatch's button
    // numbers. On the grey ramp, the key picks the grey at the model's key line, which is the same
    // line the ramp draws.
    keys.activate = [this](int i, bool shift) {
        if (i != kGreyRampKey) {
            PressFromKey(i, shift ? 2 : 1);
            return;
        }
        m_editor.PickGrey(shift ? 2 : 1, m_editor.Palette().GreyKeyLine());
        emit ColorsChanged();
    };
    // Focusing a swatch lets the model bring its column into view, and then the panel re-places
    // itself.
    keys.reveal = [this](int i) {
        m_editor.Palette().ShowSwatch(i);
        Place();
    };
    // The collapsed panel shows the pressed swatch's column again once the keyboard is gone.
    keys.leave = [this] {
        const int pressed = m_editor.Palette().SelSwatch();
        // The transparent swatch has no column, so column 0 shows instead.
        m_editor.Palette().ShowSwatch(pressed < kTransparentSwatch ? pressed : 0);
        Place();
    };
    // The grey ramp is the group's last member, below the swatches (kGreyRampKey).
    std::vector<QWidget*> members(m_swatches.begin(), m_swatches.end());
    members.push_back(m_greyRamp);
    m_keyboard = new FocusGroup(std::move(members), std::move(keys), this);
    // The constructor only builds the buttons, so this call colours them and places the panel.
    Refresh();
}

void PalettePanelView::Refresh() {
    const SwatchColors& colors = m_editor.Palette().Swatches();
    for (int i = 0; i < kTransparentSwatch; ++i) {
        TavelCoolButton* swatch = m_swatches[static_cast<std::size_t>(i)];
        const std::int32_t color = colors[static_cast<std::size_t>(i)];
        // Because of the comparison, a Refresh with an unchanged palette sets no colour.
        if (swatch->ButtonBackColor() != color) swatch->SetButtonBackColor(color);
    }
    Place();
}

void PalettePanelView::PressSwatch(int i, int button) {
    // Release the swatch pressed before; the new one latches itself after this press.
    TavelCoolButton* previous =
        m_swatches[static_cast<std::size_t>(m_editor.Palette().SelSwatch())];
    previous->SetPressed(false);
    previous->Clear();
    m_editor.PressSwatch(i, button);
    Place();
    emit ColorsChanged();
}

void PalettePanelView::PressFromKey(int i, int button) {
    // The key goes through the same press as the mouse. The swatch is then latched and drawn down
    // by hand, because no mouse-down on the button did it.
    PressSwatch(i, button);
    TavelCoolButton* swatch = m_swatches[static_cast<std::size_t>(i)];
    swatch->SetPressed(true);
    swatch->Clear();
    swatch->DRAWDOWN();
}

void PalettePanelView::Place() {
    const PalettePanel& panel = m_editor.Palette();
    const int width = panel.PanelWidth();
    // The width and left edge come from the model, while the top and height are fixed.
    setGeometry(panel.PanelLeft(), kTop, width, kHeight);
    m_picture2->move(panel.SwatchScroll(), kSwatchAreaTop);
    m_command1->setGeometry(0, kCommandTop, kSwatchExtent, kSwatchExtent);
    m_command1->setArrowType(panel.IsExpanded() ? Qt::RightArrow : Qt::LeftArrow);
    m_command2->setGeometry(kSwatchExtent, kCommandTop, 2 * kSwatchExtent, kSwatchExtent);
    // It lies outside the collapsed panel: only the expanded one offers it, to the keyboard too.
    m_command2->setVisible(panel.IsExpanded());
    // Raising keeps the panel above its sibling widgets after every re-placement.
    raise();
}

}  // namespace glora
