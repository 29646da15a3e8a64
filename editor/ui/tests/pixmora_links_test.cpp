// The editor's menus reach the suite's links: builders, help, web page, mail and about box.
#include "editor/ui/pixmora_links.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/settings.h"
#include "common/suite_links.h"
#include "common/widgets/frm_about.h"
#include "editor/model/editor.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/pixmora_menus.h"
#include "testing/recording_launcher.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

using ::testing::ElementsAre;

// Wires a window's menus to SuiteLinks rooted in the language folder, with a recording launcher
// and a callback that collects failures.
class PixmoraLinksTest : public ::testing::Test {
  protected:
    PixmoraLinksTest()
        : m_language("47=&File\n"),
          m_window(std::make_unique<FrmPixmora>(m_editor, m_language.State(), m_messages,
                                                m_language.Folder())) {
        // The folder gets help pages and an executable tierpack stub. No reelpack file is created,
        // so its menu command must report a failure.
        const auto& dir = m_language.Folder();
        std::filesystem::create_directories(dir / "help" / "test");
        std::ofstream(dir / "help" / "test" / "pixwright.html") << "<html></html>";
        std::ofstream(dir / "help" / "test" / "index.html") << "<html></html>";
        std::ofstream(dir / "tierpack") << "#!/bin/sh\n";
        std::filesystem::permissions(dir / "tierpack", std::filesystem::perms::owner_all);
        m_links = std::make_unique<SuiteLinks>(
            "pixwright", LinkPlaces{dir, {dir / "help"}, ""}, m_settings, m_launcher,
            [this](const LinkFailure& f) { m_failures.push_back(f); });
        // The links are connected before Load and show.
        ConnectSuiteLinks(*m_window, *m_links, m_language.State());
        m_window->Load();
        m_window->show();
    }
    void Trigger(MenuItem item) { m_window->Menus().Item(item)->trigger(); }

    test::TestLanguage m_language;
    test::ScriptedMessages m_messages;
    Editor m_editor;
    // m_settings reads m_language.Folder() while it is constructed, which works because m_language
    // is declared earlier.
    Settings m_settings{m_language.Folder() / "glora.ini"};
    // kShort records calls such as "start tierpack" or "file test/pixwright.html", as the
    // expectations below show.
    test::RecordingLauncher m_launcher{test::RecordingLauncher::Names::kShort};
    std::vector<LinkFailure> m_failures;
    std::unique_ptr<FrmPixmora> m_window;
    // Declared after m_window, so the links are destroyed before the window.
    std::unique_ptr<SuiteLinks> m_links;
};

TEST_F(PixmoraLinksTest, MenusStartTheBuildersAndOpenTheHelp) {
    Trigger(MenuItem::kMnuCreateResource);
    Trigger(MenuItem::kMnuAni);
    Trigger(MenuItem::kMnuHelpItem);
    Trigger(MenuItem::kMnuWww);
    // Four commands produce three launcher calls. The missing reelpack becomes a LinkFailure
    // instead of a call.
    EXPECT_THAT(m_launcher.calls,
                ElementsAre("start tierpack", "file test/pixwright.html", "file test/index.html"));
    // Reelpack is nowhere: said, not silently dropped.
    EXPECT_THAT(m_failures, ElementsAre(LinkFailure{kTextProgramMissing, "reelpack"}));
    EXPECT_EQ(m_window->Menus().Item(MenuItem::kMnuHelpItem)->shortcut(), QKeySequence("F1"));
}

TEST_F(PixmoraLinksTest, MailIsEnabledOnlyWithAnAddress) {
    QAction* mail = m_window->Menus().Item(MenuItem::kMnuEmail);
    EXPECT_FALSE(mail->isEnabled());
    ASSERT_TRUE(m_settings.Write(SuiteLinks::kMailKey, "authors@example.org"));
    // Emitting aboutToShow on each menu that holds the action makes it check the newly written
    // mail setting and enable itself.
    for (QObject* owner : mail->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(owner)) emit menu->aboutToShow();
    ASSERT_TRUE(mail->isEnabled());
    mail->trigger();
    EXPECT_THAT(m_launcher.calls, ElementsAre("url mailto:authors@example.org"));
}

TEST_F(PixmoraLinksTest, AboutShowsTheAboutBoxOverTheWindow) {
    bool aboutShown = false;
    QWidget* owner = nullptr;
    // The zero-delay timer fires inside the about box's modal loop. It records the modal widget
    // and its parent, then closes the box so Trigger returns.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        aboutShown = qobject_cast<FrmAbout*>(shown) != nullptr;
        if (shown) {
            owner = shown->parentWidget();
            shown->close();
        }
    });
    Trigger(MenuItem::kMnuAbout);
    EXPECT_TRUE(aboutShown);
    EXPECT_EQ(owner, m_window.get());
}

}  // namespace
}  // namespace glora
