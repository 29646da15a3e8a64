/*
 * Checks the toolbar button's mouse logic and its drawing. The first tests drive ToolButtonState
 * directly through RecordingHost, which logs each host call in order, so they assert the exact
 * sequence of captures, redraws and raised events. The fixture tests put real TBut and UniBut
 * widgets on a shown form and send them mouse events. They then read pixels from Canvas() or count
 * signals with QSignalSpy. Picture 1 of the list is red and picture 2 green, and the pixel at (0,
 * 0) is the corner the fixture calls transparent.
 */
#include "common/widgets/tool_button.h"

#include <string>
#include <vector>

#include <QSignalSpy>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testing/widgets/widget_events.h"

namespace glora {
namespace {

using namespace glora::test;
using ::testing::ElementsAre;

// Records what the button asks of its window, with the mouse state at that moment.
class RecordingHost : public ToolButtonHost {
  public:
    // Keeps a reference to the state under test, so a handler can read the button as it stands at
    // the moment it is called.
    explicit RecordingHost(ToolButtonState& s) : state(s) {}
    void Redraw() override { Log("Redraw"); }
    // Sets the stored value directly and runs no sweep of other buttons, so a later MouseUp finds
    // the button latched.
    void LatchValue() override {
        Log("LatchValue");
        state.SetStoredValue(true);
    }
    void FlushPaint() override { Log("FlushPaint"); }
    void Capture(bool on) override { Log(on ? "Capture" : "Release"); }
    void RaiseClick() override { Log("Click"); }
    // The tag is added only while ArrowPressed is still true, which shows that MouseDown raises
    // the event before it clears the arrow.
    void RaiseDropDownClick() override {
        Log("DropDownClick" + std::string(state.ArrowPressed() ? "(arrow shown)" : ""));
    }
    void RaiseRightPress() override { Log("RightPress"); }
    void RaiseChangeVal() override { Log("ChangeVal"); }
    void FocusParent() override { Log("FocusParent"); }
    void Log(std::string s) { calls.push_back(std::move(s)); }

    ToolButtonState& state;
    std::vector<std::string> calls;
};

TEST(ToolButtonState, ArrowPressRaisesDropDownAtOnceAndTheReleaseNoClick) {
    ToolButtonState s;
    s.SetDropDown(true);
    RecordingHost host(s);
    // Entering without the left button logs Capture and Redraw. The press at x = 30 is past 27 - 3
    // = 24, so it falls on the arrow.
    s.MouseMove(host, true, 30, false, 37);
    s.MouseDown(host, 1, 30, 37);
    // The arrow press left the state idle, so the release only redraws and raises no click.
    s.MouseUp(host, 1);
    EXPECT_THAT(host.calls, ElementsAre("Capture", "Redraw", "Redraw", "FlushPaint",
                                        "DropDownClick(arrow shown)", "Redraw", "Redraw"));
    EXPECT_EQ(s.CurButPres(), kButIdle);
    EXPECT_FALSE(s.value());
}

TEST(ToolButtonState, TwoPixelsLeftOfTheArrowStillCountAsArrow) {
    struct Case {
        int x;
        bool arrow;
    };
    // A 37-pixel button: main part 27, arrow part from x = 27.
    for (Case c : {Case{26, true}, Case{25, true}, Case{24, false}, Case{0, false}}) {
        ToolButtonState s;
        s.SetDropDown(true);
        RecordingHost host(s);
        // OnArrow tests x > 27 - 3 = 24. At x = 25 and 26 the chooser opens at once and the state
        // returns to idle; at x = 24 and 0 the main part is pressed.
        s.MouseDown(host, 1, c.x, 37);
        const bool dropped =
            std::count(host.calls.begin(), host.calls.end(), "DropDownClick(arrow shown)") == 1;
        EXPECT_EQ(dropped, c.arrow) << "x = " << c.x;
        EXPECT_EQ(s.CurButPres(), c.arrow ? kButIdle : kButPressed) << "x = " << c.x;
    }
}

TEST(ToolButtonState, ClickLatchesOnceThenOnlyClicks) {
    ToolButtonState s;
    RecordingHost host(s);
    s.MouseDown(host, 1, 5, 25);
    s.MouseUp(host, 1);
    // Not latched yet, so the release latches before it raises ChangeVal and Click, and
    // FocusParent comes last.
    EXPECT_THAT(host.calls,
                ElementsAre("Redraw", "LatchValue", "ChangeVal", "Click", "FocusParent", "Redraw"));
    host.calls.clear();
    s.MouseDown(host, 1, 5, 25);
    s.MouseUp(host, 1);
    // Now value() is true, so the release skips both the latch and ChangeVal.
    EXPECT_THAT(host.calls, ElementsAre("Redraw", "Click", "FocusParent", "Redraw"));
}

TEST(ToolButtonState, RightAndMiddleButtonsNeverClick) {
    ToolButtonState s;
    RecordingHost host(s);
    // MouseDown ignores every button but the left one. Only the right release raises RightPress,
    // and each release ends in a Redraw whatever the button.
    s.MouseDown(host, 2, 5, 25);
    s.MouseUp(host, 2);
    s.MouseDown(host, 4, 5, 25);
    s.MouseUp(host, 4);
    EXPECT_THAT(host.calls, ElementsAre("RightPress", "Redraw", "Redraw"));
}

TEST(ToolButtonState, DraggingOutWhilePressedCancelsTheClick) {
    ToolButtonState s;
    RecordingHost host(s);
    s.MouseMove(host, true, 5, false, 25);
    s.MouseDown(host, 1, 5, 25);
    // Leaving while pressed returns the state to idle and logs Release, so the later left release
    // finds nothing pressed and only redraws.
    s.MouseMove(host, false, 40, true, 25);
    EXPECT_EQ(s.CurButPres(), kButIdle);
    host.calls.clear();
    s.MouseUp(host, 1);
    EXPECT_THAT(host.calls, ElementsAre("Redraw"));
    // Entering with the left button held shows the main part pressed.
    s.MouseMove(host, true, 5, true, 25);
    EXPECT_EQ(s.CurButPres(), kButPressed);
}

// Buttons on a shown form; pictures come from a two-picture list (red, then green).
class ToolButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Two 16 x 16 pictures side by side: columns 0 to 15 are red and 16 to 31 green, which the
        // tests read back as pictures 1 and 2.
        QImage strip(32, 16, QImage::Format_RGB32);
        strip.fill(QColor(Qt::red));
        for (int y = 0; y < 16; ++y)
            for (int x = 16; x < 32; ++x) strip.setPixel(x, y, 0xFF00FF00);
        strip.setPixel(0, 0, 0xFFFF00FF);  // transparent corner
        images.AddFromImage(strip);
        form.resize(300, 200);
        form.show();
    }
    template <typename T>
    T* Add(QRect geometry, int ind, bool dropDown = false) {
        // The form owns each button and deletes it with itself.
        auto* b = new T(&form);
        b->SetImageList(&images);
        b->SetInd(ind);
        b->SetDropDown(dropDown);
        b->setGeometry(geometry);
        b->show();
        return b;
    }

    cVBALImageList images;
    QWidget form;
    // Expected colours come from BackColor and from a default SystemColors, the value the button's
    // own m_colors starts with.
    const QRgb kBack = TBut::BackColor().rgb();
    const QRgb kShadow = SystemColors().buttonShadow.rgb();
    const QRgb kHighlight = SystemColors().buttonHighlight.rgb();
    const QRgb kFace = SystemColors().buttonFace.rgb();
    const QRgb kBlack = 0xFF000000;
};

TEST_F(ToolButtonTest, FramesFollowTheMouseState) {
    TBut* b = Add<TBut>({0, 0, 25, 25}, 1);
    auto px = [b](int x, int y) { return b->Canvas().pixel(x, y); };
    // Idle: no frame; the picture centred at (4, 4) with its transparent corner.
    EXPECT_EQ(px(0, 0), kBack);
    EXPECT_EQ(px(4, 4), kBack);
    // (25 - 16) / 2 = 4 puts the picture's top-left at (4, 4), so one pixel to the right of the
    // transparent corner is red.
    EXPECT_EQ(px(5, 4), 0xFFFF0000);
    Move(*b, {5, 5});
    EXPECT_EQ(px(0, 0), kHighlight);
    EXPECT_EQ(px(23, 0), kHighlight);
    EXPECT_EQ(px(24, 0), kShadow);  // the right line starts at the top
    EXPECT_EQ(px(0, 24), kShadow);  // the bottom line starts at the left
    EXPECT_EQ(px(24, 24), kShadow);
    EXPECT_EQ(px(4, 4), kBack);  // over, not pressed: no shift
    // Pressing makes PictureOffset 1, so the picture starts at (5, 5). The frame sinks: shadow at
    // the top-left, highlight at the bottom-right.
    Press(*b, {5, 5});
    EXPECT_EQ(px(0, 0), kShadow);
    EXPECT_EQ(px(24, 24), kHighlight);
    EXPECT_EQ(px(5, 5), kBack);  // picture moved one pixel: its transparent corner is here
    EXPECT_EQ(px(4, 4), kBack);
    EXPECT_EQ(px(6, 5), 0xFFFF0000);
}

TEST_F(ToolButtonTest, ArrowIsRowsOfFiveThreeAndOne) {
    TBut* b = Add<TBut>({0, 0, 37, 25}, 1, true);
    // Main part 27 wide; cy = round(12.5) = 12 (halves to even); x0 = 29.
    const QImage& c = b->Canvas();
    auto blackRun = [&c, this](int y) {
        std::vector<int> xs;
        for (int x = 27; x < 37; ++x)
            if (c.pixel(x, y) == kBlack) xs.push_back(x);
        return xs;
    };
    // HorizontalLine stops before its end argument, so x0 to x0 + 5 fills pixels 29 to 33.
    EXPECT_THAT(blackRun(11), ElementsAre());
    EXPECT_THAT(blackRun(12), ElementsAre(29, 30, 31, 32, 33));
    EXPECT_THAT(blackRun(13), ElementsAre(30, 31, 32));
    EXPECT_THAT(blackRun(14), ElementsAre(31));
    EXPECT_THAT(blackRun(15), ElementsAre());
    // Hovered: both parts framed raised; pressing the arrow sinks only the arrow part.
    Move(*b, {5, 5});
    // (26, 24) is the bottom-right of the main part's frame and (27, 0) the top-left of the arrow
    // part's frame, which shows the two parts are framed separately.
    EXPECT_EQ(c.pixel(26, 24), kShadow);
    EXPECT_EQ(c.pixel(27, 0), kHighlight);
    QSignalSpy drop(b, &TBut::DropDownClick);
    QSignalSpy click(b, &TBut::Click);
    // The value is already false, so SetValue returns at once.
    b->SetValue(false);
    // x = 25 is past 27 - 3 = 24, so the press counts as on the arrow, and the signal carries
    // picture number 1.
    Press(*b, {25, 5});
    ASSERT_EQ(drop.count(), 1);
    EXPECT_EQ(drop.at(0).at(0).toInt(), 1);
    // The arrow press left the state idle, so the release raises no Click and latches nothing.
    Release(*b, {25, 5});
    EXPECT_EQ(click.count(), 0);
    EXPECT_FALSE(b->value());
}

TEST_F(ToolButtonTest, LatchedShowsSunkenFrameAndCheckerOnlyUnderTheMouse) {
    // Picture 0 draws nothing, which leaves only the frame and the fill to check.
    TBut* b = Add<TBut>({0, 0, 25, 25}, 0);
    b->SetValue(true);
    const QImage& c = b->Canvas();
    EXPECT_EQ(c.pixel(0, 0), kShadow);
    EXPECT_EQ(c.pixel(24, 24), kHighlight);
    // Not under the mouse, so there is no checker and the inside keeps the background.
    EXPECT_EQ(c.pixel(2, 1), kBack);
    Move(*b, {5, 5});
    EXPECT_EQ(c.pixel(2, 1), kHighlight);  // x + y odd
    EXPECT_EQ(c.pixel(2, 2), kFace);       // x + y even
    EXPECT_EQ(c.pixel(23, 22), kHighlight);
    // The frame is drawn after the checker, so its corner stays shadow.
    EXPECT_EQ(c.pixel(0, 0), kShadow);
}

TEST_F(ToolButtonTest, ClickLatchesAndReleasesTheOtherToolPanelButtons) {
    UniBut* pencil = Add<UniBut>({0, 30, 25, 25}, 2);
    UniBut* eraser = Add<UniBut>({0, 60, 25, 25}, 3);
    TBut* undo = Add<TBut>({40, 0, 25, 25}, 22);
    QSignalSpy changed(eraser, &TBut::ChangeVal);
    QSignalSpy clicked(eraser, &TBut::Click);
    pencil->SetValue(true);
    Move(*eraser, {5, 5});
    Press(*eraser, {5, 5});
    // The release latches the eraser through SetValue. That sets every other UniBut with a
    // different picture number to false, here the pencil.
    Release(*eraser, {5, 5});
    EXPECT_TRUE(eraser->value());
    EXPECT_FALSE(pencil->value());
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 3);
    // A toolbar button that latches releases the tool panel too.
    undo->SetValue(true);
    EXPECT_FALSE(eraser->value());
}

TEST_F(ToolButtonTest, IndZeroKeepsTheOldPictureUntilTheNextRedraw) {
    TBut* b = Add<TBut>({0, 0, 25, 25}, 2);
    EXPECT_EQ(b->Canvas().pixel(10, 10), 0xFF00FF00);
    // SetInd(0) stores the number without a redraw, so the canvas still shows picture 2.
    b->SetInd(0);
    EXPECT_EQ(b->Canvas().pixel(10, 10), 0xFF00FF00);
    // Any call that redraws, here SetDropDown, now draws no picture at all.
    b->SetDropDown(false);
    EXPECT_EQ(b->Canvas().pixel(10, 10), kBack);
    // A number past the list draws nothing.
    b->SetInd(9);
    EXPECT_EQ(b->Canvas().pixel(10, 10), kBack);
}

}  // namespace
}  // namespace glora
