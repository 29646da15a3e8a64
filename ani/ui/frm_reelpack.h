#pragma once

#include <functional>
#include <map>
#include <string>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "ani/model/reelpack.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace glora {

struct LanguageState;
class CommandPanel;
class FrameListView;
class LinkLabel;
class TavelCoolButton;

// The ANI builder's window: the command panel, the frame list with its move buttons, the
// 48 x 48 preview, the interval box with its scroll bar and the frame count. It draws the
// model's state and forwards events to it. The preview plays the frames at the interval.
class FrmReelpack : public QWidget {
    Q_OBJECT
  public:
    FrmReelpack(const LanguageState& language, BuilderDialogs dialogs, MessageSink& messages,
                QWidget* parent = nullptr);

    Reelpack& Model() { return m_model; }
    void SetHelpHandler(std::function<void()> help) { m_help = std::move(help); }

    // Controls, for tests.
    LinkLabel* AddLabel() const { return m_add; }
    LinkLabel* DeleteLabel() const { return m_delete; }
    LinkLabel* SaveLabel() const { return m_save; }
    LinkLabel* ExitLabel() const { return m_exit; }
    FrameListView* FrameList() const { return m_list; }
    TavelCoolButton* MoveUpButton() const { return m_up; }
    TavelCoolButton* MoveDownButton() const { return m_down; }
    QLineEdit* IntervalBox() const { return m_interval; }
    QScrollBar* IntervalScroll() const { return m_scroll; }
    QLabel* CountLabel() const { return m_count; }
    const QImage& PreviewPicture() const { return m_preview; }

    // Captions from the current language file.
    void ApplyTexts();
    // Files dropped on the list, as the list reports them.
    void DropFiles(const QStringList& paths);

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Place();
    void Refresh();
    void ShowSelectedFrame();
    void PlayNextFrame();

    const LanguageState& m_language;
    Reelpack m_model;
    std::function<void()> m_help;
    CommandPanel* m_panel;
    LinkLabel* m_add;
    LinkLabel* m_delete;
    LinkLabel* m_save;
    LinkLabel* m_helpLabel;
    LinkLabel* m_exit;
    FrameListView* m_list;
    TavelCoolButton* m_up;
    TavelCoolButton* m_down;
    QLabel* m_previewHeading;
    QLabel* m_intervalLabel;
    QLineEdit* m_interval;
    QScrollBar* m_scroll;
    QLabel* m_msec;
    QLabel* m_count;
    QImage m_preview;
    QRect m_previewRect;
    // Each frame's preview picture, read once while the player runs; emptied on every command.
    std::map<std::string, QImage> m_pictures;
    QTimer m_player;
    int m_playing = -1;  // the frame the player shows, -1 when stopped
    bool m_refreshing = false;
};

}  // namespace glora
