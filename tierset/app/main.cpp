// tierpack: the tierset builder. Wires the language, the dialogs and the window together.
#include <QApplication>
#include <QMessageBox>
#include <QScreen>

#include "common/lang_text.h"
#include "common/settings.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_builder_prompts.h"
#include "common/widgets/user_messages.h"
#include "tierset/ui/frm_tierpack.h"
#include "tierset/ui/qt_tierpack_prompts.h"
#include "platform/io/app_paths.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const glora::AppPaths paths = glora::AppPaths::ForRunningProgram();
    const glora::Settings settings = glora::Settings::ForApp(paths);
    const glora::LanguageState language = glora::LanguageState::Load(settings, paths);
    // PLACEHOLDER
    return app.exec();
}
