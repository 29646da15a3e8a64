#pragma once

#include <QWidget>

class QVBoxLayout;

namespace glora {

class TavelCoolButton;

// One box of the side panel: a cool-button header that folds and unfolds the box, a line under
// it, and the box's contents.
class FoldingBox : public QWidget {
    Q_OBJECT
  public:
    FoldingBox(bool unfolded, QWidget* parent = nullptr);
    TavelCoolButton* Header() const { return m_header; }
    QVBoxLayout* Body() const { return m_bodyLayout; }
    bool Unfolded() const;
    void Toggle();

    // The width the box is drawn at unless its words need more.
    static constexpr int kWidth = 161;
    // The width its header and contents need, folded or not.
    int NeededWidth() const;
    void SetBoxWidth(int width);

  private:
    TavelCoolButton* m_header = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
};

}  // namespace glora
