#include "cli/cli_messages.h"

#include "common/desktop_language.h"
#include "common/lang_text.h"
#include "common/settings.h"
#include "common/settings_folder.h"
#include "platform/io/app_paths.h"

namespace glora {

std::string CliText(int number) {
    // Looked up only when a message is shown, so a successful run never reads the settings.
    static const LanguageState language = [] {
        const AppPaths paths = AppPaths::ForRunningProgram(SettingsFolder());
        return LanguageState::Load(Settings::ForApp(paths), paths, DesktopLanguageFile());
    }();
    std::string text = LangText(language, number);
    // Without a language file the number still tells the user which message it is.
    return text.empty() ? "text " + std::to_string(number) : text;
}

std::string SoftEdgesBecomeHard(std::string_view depth) {
    return ": the image has soft edges (partly transparent pixels), which become hard at --depth " +
           std::string(depth);
}

std::string OneLine(std::string_view text) {
    std::string out;
    bool pendingSpace = false;
    for (char c : text) {
        if (c == '\n' || c == '\r' || c == ' ' || c == '\t') {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace) out.push_back(' ');
        pendingSpace = false;
        out.push_back(c);
    }
    return out;
}

void CliMessages::ShowMessage(int textNumber, std::string_view suffix, MessageIcon) {
    Add(OneLine(CliText(textNumber) + std::string(suffix)));
}

void CliMessages::ShowPlainMessage(std::string_view text, MessageIcon) {
    Add(OneLine(text));
}

void CliMessages::Add(std::string line) {
    if (m_first.empty()) m_first = std::move(line);
}

}  // namespace glora
