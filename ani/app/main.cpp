// reelpack: the ANI builder. Wires the language, the dialogs and the window together.
#include <QApplication>
#include <QScreen>

#include "ani/ui/frm_reelpack.h"
#include "common/lang_text.h"
#include "common/settings.h"
#include "common/widgets/message_box_question.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/qt_open_image_prompt.h"
#include "common/widgets/user_messages.h"
#include "platform/io/app_paths.h"

namespace {

constexpr int kTextNeedsMoreColors = 186;
constexpr const char* kTitle = "Reelpack";

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const glora::AppPaths paths = glora::AppPaths::ForRunningProgram();
    const glora::Settings settings = glora::Settings::ForApp(paths);
    const glora::LanguageState language = glora::LanguageState::Load(settings, paths);
    glora::QtUserMessages messages;
    glora::MessageBoxSink sink(language, messages, kTitle);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen != nullptr && screen->depth() <= 8) {
        sink.ShowMessage(kTextNeedsMoreColors, "", glora::MessageIcon::kStop);
        return 1;
    }

    glora::QtOpenImagePrompt open(language, "Windows Cursor (*.cur)");
    glora::QtFileDialog files(language);
    glora::MessageBoxQuestion questions(language, messages, kTitle);
    glora::FrmReelpack window(language, {open, files, questions}, sink);
    messages.SetParent(&window);
    open.SetParent(&window);
    files.SetParent(&window);
    window.show();
    return app.exec();
}
