// pixwright: the icon editor. Wires the editor, its language and its main window together.
#include <QApplication>
#include <QScreen>

#include "common/lang_text.h"
#include "common/settings.h"
#include "editor/model/editor.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/start_up.h"
#include "editor/ui/user_messages.h"
#include "platform/io/app_paths.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const glora::AppPaths paths = glora::AppPaths::ForRunningProgram();
    const glora::LanguageState language =
        glora::LanguageState::Load(glora::Settings::ForApp(paths), paths);
    glora::QtUserMessages messages;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!glora::CheckDisplayDepth(screen != nullptr ? screen->depth() : 24, language, messages)) {
        return 1;
    }

    glora::Editor editor;
    glora::FrmPixmora window(editor, language, messages, paths.ApplicationFolder());
    messages.SetParent(&window);
    window.Load();
    window.ShowCentred();
    return app.exec();
}
