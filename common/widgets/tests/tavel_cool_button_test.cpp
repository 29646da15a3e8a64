/*
 * Tests TavelCoolButton and its Palette variant. A button is flat when idle, raised on hover and
 * sunken on press; each look is checked through single edge pixels against the system colours.
 * While pressed, the picture shifts by one pixel. The tests also cover the hover picture, the
 * mouse and click signals, drawing when disabled, keyboard clicks and the property-bag round trip.
 * CoolButtonTest puts a 60 x 30 button on a shown form with a red face and reads pixels from
 * Render(). The Palette variant stays sunken until its container calls SetPressed(false).
 */
#include "common/widgets/tavel_cool_button.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "testing/widgets/widget_events.h"

namespace glora {
namespace {

using namespace glora::test;

// This is opaque red as a QRgb. It matches the face colour 0x0000FF, which Make sets in the
// red-low-byte order.
constexpr QRgb kRed = 0xFFFF0000;

// The 16 x 16 size is what the expected picture positions below are computed from.
QPixmap Solid(QColor c) {
    QPixmap p(16, 16);
    p.fill(c);
    return p;
}

// Scans every pixel, so a single pixel of the colour is enough to pass.
bool HasPixel(const QImage& image, QRgb color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color) return true;
    return false;
}

// A 60 x 30 button on a shown form, on a red background so every edge pixel shows.
class CoolButtonTest : public ::testing::Test {
  protected:
    void SetUp() override { Make(CoolButtonVariant::Standard); }
    // Geometry is set after show, so Render works at exactly 60 x 30.
    void Make(CoolButtonVariant variant) {
        button = new TavelCoolButton(&form, variant);
        button->SetButtonBackColor(0x0000FF);
        button->SetCaptionTitle(QString());
        form.resize(200, 100);
        form.show();
        button->setGeometry(10, 10, 60, 30);
    }
    // Each call renders the button afresh, so a check sees the current state.
    QRgb At(int x, int y) const { return button->Render().pixel(x, y); }
    bool FlatAt(int x, int y) const { return At(x, y) == kRed; }

    void ExpectRaised() {
        const SystemColors c;
        EXPECT_EQ(At(0, 0), c.light.rgb());
        EXPECT_EQ(At(1, 1), c.buttonHighlight.rgb());
        // On the raised look the top-right corner takes the dark side's colour, not the light one.
        EXPECT_EQ(At(59, 0), c.darkShadow.rgb());  // top-right corner takes the dark side
        EXPECT_EQ(At(59, 29), c.darkShadow.rgb());
        EXPECT_EQ(At(58, 28), c.buttonShadow.rgb());
        EXPECT_EQ(At(2, 2), kRed);
    }
    void ExpectSunken() {
        const SystemColors c;
        EXPECT_EQ(At(0, 0), c.buttonShadow.rgb());
        EXPECT_EQ(At(1, 1), c.darkShadow.rgb());
        EXPECT_EQ(At(0, 29), c.buttonHighlight.rgb());
        EXPECT_EQ(At(59, 29), c.buttonHighlight.rgb());
        EXPECT_EQ(At(58, 28), c.light.rgb());
    }
    void ExpectFlat() {
        // A flat button has no edge, so even the corner pixels are the face colour.
        EXPECT_TRUE(FlatAt(0, 0));
        EXPECT_TRUE(FlatAt(1, 1));
        EXPECT_TRUE(FlatAt(59, 29));
    }

    QWidget form;
    TavelCoolButton* button = nullptr;
};

TEST(CoolButtonNew, ShowsItsDefaultCaptionAndProperties) {
    TavelCoolButton b;
    EXPECT_EQ(b.CaptionTitle(), "TavelButton");
    EXPECT_TRUE(b.UseBorders());
    EXPECT_EQ(b.ButtonTextColor(), 0);
    EXPECT_EQ(b.ButtonBackColor(), kSysButtonFace);
    EXPECT_EQ(b.size(), QSize(272, 98));
}

TEST_F(CoolButtonTest, IdleIsFlatHoverRaisedPressSunkenAndReleaseClicks) {
    QSignalSpy clicked(button, &TavelCoolButton::CLICKED);
    QSignalSpy moved(button, &TavelCoolButton::MouseMove);
    ExpectFlat();
    Move(*button, {5, 5});
    Move(*button, {6, 6});
    // Two moves give one MouseMove signal; only one of them is reported.
    EXPECT_EQ(moved.count(), 1);
    ExpectRaised();
    Press(*button, {6, 6});
    ExpectSunken();
    Release(*button, {6, 6});
    EXPECT_EQ(clicked.count(), 1);
    ExpectRaised();
    Leave(*button);
    ExpectFlat();
}

TEST_F(CoolButtonTest, PressedFaceShiftsPictureAndCaptionByOnePixel) {
    button->SetButtonIcon(Solid(Qt::green));
    // Right edge less the picture less 100 twips; middle plus 10 twips.
    EXPECT_EQ(button->PicturePosition(), QPoint(37, 8));
    EXPECT_EQ(button->CaptionPosition().x(), 16 + 5);
    Move(*button, {5, 5});
    Press(*button, {5, 5});
    EXPECT_EQ(button->PicturePosition(), QPoint(38, 9));
    EXPECT_EQ(At(38, 9), QColor(Qt::green).rgb());
    // Once the picture has moved, its old top-left pixel shows the bare face.
    EXPECT_TRUE(FlatAt(37, 8));
    Release(*button, {5, 5});
    EXPECT_EQ(button->PicturePosition(), QPoint(37, 8));
}

TEST_F(CoolButtonTest, WithoutBordersNoEdgeButStillShifted) {
    button->SetUseBorders(false);
    button->SetButtonIcon(Solid(Qt::green));
    Move(*button, {5, 5});
    ExpectFlat();
    Press(*button, {5, 5});
    ExpectFlat();
    EXPECT_EQ(button->PicturePosition(), QPoint(38, 9));
}

TEST_F(CoolButtonTest, HoverPictureShownWhileOverAndRestoredOnLeave) {
    button->SetButtonIcon(Solid(Qt::green));
    Move(*button, {5, 5});
    // Without a hover picture, (40, 10), which lies inside the 16-pixel picture, keeps the normal
    // picture.
    EXPECT_EQ(At(40, 10), QColor(Qt::green).rgb());  // no hover picture: keeps its own
    Leave(*button);
    button->SetButtonIcon_MouseMove(Solid(Qt::blue));
    Move(*button, {5, 5});
    EXPECT_EQ(At(40, 10), QColor(Qt::blue).rgb());
    QSignalSpy left(button, &TavelCoolButton::OnMouseLeave);
    Leave(*button);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(At(40, 10), QColor(Qt::green).rgb());
}

TEST_F(CoolButtonTest, PressMoveOutReleaseOutsideRaisesNeitherClickNorMouseUp) {
    QSignalSpy clicked(button, &TavelCoolButton::CLICKED);
    QSignalSpy up(button, &TavelCoolButton::MouseUp);
    QSignalSpy left(button, &TavelCoolButton::OnMouseLeave);
    Move(*button, {5, 5});
    Press(*button, {5, 5});
    // Dragging out with the left button held emits OnMouseLeave and drops the sunken look.
    Move(*button, {100, 5}, Qt::LeftButton);
    EXPECT_EQ(left.count(), 1);
    ExpectFlat();
    Release(*button, {100, 5});
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(up.count(), 0);
    // Coming back without the button held hovers normally.
    Move(*button, {5, 5});
    ExpectRaised();
}

TEST_F(CoolButtonTest, RightClickRaisesDownAndUpOnly) {
    QSignalSpy clicked(button, &TavelCoolButton::CLICKED);
    QSignalSpy down(button, &TavelCoolButton::MouseDown);
    QSignalSpy up(button, &TavelCoolButton::MouseUp);
    Move(*button, {5, 5});
    Press(*button, {5, 5}, Qt::RightButton);
    // A right press keeps the raised look; it does not sink.
    ExpectRaised();
    Release(*button, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(down.count(), 1);
    // The first argument of MouseDown names the mouse button, here kCoolRight.
    EXPECT_EQ(down.at(0).at(0).toInt(), kCoolRight);
    EXPECT_EQ(up.count(), 1);
}

TEST_F(CoolButtonTest, DisabledDrawsGreyCaptionAndIgnoresInput) {
    QFont f = button->font();
    // Bold, 16-pixel text without antialiasing draws exact black pixels in the default text colour
    // 0, so the colour checks below can find them.
    f.setPixelSize(16);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    button->SetFONT(f);
    button->SetCaptionTitle(QStringLiteral("Go"));
    EXPECT_TRUE(HasPixel(button->Render(), 0xFF000000));
    QSignalSpy clicked(button, &TavelCoolButton::CLICKED);
    QSignalSpy down(button, &TavelCoolButton::MouseDown);
    button->SetEnabled(false);
    // When disabled, the caption is drawn in grayText instead of black.
    EXPECT_FALSE(HasPixel(button->Render(), 0xFF000000));
    EXPECT_TRUE(HasPixel(button->Render(), SystemColors().grayText.rgb()));
    Move(*button, {5, 5});
    Press(*button, {5, 5});
    Release(*button, {5, 5});
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(down.count(), 0);
    // Moving over a disabled button does not set hover.
    EXPECT_FALSE(button->State().Hover());
}

TEST_F(CoolButtonTest, SpaceAndEnterClickAFocusedButton) {
    QSignalSpy clicked(button, &TavelCoolButton::CLICKED);
    button->setFocus();
    QTest::keyPress(button, Qt::Key_Space);
    // Space sinks the button while held. Its release clicks, and the button returns to flat
    // because the mouse is not over it.
    ExpectSunken();
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    ExpectFlat();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(CoolButtonTest, PropertyBagRoundTripsAndFallsBackToDefaults) {
    button->SetCaptionTitle(QStringLiteral("Fold"));
    button->SetUseBorders(false);
    button->SetButtonTextColor(0x0000FF);
    TavelCoolButton copy(&form);
    copy.ReadProperties(button->WriteProperties());
    EXPECT_EQ(copy.CaptionTitle(), "Fold");
    EXPECT_FALSE(copy.UseBorders());
    EXPECT_EQ(copy.ButtonTextColor(), 0x0000FF);
    // The face colour 0x0000FF set in Make also survives the round trip.
    EXPECT_EQ(copy.ButtonBackColor(), 0x0000FF);
    // An empty bag restores every checked property to its default.
    copy.ReadProperties({});
    EXPECT_EQ(copy.CaptionTitle(), "TavelButton");
    EXPECT_TRUE(copy.UseBorders());
    EXPECT_EQ(copy.ButtonBackColor(), kSysButtonFace);
}

class SwatchTest : public CoolButtonTest {
  protected:
    void SetUp() override { Make(CoolButtonVariant::Palette); }
};

TEST_F(SwatchTest, AnyPressLatchesSunkenUntilTheContainerReleasesIt) {
    QSignalSpy down(button, &TavelCoolButton::MouseDown);
    QSignalSpy clicked(button, &TavelCoolButton::CLICKED);
    Move(*button, {5, 5});
    Press(*button, {5, 5}, Qt::RightButton);
    Release(*button, {5, 5}, Qt::RightButton);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    // Any press latches Pressed, even a right press that raises no click.
    EXPECT_TRUE(button->Pressed());
    Leave(*button);
    ExpectSunken();
    Move(*button, {5, 5});
    ExpectSunken();
    // Changing the face colour redraws the button, and it still looks sunken.
    button->SetButtonBackColor(0x00FF00);  // a redraw keeps the latched look
    ExpectSunken();
    button->SetPressed(false);
    button->Clear();
    // After the latch is released and Clear runs, the corners show the new green face with no
    // edge; 0xFF00FF00 reads the same in either byte order.
    EXPECT_EQ(At(0, 0), 0xFF00FF00);
    EXPECT_EQ(At(59, 29), 0xFF00FF00);
}

TEST_F(SwatchTest, SystemColourBackgroundShowsItsStandIn) {
    button->SetButtonBackColor(kSysButtonFace);
    // A system colour value is drawn as the current system button-face colour.
    EXPECT_EQ(At(10, 10), SystemColors().buttonFace.rgb());
}

}  // namespace
}  // namespace glora
