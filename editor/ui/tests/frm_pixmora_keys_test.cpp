// The editor window from the keyboard: the Tab order, the tools and the swatches picked with the
// arrows, Space and Enter, and the focus mark on the hand-drawn controls.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "common/widgets/tavel_cool_button.h"
#include "common/widgets/tool_button.h"
#include "editor/model/editor.h"
#include "editor/model/palette_panel.h"
#include "editor/ui/canvas_view.h"
#include "editor/ui/color_box_view.h"
#include "editor/ui/focus_group.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/grey_ramp_view.h"
#include "editor/ui/palette_panel_view.h"
#include "editor/ui/pixmora_menus.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

constexpr std::int32_t kRed = 0x0000FF;  // swatch 9

struct Key {
    int key;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

class PixmoraKeysTest : public ::testing::Test {
  protected:
    PixmoraKeysTest()
        : m_window(std::make_unique<FrmPixmora>(m_editor, m_language.State(), m_messages,
                                                m_language.Folder())) {
        m_window->Load();
        m_window->show();
        m_window->FinishStartUp({});
        m_window->activateWindow();
        QApplication::setActiveWindow(m_window.get());
    }

    PalettePanelView* Panel() const { return m_window->Frame1(); }
    static QWidget* Focused() { return QApplication::focusWidget(); }

    // A key as a user types it: to the widget with the focus, through the window's shortcuts.
    static void Type(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // An open pop-up (a chooser) takes the keyboard.
        QWidget* target = QApplication::activePopupWidget() != nullptr
                              ? QApplication::activePopupWidget()
                              : Focused();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    static void TypeAll(const std::vector<Key>& keys) {
        for (Key k : keys) Type(k.key, k.mods);
    }
    // Presses Tab until `target` has the focus (at most once round the window).
    static void TabTo(const QWidget* target) {
        for (int i = 0; i < 8 && Focused() != target; ++i) Type(Qt::Key_Tab);
        ASSERT_EQ(Focused(), target);
    }
    void ClickMainPartOfEraser() {
        UniBut* eraser = m_window->BrBt(2);
        test::Click(eraser, {4, eraser->height() / 2});
        ASSERT_EQ(m_editor.Session().CurTool, kToolEraser);
    }

    test::TestLanguage m_language{"128=Untitled\n"};
    test::ScriptedMessages m_messages;
    Editor m_editor;
    std::unique_ptr<FrmPixmora> m_window;
};

TEST_F(PixmoraKeysTest, TabGoesRoundToolsPaletteCanvasAndSideButtons) {
    // The keyboard starts on the canvas; the palette editor button is off and is passed over.
    const std::vector<QWidget*> forward = {m_window->Command3(), Panel()->ExpandButton(),
                                           m_window->BrBt(1), Panel()->Swatch(0),
                                           m_window->PicMain()};
    ASSERT_EQ(Focused(), m_window->PicMain());
    for (QWidget* next : forward) {
        Type(Qt::Key_Tab);
        EXPECT_EQ(Focused(), next) << next->objectName().toStdString();
    }
    for (auto it = forward.rbegin() + 1; it != forward.rend(); ++it) {
        Type(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), *it) << (*it)->objectName().toStdString();
    }
    // Without the rulers the corner button is gone from the round too.
    m_window->Menus().Item(MenuItem::kMnuRul)->trigger();
    TabTo(m_window->PicMain());
    Type(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Panel()->ExpandButton());
}

TEST_F(PixmoraKeysTest, TabEntersTheToolsAtTheCurrentToolAndThePaletteAtThePressedSwatch) {
    ClickMainPartOfEraser();
    Type(Qt::Key_Tab);  // off the form the click left the focus on: the first stop
    EXPECT_EQ(Focused(), m_window->BrBt(2));
    test::Press(Panel()->Swatch(45), {5, 5});
    test::Release(Panel()->Swatch(45), {5, 5});
    EXPECT_EQ(Focused(), m_window->BrBt(2)) << "a swatch click leaves the focus where it was";
    Type(Qt::Key_Tab);
    EXPECT_EQ(Focused(), Panel()->Swatch(45));
    // The arrows show another column for a while; leaving shows the pressed swatch's again.
    Type(Qt::Key_Left);
    EXPECT_EQ(Panel()->Swatch(24)->parentWidget()->x(), -20);
    Type(Qt::Key_Tab);
    EXPECT_EQ(Panel()->Swatch(45)->parentWidget()->x(), -40);
}

TEST_F(PixmoraKeysTest, AltDownOpensTheShapeChooserWhereTheArrowsAndEnterChoose) {
    TabTo(m_window->BrBt(1));
    TypeAll({{Qt::Key_Up}, {Qt::Key_Down, Qt::AltModifier}});
    EXPECT_EQ(m_window->OpenChooser(), nullptr) << "the selection button has no drop-down";
    TypeAll(std::vector<Key>(6, Key{Qt::Key_Down}));
    Type(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(m_window->OpenChooser(), nullptr);
    Type(Qt::Key_Escape);
    EXPECT_TRUE(test::WaitFor([this] { return m_window->OpenChooser() == nullptr; }));
    EXPECT_EQ(m_editor.Session().CurTool, kToolPencil);
    Type(Qt::Key_Down, Qt::AltModifier);
    // Past the last row (5) the frame stays on it; one up is row 4, the filled ellipse.
    TypeAll(std::vector<Key>(7, Key{Qt::Key_Down}));
    TypeAll({{Qt::Key_Up}, {Qt::Key_Return}});
    EXPECT_EQ(m_editor.Session().CurTool, kToolFilledEllipse);
    EXPECT_TRUE(m_window->BrBt(6)->value());
    EXPECT_TRUE(test::WaitFor([this] { return m_window->OpenChooser() == nullptr; }));
    EXPECT_EQ(Focused(), m_window->BrBt(6)) << "the focus comes back to the shape button";
}

// F6 takes the keyboard to the command toolbar and back; there Alt+Down opens a button's
// chooser (the new icon's size here) and the arrows pass over buttons that are off (Open and
// Save, as this window has no file commands).
TEST_F(PixmoraKeysTest, F6ReachesTheCommandToolbarAndItsChoosers) {
    ASSERT_EQ(Focused(), m_window->PicMain());
    Type(Qt::Key_F6);
    ASSERT_EQ(Focused(), m_window->ToolbarKeys()->Members()[0]);
    Type(Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(m_window->OpenChooser(), nullptr);
    TypeAll({{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}});
    EXPECT_EQ(m_editor.Document().IconSize(), 48);
    EXPECT_TRUE(test::WaitFor([this] { return m_window->OpenChooser() == nullptr; }));
    m_window->ToolbarKeys()->Enter(Qt::TabFocusReason);
    Type(Qt::Key_Right);
    EXPECT_EQ(Focused()->objectName(), "tBt16") << "Open and Save are passed over";
    Type(Qt::Key_F6);
    EXPECT_EQ(Focused(), m_window->PicMain());
}

// Down from the bottom row of swatches reaches the grey ramp: there up and down choose the grey,
// Space and Shift+Space give it to a mouse button, and up from its top goes back.
TEST_F(PixmoraKeysTest, TheGreyRampIsBelowTheSwatches) {
    TabTo(Panel()->Swatch(0));
    TypeAll(std::vector<Key>(20, Key{Qt::Key_Down}));
    ASSERT_EQ(Focused(), Panel()->Swatch(20));
    Type(Qt::Key_Down);
    ASSERT_EQ(Focused(), Panel()->GreyRamp());
    TypeAll(std::vector<Key>(10, Key{Qt::Key_Down}));
    Type(Qt::Key_Space, Qt::ShiftModifier);
    const auto grey = static_cast<std::uint8_t>(GreyLevel(10));
    EXPECT_EQ(m_editor.Session().ToolColor[1], static_cast<std::int32_t>(Rgb(grey, grey, grey)));
    TypeAll(std::vector<Key>(11, Key{Qt::Key_Up}));
    EXPECT_EQ(Focused(), Panel()->Swatch(20));
}

TEST_F(PixmoraKeysTest, KeysOnThePaletteDoNotMoveASelectionButOnTheCanvasTheyDo) {
    m_window->Menus().Item(MenuItem::kMnuEditAction10)->trigger();  // Select All
    ASSERT_TRUE(m_editor.Session().bDrawnSel);
    TabTo(Panel()->Swatch(0));
    TypeAll({{Qt::Key_Down}, {Qt::Key_Right}, {Qt::Key_Return}});
    EXPECT_FALSE(m_editor.Session().bFloatingSel);
    EXPECT_EQ(m_editor.Session().SelLeft, 0);
    EXPECT_EQ(m_editor.Session().ToolColor[0], m_editor.Palette().Swatches()[22]);
    TabTo(m_window->PicMain());
    Type(Qt::Key_Right);
    EXPECT_TRUE(m_editor.Session().bFloatingSel);
    EXPECT_EQ(m_editor.Session().SelLeft, m_editor.View().CellSize);
}

TEST_F(PixmoraKeysTest, OnTheCanvasTheArrowsMoveTheKeyCellAndSpaceClicksIt) {
    auto opaque = [this](int x, int y, Color c) {
        return m_editor.Document().PicMask.GetPixel(x, y) == kBlack &&
               m_editor.Document().PicImage.GetPixel(x, y) == c;
    };
    ASSERT_EQ(Focused(), m_window->PicMain());
    // The edge holds the cell at (0, 0); then two right and one down.
    TypeAll({{Qt::Key_Left},
             {Qt::Key_Up},
             {Qt::Key_Right},
             {Qt::Key_Right},
             {Qt::Key_Down},
             {Qt::Key_Space}});
    EXPECT_EQ(m_window->PicMain()->KeyCell(), QPoint(2, 1));
    EXPECT_TRUE(opaque(2, 1, kBlack));
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(0, 0), kWhite);
    TypeAll({{Qt::Key_Down}, {Qt::Key_Space, Qt::ShiftModifier}});
    EXPECT_TRUE(opaque(2, 2, kWhite)) << "Shift+Space paints with the right button's colour";
    // Each key click is one undo step, like a click of the mouse.
    m_window->Menus().Item(MenuItem::kMnuEditAction0)->trigger();
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(2, 2), kWhite);
    EXPECT_TRUE(opaque(2, 1, kBlack));
    // A smaller icon keeps the cell inside it.
    TypeAll(std::vector<Key>(40, Key{Qt::Key_Right}));
    m_window->Menus().Item(MenuItem::kMnuIconSize0)->trigger();
    EXPECT_EQ(m_window->PicMain()->KeyCell(), QPoint(15, 2));
}

// The mark shows when the keyboard brings the focus, on any colour, and goes with the focus; a
// mouse click gives the focus without it.
TEST_F(PixmoraKeysTest, TheFocusMarkFollowsTheKeyboard) {
    struct Marked {
        QWidget* widget;
        int inset;  // where the mark's outer ring runs
    };
    // Swatch 0 is black: the mark's white dots show on it.
    for (const Marked& m : {Marked{m_window->BrBt(1), 1}, Marked{Panel()->Swatch(0), 2},
                            Marked{m_window->PicMain(), 0}}) {
        SCOPED_TRACE(m.widget->objectName().toStdString());
        const QColor accent = m.widget->palette().color(QPalette::Highlight);
        const QPoint ring(m.inset, m.widget->height() / 2);
        m_window->Command3()->setFocus(Qt::OtherFocusReason);
        const QImage before = m.widget->grab().toImage();
        ASSERT_NE(before.pixelColor(ring), accent);
        TabTo(m.widget);
        const QImage marked = m.widget->grab().toImage();
        EXPECT_EQ(marked.pixelColor(ring), accent);
        int white = 0;
        for (int x = m.inset + 1; x < m.widget->width() - m.inset - 1; ++x)
            white += marked.pixelColor(x, m.inset + 1) == Qt::white ? 1 : 0;
        EXPECT_GT(white, 0) << "the dotted ring shows on a dark face";
        Type(Qt::Key_Tab);
        EXPECT_EQ(m.widget->grab().toImage(), before);
    }
    QTest::mouseClick(m_window->PicMain(), Qt::LeftButton, {}, {240, 240});
    ASSERT_EQ(Focused(), m_window->PicMain());
    EXPECT_NE(m_window->PicMain()->grab().toImage().pixelColor(0, 240),
              m_window->PicMain()->palette().color(QPalette::Highlight));
}

struct KeyCase {
    const char* name;
    bool palette;  // starts on the pressed swatch (0), else on the current tool (the pencil)
    std::vector<Key> keys;
    int focused;  // tool-panel button or swatch with the focus at the end
    int tool;
    std::optional<std::int32_t> left = {}, right = {};
    int scroll = 0;  // the collapsed panel's column offset at the end
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class PixmoraKeyTable : public PixmoraKeysTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PixmoraKeyTable, ArrowsMoveAndSpaceOrEnterPicks) {
    const KeyCase& c = GetParam();
    TabTo(c.palette ? static_cast<QWidget*>(Panel()->Swatch(0)) : m_window->BrBt(1));
    TypeAll(c.keys);
    QWidget* expected =
        c.palette ? static_cast<QWidget*>(Panel()->Swatch(c.focused)) : m_window->BrBt(c.focused);
    EXPECT_EQ(Focused(), expected);
    EXPECT_EQ(m_editor.Session().CurTool, c.tool);
    // The colour boxes show what the buttons paint with.
    if (c.left) {
        EXPECT_EQ(m_editor.Session().ToolColor[0], *c.left);
        EXPECT_EQ(m_window->PicLeft()->Box(), ColorBox::Plain(static_cast<Color>(*c.left)));
    }
    if (c.right) {
        EXPECT_EQ(m_editor.Session().ToolColor[1], *c.right);
        if (*c.right >= 0) {
            EXPECT_EQ(m_window->PicRight()->Box(), ColorBox::Plain(static_cast<Color>(*c.right)));
        }
    }
    if (c.palette) {
        EXPECT_EQ(Panel()->Swatch(c.focused)->Pressed(), c.left || c.right);
        EXPECT_EQ(Panel()->Swatch(0)->Pressed(), !(c.left || c.right) || c.focused == 0);
        EXPECT_EQ(Panel()->Swatch(qMin(c.focused, 62))->parentWidget()->x(), c.scroll);
    } else {
        EXPECT_TRUE(m_window->BrBt(ToolPanelButton(c.tool))->value());
    }
}

const std::int32_t kWhiteSwatch = 0xFFFFFF;

INSTANTIATE_TEST_SUITE_P(
    Keys, PixmoraKeyTable,
    ::testing::Values(KeyCase{"DownDownEnterPicksThePicker",
                              false,
                              {{Qt::Key_Down}, {Qt::Key_Down}, {Qt::Key_Return}},
                              3,
                              kToolPicker},
                      KeyCase{"UpStopsAtTheTopAndSpacePicksTheSelection",
                              false,
                              {{Qt::Key_Up}, {Qt::Key_Left}, {Qt::Key_Up}, {Qt::Key_Space}},
                              0,
                              kToolSelection},
                      KeyCase{"RightStopsAtTheShapesAndKeypadEnterPicksTheBox",
                              false,
                              {{Qt::Key_Right},
                               {Qt::Key_Right},
                               {Qt::Key_Right},
                               {Qt::Key_Right},
                               {Qt::Key_Right},
                               {Qt::Key_Right},
                               {Qt::Key_Enter, Qt::KeypadModifier}},
                              6,
                              kToolBox},
                      KeyCase{
                          "ArrowsAloneMoveWithoutPicking", false, {{Qt::Key_Down}}, 2, kToolPencil},
                      KeyCase{"SpaceSetsTheLeftColour",
                              true,
                              {{Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Space}},
                              9,
                              kToolPencil,
                              kRed,
                              kWhiteSwatch},
                      KeyCase{"ShiftEnterSetsTheRightColour",
                              true,
                              {{Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Down},
                               {Qt::Key_Return, Qt::ShiftModifier}},
                              9,
                              kToolPencil,
                              0,
                              kRed},
                      KeyCase{"RightShowsTheNextColumnOfTheCollapsedPanel",
                              true,
                              {{Qt::Key_Right}, {Qt::Key_Right}, {Qt::Key_Right}},
                              42,
                              kToolPencil,
                              std::nullopt,
                              std::nullopt,
                              -40},
                      KeyCase{"UpFromTheTopRowReachesTransparent",
                              true,
                              {{Qt::Key_Up}, {Qt::Key_Space, Qt::ShiftModifier}},
                              kTransparentSwatch,
                              kToolPencil,
                              0,
                              kTransparentColor},
                      KeyCase{"DownFromTransparentComesBack",
                              true,
                              {{Qt::Key_Up}, {Qt::Key_Down}, {Qt::Key_Down}},
                              1,
                              kToolPencil}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace glora
