#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;

namespace glora {

class LinkLabel;
struct LanguageState;

// The paste options, asked when the clipboard's picture is larger than the icon: shrink to fit
// (`OptPaste(0)`, selected at first) or shrink to fit keeping the aspect ratio (`OptPaste(1)`).
class FrmPaste : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kCancelled = -1;
    static constexpr int kShrinkToFit = 0;
    static constexpr int kShrinkKeepAspect = 1;

    explicit FrmPaste(const LanguageState& language, QWidget* parent = nullptr);

    void Form_Activate();

    // kCancelled until Ok, then the option chosen.
    int PasteChoice() const { return m_pasteChoice; }

    QRadioButton* OptPaste(int i) const { return i == 0 ? m_opt0 : m_opt1; }
    LinkLabel* CmdOk() const { return m_cmdOk; }
    LinkLabel* CmdCancel() const { return m_cmdCancel; }

  protected:
    bool event(QEvent* event) override;

  private:
    const LanguageState& m_language;
    int m_pasteChoice = kCancelled;
    QLabel* m_lbL = nullptr;
    QLabel* m_label1 = nullptr;
    QRadioButton* m_opt0 = nullptr;
    QRadioButton* m_opt1 = nullptr;
    LinkLabel* m_cmdOk = nullptr;
    LinkLabel* m_cmdCancel = nullptr;
};

}  // namespace glora
