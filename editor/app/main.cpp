// pixwright: the icon editor. Wires the editor, its language, its file commands and its main
// window together.
#include <string>

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include "common/ico_association.h"
#include "common/lang_text.h"
#include "common/recent_list.h"
#include "common/settings.h"
#include "common/user_store.h"
#include "common/widgets/frm_hot_spot.h"
#include "common/widgets/message_box_question.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/user_messages.h"
#include "editor/model/editor.h"
#include "editor/model/file_commands.h"
#include "editor/ui/frm_multi_icon_dialog.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/start_up.h"
#include "platform/io/app_paths.h"

namespace {
constexpr const char* kTitle = "Pixwright";
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const glora::AppPaths paths = glora::AppPaths::ForRunningProgram();
    const glora::Settings settings = glora::Settings::ForApp(paths);
    glora::LanguageState language = glora::LanguageState::Load(settings, paths);
    glora::QtUserMessages messages;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!glora::CheckDisplayDepth(screen != nullptr ? screen->depth() : 24, language, messages)) {
        return 1;
    }

    glora::Editor editor;
    glora::RecentMenu recent;
    const glora::UserStore store = glora::UserStore::ForCurrentUser();
    glora::QtFileDialog fileDialog(language);
    glora::MessageBoxQuestion questions(language, messages, kTitle);
    glora::QtImageChooser chooser(language);
    glora::QtHotSpotDialog hotSpot(language);
    glora::MessageBoxSink sink(language, messages, kTitle);
    glora::FileCommands files(editor, recent, {&fileDialog, &questions, &chooser, &hotSpot, &sink});

    glora::FrmPixmora window(editor, language, messages, paths.ApplicationFolder());
    messages.SetParent(&window);
    fileDialog.SetParent(&window);
    chooser.SetParent(&window);
    hotSpot.SetParent(&window);
    window.SetFileCommands(
        {&files, &recent, &store, settings.File(), glora::DesktopPaths::ForCurrentUser()});
    window.Load();
    window.ShowCentred();
    QApplication::processEvents();
    // The command line is one path, taken whole.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.HandleCommandLine(arguments.mid(1).join(' ').toStdString());
    return app.exec();
}
