#pragma once

#include <map>
#include <string>
#include <vector>

#include <QImage>
#include <QTimer>

#include "ani/model/reelpack.h"
#include "common/widgets/builder_window.h"

class QLabel;
class QLineEdit;
class QScrollBar;

namespace glora {

class FrameListView;
class TavelCoolButton;

// The ANI builder's window: the builders' side panel, the frame list with its move buttons, the
// 48 x 48 preview, the interval box with its scroll bar and the frame count. It draws the
// model's state and forwards events to it. The preview plays the frames at the interval.
class FrmReelpack : public BuilderWindow {
    Q_OBJECT
  public:
    FrmReelpack(const LanguageState& language, BuilderDialogs dialogs, MessageSink& messages,
                QWidget* parent = nullptr);

    Reelpack& Model() { return m_model; }

    // Controls, for tests.
    FrameListView* FrameList() const { return m_list; }
    TavelCoolButton* MoveUpButton() const { return m_up; }
    TavelCoolButton* MoveDownButton() const { return m_down; }
    QLineEdit* IntervalBox() const { return m_interval; }
    QScrollBar* IntervalScroll() const { return m_scroll; }
    QLabel* CountLabel() const { return m_count; }
    const QImage& PreviewPicture() const { return m_preview; }

    // Files dropped on the list, as the list reports them.
    void DropFiles(const std::vector<std::string>& paths);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnAdd() override { m_model.AddFrame(); }
    void OnDelete() override { m_model.DeleteFrame(); }
    void OnSave() override { m_model.Save(); }
    void OnExport() override { m_model.ExportLinuxCursor(); }
    bool ExportEnabled() const override { return m_model.DeleteEnabled(); }
    bool MayClose() override { return m_model.MayExit(); }
    bool SaveEnabled() const override { return m_model.SaveEnabled(); }
    bool DeleteEnabled() const override { return m_model.DeleteEnabled(); }
    void ApplyOwnTexts() override;
    void PlaceOwnControls(int left) override;
    // Shows the list, the count and the preview, and starts the player from the selected frame.
    void RefreshOwnControls() override;

    void ShowSelectedFrame();
    void PlayNextFrame();

    Reelpack m_model;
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
