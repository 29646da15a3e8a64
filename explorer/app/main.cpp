// glyphtrawl: the explorer. Wires its window to the suite's program shell, the launcher and the
// user's cache folder. `glyphtrawl PATH` starts with that folder chosen (or that file listed).
#include <string>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

#include "common/widgets/program_shell.h"
#include "explorer/ui/explorer_ports.h"
#include "explorer/ui/frm_glyphtrawl.h"

namespace {

// The sibling programs, started with no arguments. Help and the web links come with the
// suite's shared help.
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

// The path as the bytes it was given (a name need not be text in any encoding); words after
// the first are joined by blanks, so a path with blanks given unquoted arrives whole.
std::filesystem::path PathArgument(int argc, char** argv) {
    std::string path;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) path += ' ';
        path += argv[i];
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    glora::ProgramShell shell(glora::ProgramInfo{glora::kExplorerTitle, {}});
    if (!shell.CheckDisplay()) return 1;

    glora::QtProgramLauncher launcher;
    SiblingPrograms siblings(launcher, shell.Paths().ApplicationFolder());
    const std::filesystem::path cache =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
            .toStdString();

    glora::ExplorerServices services;
    services.language = &shell.Language();
    services.settings = shell.Context().ProgramSettings();
    services.commands = {
        &shell.Files(),
        &shell.HotSpot(),
        &shell.Sink(),
        &launcher,
        cache / "glyphoramont/edit",
        glora::FindSiblingProgram(shell.Paths().ApplicationFolder(), "pixwright", "editor")};
    services.actions = &siblings;
    services.dragFolder = cache / "glyphoramont/drag";

    glora::FrmGlyphtrawl window(services);
    shell.SetMainWindow(&window);
    window.Load();
    window.show();
    if (argc > 1) window.OpenPath(PathArgument(argc, argv));
    return shell.Run();
}
