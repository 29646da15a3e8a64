/*
 * Unit tests that feed events to `CoolButtonState` alone and check the exact `CoolAction` lists it
 * returns. Each test builds its own state, so hover, down and latch flags carry only within one
 * test. The order of actions in each list is asserted, because the button carries them out in that
 * order.
 */
#include "common/widgets/cool_button_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace glora {
namespace {

using A = CoolAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CoolButtonState, HoverRaisesOnePerEntryAndSwapsPictureOnlyWhenThereIsOne) {
    CoolButtonState plain;
    EXPECT_THAT(plain.MouseMove(true, false),
                ElementsAre(A::DrawUp, A::StartLeaveWatch, A::RaiseMouseMove));
    // A second move inside while already hovering raises nothing; only entering the button raises
    // `MouseMove`.
    EXPECT_THAT(plain.MouseMove(true, false), IsEmpty());
    // A tick while still inside keeps the hover.
    EXPECT_THAT(plain.LeaveWatchTick(true), IsEmpty());
    EXPECT_THAT(plain.LeaveWatchTick(false),
                ElementsAre(A::RestorePicture, A::RaiseMouseLeave, A::Redraw, A::StopLeaveWatch));
    EXPECT_FALSE(plain.Hover());

    CoolButtonState pictured;
    EXPECT_THAT(pictured.MouseMove(true, true),
                ElementsAre(A::ShowHoverPicture, A::Redraw, A::DrawUp, A::StartLeaveWatch,
                            A::RaiseMouseMove));
    // Moving outside does nothing by itself; the leave watch notices.
    CoolButtonState outside;
    // A fresh state that sees a move outside has no hover to end.
    EXPECT_THAT(outside.MouseMove(false, true), IsEmpty());
}

TEST(CoolButtonState, LeftClickInsidePressesThenClicks) {
    CoolButtonState s;
    s.MouseMove(true, false);
    EXPECT_THAT(s.MouseDown(kCoolLeft), ElementsAre(A::RecordPicturePosition, A::PressedFace,
                                                    A::DrawDown, A::RaiseMouseDown));
    EXPECT_TRUE(s.Down());
    // The release inside after a hovered left press is the only mouse path in these tests that
    // raises `RaiseClicked`.
    EXPECT_THAT(s.MouseUp(kCoolLeft, true),
                ElementsAre(A::Redraw, A::DrawUp, A::RaiseClicked, A::RaiseMouseUp));
    EXPECT_FALSE(s.Down());
}

TEST(CoolButtonState, ReleaseOutsideOrWithoutHoverRaisesNothing) {
    CoolButtonState s;
    s.MouseMove(true, false);
    s.MouseDown(kCoolLeft);
    // The leave tick ends the hover, so the release outside finds nothing to click.
    s.LeaveWatchTick(false);
    EXPECT_THAT(s.MouseUp(kCoolLeft, false), IsEmpty());
    EXPECT_FALSE(s.Down());
    // A press that arrives without a move first (no hover flag) does not click either.
    CoolButtonState unhovered;
    // Without a prior `MouseMove` the hover flag is unset, so this press and release give no
    // click.
    unhovered.MouseDown(kCoolLeft);
    EXPECT_THAT(unhovered.MouseUp(kCoolLeft, true), IsEmpty());
}

TEST(CoolButtonState, ReenteringWhileDownShowsThePressedFaceAgain) {
    CoolButtonState s;
    s.MouseMove(true, false);
    s.MouseDown(kCoolLeft);
    s.LeaveWatchTick(false);
    // `RecordPicturePosition` is absent here, so the pressed face reuses the position saved when
    // the press began.
    EXPECT_THAT(s.MouseMove(true, false),
                ElementsAre(A::PressedFace, A::DrawDown, A::StartLeaveWatch, A::RaiseMouseMove));
}

TEST(CoolButtonState, RightClickRaisesDownAndUpButNoClickNorSunkenEdge) {
    CoolButtonState s;
    s.MouseMove(true, false);
    // A right press on a standard button only raises the signal; the face and edge stay as they
    // are.
    EXPECT_THAT(s.MouseDown(kCoolRight), ElementsAre(A::RaiseMouseDown));
    EXPECT_THAT(s.MouseUp(kCoolRight, true), ElementsAre(A::RaiseMouseUp));
}

TEST(CoolButtonState, PaletteSwatchLatchesOnEveryButtonUntilReleased) {
    CoolButtonState s(CoolButtonVariant::Palette);
    EXPECT_TRUE(s.RedrawClears());
    // The palette swatch sinks on any button, here the right one.
    EXPECT_THAT(s.MouseDown(kCoolRight), ElementsAre(A::RecordPicturePosition, A::PressedFace,
                                                     A::DrawDown, A::RaiseMouseDown));
    EXPECT_TRUE(s.Pressed());
    // Once latched, redraws stop clearing the sunken drawing.
    EXPECT_FALSE(s.RedrawClears());
    // The release does nothing, which leaves the swatch latched.
    EXPECT_THAT(s.MouseUp(kCoolRight, true), IsEmpty());
    // Passing over a latched swatch keeps its sunken edge.
    EXPECT_THAT(s.MouseMove(true, false), ElementsAre(A::StartLeaveWatch, A::RaiseMouseMove));
    // The container unlatches the swatch; after the leave tick, the next entry draws the raised
    // edge again.
    s.SetPressed(false);
    s.LeaveWatchTick(false);
    EXPECT_THAT(s.MouseMove(true, false),
                ElementsAre(A::DrawUp, A::StartLeaveWatch, A::RaiseMouseMove));
}

TEST(CoolButtonState, SpaceKeyPressesAndClicksOnRelease) {
    CoolButtonState s;
    // The key path has no hover requirement and raises no mouse signals.
    EXPECT_THAT(s.KeyPress(), ElementsAre(A::RecordPicturePosition, A::PressedFace, A::DrawDown));
    EXPECT_THAT(s.KeyPress(), IsEmpty());  // auto-repeat of a held key
    // The click comes on release; a second release with no press before it gives nothing.
    EXPECT_THAT(s.KeyRelease(), ElementsAre(A::Redraw, A::RaiseClicked));
    EXPECT_THAT(s.KeyRelease(), IsEmpty());
}

}  // namespace
}  // namespace glora
