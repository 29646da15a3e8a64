#pragma once

#include <QPointer>
#include <QWidget>

#include "codec/message_sink.h"
#include "common/lang_text.h"
#include "explorer/model/found_icon_commands.h"

namespace glora {

inline constexpr const char* kExplorerTitle = "Glyphtrawl";

// The save dialog: text 39 as its title, the four filters (or the icon's alone), asking before
// it replaces a file.
class QtSavePathDialog final : public SavePathDialog {
  public:
    explicit QtSavePathDialog(const LanguageState& language) : m_language(language) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    bool AskSavePath(bool iconOnly, std::filesystem::path& path, int& filterIndex) override;

  private:
    const LanguageState& m_language;
    QPointer<QWidget> m_parent;
};

// Message boxes titled with the program's name.
class QtMessageSink final : public MessageSink {
  public:
    explicit QtMessageSink(const LanguageState& language) : m_language(language) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    void ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) override;
    void ShowPlainMessage(std::string_view text, MessageIcon icon) override;

  private:
    const LanguageState& m_language;
    QPointer<QWidget> m_parent;
};

// Starts a program detached, with its arguments as a list.
class QtProgramLauncher final : public ProgramLauncher {
  public:
    Status Start(const std::filesystem::path& program,
                 const std::vector<std::string>& arguments) override;
};

// The editor beside this program, in the build's editor folder, or on the search path.
std::filesystem::path FindSiblingProgram(const std::filesystem::path& appFolder, const char* name,
                                         const char* buildFolder);

}  // namespace glora
