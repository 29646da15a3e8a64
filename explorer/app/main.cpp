// glyphtrawl: the explorer. Wires the window, its language, its dialogs and the editor's path
// together. `glyphtrawl PATH` starts with that folder chosen (or that file listed).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "common/lang_text.h"
#include "common/settings.h"
#include "common/widgets/frm_hot_spot.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/user_messages.h"
#include "explorer/ui/explorer_ports.h"
#include "explorer/ui/frm_glyphtrawl.h"
#include "platform/io/app_paths.h"

namespace {

// The sibling programs, started with no arguments. Help and the web links are wired by the
// suite's shared help once it is there.
class SiblingPrograms final : public glora::SuiteActions {
  public:
    SiblingPrograms(glora::ProgramLauncher& launcher, std::filesystem::path appFolder)
        : m_launcher(launcher), m_appFolder(std::move(appFolder)) {}
    void StartProgram(Program program) override {
        static constexpr const char* kNames[][2] = {
            {"pixwright", "editor"}, {"tierpack", "tierset"}, {"reelpack", "ani"}};
        const auto* name = kNames[static_cast<int>(program)];
        m_launcher.Start(glora::FindSiblingProgram(m_appFolder, name[0], name[1]), {});
    }

  private:
    glora::ProgramLauncher& m_launcher;
    std::filesystem::path m_appFolder;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const glora::AppPaths paths = glora::AppPaths::ForRunningProgram();
    glora::LanguageState language =
        glora::LanguageState::Load(glora::Settings::ForApp(paths), paths);

    glora::QtFileDialog dialog(language);
    glora::QtHotSpotDialog hotSpot(language);
    glora::QtUserMessages userMessages;
    glora::MessageBoxSink messages(language, userMessages, glora::kExplorerTitle);
    glora::QtProgramLauncher launcher;
    SiblingPrograms siblings(launcher, paths.ApplicationFolder());
    const std::filesystem::path cache =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
            .toStdString();

    glora::ExplorerServices services;
    services.language = &language;
    services.settings = glora::Settings::ForApp(paths);
    services.commands = {
        &dialog,
        &hotSpot,
        &messages,
        &launcher,
        cache / "glyphoramont/edit",
        glora::FindSiblingProgram(paths.ApplicationFolder(), "pixwright", "editor")};
    services.actions = &siblings;
    services.dragFolder = cache / "glyphoramont/drag";

    glora::FrmGlyphtrawl window(services);
    dialog.SetParent(&window);
    hotSpot.SetParent(&window);
    userMessages.SetParent(&window);
    window.Load();
    window.show();
    // The path comes as the bytes it was given: a name need not be text in any encoding.
    if (argc > 1) window.OpenPath(std::filesystem::path(argv[1]));
    return app.exec();
}
