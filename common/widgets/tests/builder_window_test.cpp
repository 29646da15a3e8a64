#include "common/widgets/builder_window.h"

#include <string>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "common/widgets/command_panel.h"
#include "common/widgets/link_label.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

// A builder with no controls of its own over a model of two flags; it records what the shell
// asks of it.
class RecordingBuilder final : public BuilderWindow {
  public:
    explicit RecordingBuilder(const LanguageState& language)
        : BuilderWindow(language, {1, 2, 3, 4, 5, 6, 7}, 120, nullptr) {
        ApplyTexts();
        Refresh();
    }

    std::vector<std::string> calls;
    bool hasItems = false;
    bool unsaved = false;
    bool mayClose = true;
    int ownLeft = -1;

  protected:
    void OnAdd() override {
        calls.push_back("add");
        hasItems = unsaved = true;
    }
    void OnDelete() override {
        calls.push_back("delete");
        hasItems = false;
    }
    void OnSave() override {
        calls.push_back("save");
        unsaved = false;
    }
    bool MayClose() override {
        calls.push_back("may close");
        return mayClose;
    }
    bool SaveEnabled() const override { return unsaved; }
    bool DeleteEnabled() const override { return hasItems; }
    void ApplyOwnTexts() override {}
    void PlaceOwnControls(int left) override {
        ownLeft = left;
        setFixedSize(left + 100, 200);
    }
    void RefreshOwnControls() override {}
};

class BuilderWindowTest : public ::testing::Test {
  protected:
    test::TestLanguage m_language{
        "1=Builder\n2=Actions\n3=Add...\n4=Delete\n5=Save...\n6=Help\n"
        "7=Exit\n"};
    RecordingBuilder m_window{m_language.State()};
};

// Each command runs through the builder, and Save and Delete then follow the model's state.
TEST_F(BuilderWindowTest, CommandsRunThroughTheBuilderAndSaveAndDeleteFollowTheModel) {
    EXPECT_EQ(m_window.windowTitle(), "Builder");
    EXPECT_EQ(m_window.SaveLabel()->text(), "Save...");
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
    EXPECT_FALSE(m_window.DeleteLabel()->isEnabled());
    int helped = 0;
    m_window.SetHelpHandler([&] { ++helped; });

    struct Step {
        LinkLabel* label;
        const char* call;  // nullptr: the builder is not asked
        bool saveEnabled;
        bool deleteEnabled;
    };
    const Step steps[] = {{m_window.AddLabel(), "add", true, true},
                          {m_window.SaveLabel(), "save", false, true},
                          {m_window.HelpLabel(), nullptr, false, true},
                          {m_window.DeleteLabel(), "delete", false, false}};
    for (const Step& s : steps) {
        const std::string name = s.label->text().toStdString();
        m_window.calls.clear();
        QTest::mouseClick(s.label, Qt::LeftButton);
        EXPECT_EQ(m_window.calls,
                  s.call ? std::vector<std::string>{s.call} : std::vector<std::string>{})
            << name;
        EXPECT_EQ(m_window.SaveLabel()->isEnabled(), s.saveEnabled) << name;
        EXPECT_EQ(m_window.DeleteLabel()->isEnabled(), s.deleteEnabled) << name;
    }
    EXPECT_EQ(helped, 1);
}

// Exit and the window's own close button both ask the builder; a refusal keeps the window, and
// what the question changed (a save on Yes) shows at once.
TEST_F(BuilderWindowTest, ClosingIsTheBuildersToRefuse) {
    m_window.show();
    m_window.unsaved = true;
    m_window.mayClose = false;
    QTest::mouseClick(m_window.ExitLabel(), Qt::LeftButton);
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_TRUE(m_window.SaveLabel()->isEnabled());
    EXPECT_FALSE(m_window.close());
    EXPECT_EQ(m_window.calls, (std::vector<std::string>{"may close", "may close"}));

    m_window.unsaved = false;
    m_window.mayClose = true;
    QTest::mouseClick(m_window.ExitLabel(), Qt::LeftButton);
    EXPECT_FALSE(m_window.isVisible());
    EXPECT_FALSE(m_window.SaveLabel()->isEnabled());
}

// A longer text widens the panel; the builder's own controls start right of it.
TEST_F(BuilderWindowTest, TheBuildersControlsStartRightOfThePanel) {
    const int narrow = m_window.ownLeft;
    EXPECT_GT(narrow, m_window.Panel()->geometry().right());
    m_language.Write("3=Add a picture from a file somewhere on the disk...\n");
    m_window.ApplyTexts();
    EXPECT_GT(m_window.ownLeft, narrow);
    EXPECT_GT(m_window.ownLeft, m_window.Panel()->geometry().right());
    EXPECT_GE(m_window.AddLabel()->width(), m_window.AddLabel()->sizeHint().width());
}

}  // namespace
}  // namespace glora
