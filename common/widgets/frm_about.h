#pragma once

#include <functional>

#include <QDialog>

class QLabel;

namespace glora {

struct LanguageState;

// The about box's words.
inline constexpr int kTextAboutTagline = 312;
inline constexpr int kTextAboutWebLink = 313;

// The about box: a fixed dialog without caption or title-bar buttons, centred on its owner,
// showing the suite's picture, the version `lblVer` and the link `Label1` to the product web
// page. A click on the version, or releasing any mouse button over the box itself, closes it;
// the link opens the web page and leaves the box open. Its line under the suite's name and its
// link say their words in the program's language (English without one).
class FrmAbout : public QDialog {
    Q_OBJECT
  public:
    // The editor's box measures 402 x 270 pixels, the explorer's 401 x 271.
    static constexpr QSize kEditorSize{402, 270};
    static constexpr QSize kExplorerSize{401, 271};

    FrmAbout(std::function<void()> openWebPage, QWidget* owner, QSize size = kEditorSize,
             const LanguageState* language = nullptr);

    // Shows the box modally, centred on its owner.
    void ShowModal();

    QLabel* lblVer() const { return m_lblVer; }
    QLabel* Label1() const { return m_label1; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    std::function<void()> m_openWebPage;
    QString m_tagline;
    QLabel* m_lblVer = nullptr;
    QLabel* m_label1 = nullptr;
};

}  // namespace glora
