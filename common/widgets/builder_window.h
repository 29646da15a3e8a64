#pragma once

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

namespace glora {

struct LanguageState;
class CommandPanel;
class LinkLabel;

// The side panel's command that offers the interface languages.
inline constexpr int kTextLanguageCommand = 310;

// The language texts of a builder's title and side panel.
struct BuilderPanelTexts {
    int Caption = 0;  // the window's title
    int Heading = 0;
    int Add = 0;
    int Delete = 0;
    int Save = 0;
    int Help = 0;
    int Exit = 0;
    int Export = 0;  // a command after Save (reelpack's export); 0: none
};

// What both builders' windows are made of: the side panel at the top left (a heading that folds
// it; Add, Delete, Save, Help and Exit) and the builder's own controls right of it. The shell runs
// a command through the builder and then shows the model's state again, enables Save and Delete
// as the model says, lets the model answer whether the window may close, and reads its texts
// again whenever it is activated (the language may have been switched in another program).
// A builder supplies the commands, its own controls and their texts.
class BuilderWindow : public QWidget {
    Q_OBJECT
  public:
    // The Help command calls this.
    void SetHelpHandler(std::function<void()> help) { m_help = std::move(help); }
    // Offers the interface languages as the other programs do, with a command before Exit that
    // lists the language files, the current one ticked. Choosing one calls `choose` with its file
    // name (the program switches and keeps it), then shows the window's texts again.
    void OfferLanguages(std::function<void(const std::string&)> choose);
    // Captions from the current language file, then the layout they need.
    void ApplyTexts();

    // Controls, for tests.
    LinkLabel* AddLabel() const { return m_add; }
    LinkLabel* DeleteLabel() const { return m_delete; }
    LinkLabel* SaveLabel() const { return m_save; }
    LinkLabel* ExportLabel() const { return m_export; }  // null without the command
    LinkLabel* HelpLabel() const { return m_helpLabel; }
    LinkLabel* ExitLabel() const { return m_exit; }
    LinkLabel* LanguageLabel() const { return m_languageLabel; }
    CommandPanel* Panel() const { return m_panel; }

  protected:
    // `panelOpenHeight`: the side panel's height when open. A builder calls ApplyTexts() and
    // Refresh() once its own controls exist.
    BuilderWindow(const LanguageState& language, const BuilderPanelTexts& texts,
                  int panelOpenHeight, QWidget* parent);

    QString Text(int number) const;
    // Shows the model's state: the builder's own controls, then the panel's commands.
    void Refresh();
    // The Delete command as the panel runs it, for other places that offer it.
    void RunDelete();

    // The model's commands behind the panel; the shell refreshes after each.
    virtual void OnAdd() = 0;
    virtual void OnDelete() = 0;
    virtual void OnSave() = 0;
    // The Export command, offered while ExportEnabled(); only with BuilderPanelTexts::Export.
    virtual void OnExport() {}
    virtual bool ExportEnabled() const { return false; }
    // Asked when the window is about to close (Exit, or the window's own close button).
    virtual bool MayClose() = 0;
    virtual bool SaveEnabled() const = 0;
    virtual bool DeleteEnabled() const = 0;
    // The builder's own captions, called before the layout.
    virtual void ApplyOwnTexts() = 0;
    // Places the builder's controls from x = `left` (right of the panel, which widens for long
    // texts) and sets the window's fixed size.
    virtual void PlaceOwnControls(int left) = 0;
    virtual void RefreshOwnControls() = 0;

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ShowLanguageMenu();

    const LanguageState& m_language;
    BuilderPanelTexts m_texts;
    std::function<void()> m_help;
    CommandPanel* m_panel;
    LinkLabel* m_add;
    LinkLabel* m_delete;
    LinkLabel* m_save;
    LinkLabel* m_export = nullptr;
    LinkLabel* m_helpLabel;
    LinkLabel* m_exit;
    LinkLabel* m_languageLabel = nullptr;
    std::function<void(const std::string&)> m_chooseLanguage;
};

}  // namespace glora
