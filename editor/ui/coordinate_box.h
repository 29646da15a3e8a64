#pragma once

#include <QWidget>

class QLabel;

namespace glora {

// The read-out box `Picture1`: the cell under the mouse (`lblCoord`, beside the picture `ImgXY`)
// and the size of what is being dragged (`lblStr`, beside `ImgToXY`).
class CoordinateBox : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kWidth = 85;
    static constexpr int kHeight = 60;

    explicit CoordinateBox(QWidget* parent = nullptr);

    void SetTexts(const QString& coord, const QString& size);
    QString CoordText() const;
    QString SizeText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QLabel* m_lblCoord;
    QLabel* m_lblStr;
};

}  // namespace glora
