#pragma once

#include <vector>

#include <QIcon>
#include <QLabel>
#include <QWidget>

#include "common/widgets/link_label.h"
#include "common/widgets/tavel_cool_button.h"

namespace glora {

// The builders' side panel: a cool button as heading and a column of commands, each a blue
// underlined label with a small picture before it that does the same on click. A click on the
// heading folds the panel to the heading alone and opens it again.
class CommandPanel : public QWidget {
    Q_OBJECT
  public:
    // `openHeight`: the panel's height in pixels when open.
    CommandPanel(int openHeight, QWidget* parent = nullptr);

    TavelCoolButton* Heading() const { return m_heading; }
    // Adds a command row, last or before the row of `before`; the exit command is green and bold.
    // Its Click is the command. The open panel grows when its rows need more room.
    LinkLabel* AddCommand(const QIcon& picture, bool exitCommand = false,
                          const LinkLabel* before = nullptr);
    // Widens the panel (never below its design width) so that the heading and every command's
    // text show whole in the current language; call after setting the texts.
    void FitTexts();
    // Enables or disables a command's label and picture together.
    void SetCommandEnabled(LinkLabel* command, bool enabled);
    bool IsFolded() const { return height() != m_openHeight; }
    int OpenHeight() const { return m_openHeight; }
    void ToggleFold();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowFoldPicture();
    void PlaceRows();

    struct Row {
        LinkLabel* label;
        QLabel* picture;
    };
    int m_openHeight;
    TavelCoolButton* m_heading;
    std::vector<Row> m_rows;
};

}  // namespace glora
