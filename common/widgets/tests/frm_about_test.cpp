/*
 * Tests the about box and the suite icons. A click on the box or on its version label closes the
 * box without opening the web page. A click on its link calls the supplied callback once and
 * leaves the box open. The link text comes from the given language and fits inside the box.
 * AboutRun drives the modal box by queuing its clicks on a zero-delay timer, which can fire only
 * once ShowModal's event loop is running.
 */
#include "common/widgets/frm_about.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/widgets/suite_icons.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

// Clicks `target` once the modal box shows, then answers how the box ended.
struct AboutRun {
    int webPageOpened = 0;
    bool closed = false;
    bool stillOpenAfterLink = false;

    void Run(const std::function<QWidget*(FrmAbout&)>& target, bool clickLinkFirst = false) {
        QWidget owner;
        owner.resize(600, 400);
        owner.show();
        // The first constructor argument is what the link triggers; counting its calls tells a
        // link click apart from a closing click.
        FrmAbout box([this] { ++webPageOpened; }, &owner);
        // The lambda captures locals by reference; that holds because the timer fires inside
        // ShowModal, while this frame is still alive.
        QTimer::singleShot(0, &box, [&] {
            if (clickLinkFirst) {
                QTest::mouseClick(box.Label1(), Qt::LeftButton);
                stillOpenAfterLink = box.isVisible();
            }
            // The point (5, 5) clicks near the target's top-left corner rather than at its centre.
            QTest::mouseClick(target(box), Qt::LeftButton, {}, QPoint(5, 5));
            closed = !box.isVisible();
            if (!closed) box.reject();  // never leave the test waiting
        });
        box.ShowModal();
    }
};

TEST(FrmAbout, ClosesOnAClickOnTheBoxOrTheVersion) {
    for (bool onVersion : {false, true}) {
        AboutRun run;
        run.Run([&](FrmAbout& box) -> QWidget* {
            return onVersion ? static_cast<QWidget*>(box.lblVer()) : &box;
        });
        EXPECT_TRUE(run.closed) << (onVersion ? "version" : "box");
        EXPECT_EQ(run.webPageOpened, 0);
    }
}

TEST(FrmAbout, TheLinkOpensTheWebPageAndKeepsTheBoxOpen) {
    AboutRun run;
    run.Run([](FrmAbout& box) -> QWidget* { return &box; }, true);
    EXPECT_EQ(run.webPageOpened, 1);
    EXPECT_TRUE(run.stillOpenAfterLink);
    EXPECT_TRUE(run.closed);
}

TEST(FrmAbout, ItsLinkSpeaksTheProgramsLanguage) {
    test::TestLanguage russian(std::to_string(kTextAboutWebLink) + "=Glyphoramont в интернете\n");
    FrmAbout box([] {}, nullptr, FrmAbout::kEditorSize, &russian.State());
    EXPECT_EQ(box.Label1()->text(), "Glyphoramont в интернете");
    // The Russian text is longer than the English one, so this checks that the label still ends
    // inside the box.
    EXPECT_LE(box.Label1()->geometry().right(), box.width());
    FrmAbout english([] {}, nullptr);
    EXPECT_EQ(english.Label1()->text(), "Glyphoramont on WWW");
}

TEST(SuiteIcon, EveryProgramHasItsIconBuiltIn) {
    for (const char* program : {"pixwright", "glyphtrawl", "tierpack", "reelpack"}) {
        const QIcon icon = SuiteIcon(program);
        EXPECT_FALSE(icon.pixmap(48, 48).isNull()) << program;
    }
}

}  // namespace
}  // namespace glora
