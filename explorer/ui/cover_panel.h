#pragma once

#include <QWidget>

namespace glora {

// The grey panel laid over the icon list: while a search runs it shows a progress picture
// filling from the left; when nothing was found, a cross from corner to corner.
class CoverPanel : public QWidget {
    Q_OBJECT
  public:
    enum class Mode { kHidden, kSearching, kNothingFound };

    explicit CoverPanel(QWidget* parent = nullptr);
    void SetMode(Mode mode);
    Mode CurrentMode() const { return m_mode; }
    // 0 to 1: how far the file in hand has been read.
    void SetFraction(double fraction);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Mode m_mode = Mode::kHidden;
    double m_fraction = 0;
};

}  // namespace glora
