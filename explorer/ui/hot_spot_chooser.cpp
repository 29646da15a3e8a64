/*
 * Runs a modal dialog in which the user picks a cursor hot spot. The icon is composited over
 * white, copied pixel by pixel into a QImage and drawn enlarged on a grid. Clicking a cell or
 * editing either spin box moves the red cell, since every spin box change repaints the view. On
 * Save the spin values are written back to x and y and true is returned. Cancel or closing returns
 * false and leaves x and y untouched.
 */
#include "explorer/ui/hot_spot_chooser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "codec/export_picture.h"

namespace glora {
namespace {

// Edge of the enlarged picture in pixels. With 32 cells each cell is 384 / 32 = 12 pixels.
constexpr int kViewExtent = 384;

// The icon over white, enlarged, with the grid and the chosen cell in red.
class HotSpotView : public QWidget {
  public:
    HotSpotView(const QImage& icon, int cells, QSpinBox* x, QSpinBox* y)
        : m_icon(icon), m_cells(cells), m_x(x), m_y(y) {
        // One pixel more than the picture, so that the last grid line, drawn at 384, still falls
        // inside the widget.
        setFixedSize(kViewExtent + 1, kViewExtent + 1);
        setMouseTracking(true);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
        p.drawImage(QRect(0, 0, kViewExtent, kViewExtent), m_icon);
        // Integer division. For example, 32 cells give z = 12, and the loop below draws the lines
        // from 0 to 384.
        const int z = kViewExtent / m_cells;
        p.setPen(QColor(0x80, 0x80, 0x80));
        for (int i = 0; i <= m_cells; ++i) {
            p.drawLine(i * z, 0, i * z, kViewExtent);
            p.drawLine(0, i * z, kViewExtent, i * z);
        }
        p.setPen(Qt::red);
        p.drawRect(m_x->value() * z, m_y->value() * z, z, z);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const int z = kViewExtent / m_cells;
        // Pixel position divided by cell size gives the cell: with z = 12, a click at x = 100
        // picks cell 8. The clamp turns a click on the extra edge pixel (384 / 12 = 32) into the
        // last cell, 31.
        m_x->setValue(std::clamp(static_cast<int>(event->position().x()) / z, 0, m_cells - 1));
        m_y->setValue(std::clamp(static_cast<int>(event->position().y()) / z, 0, m_cells - 1));
        update();
    }

  private:
    QImage m_icon;
    int m_cells;
    QSpinBox* m_x;
    QSpinBox* m_y;
};

QImage ImageOf(const Surface& s) {
    // RGB32 carries no alpha, which is fine here because the surface has already been composited
    // over white.
    QImage out(s.Width(), s.Height(), QImage::Format_RGB32);
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            const Color c = s.GetPixel(x, y);
            out.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
        }
    }
    return out;
}

}  // namespace

bool QtHotSpotChooser::ChooseHotSpot(const Surface& mask, const Surface& color, int maxCoord,
                                     std::int16_t& x, std::int16_t& y) {
    // The dialog lives on the stack and owns every widget added through its layout, so all of them
    // are freed on return. If the parent is gone, the dialog opens as a top-level window.
    QDialog dialog(m_parent);
    dialog.setWindowTitle(QString::fromStdString(LangText(m_language, 42)));
    auto* spinX = new QSpinBox;
    auto* spinY = new QSpinBox;
    // There are maxCoord + 1 cells, so valid coordinates run from 0 to maxCoord.
    for (QSpinBox* spin : {spinX, spinY}) spin->setRange(0, maxCoord);
    // An incoming hot spot outside the icon starts at the nearest edge cell instead.
    spinX->setValue(std::clamp<int>(x, 0, maxCoord));
    spinY->setValue(std::clamp<int>(y, 0, maxCoord));
    spinX->setObjectName("txtXcoord");
    spinY->setObjectName("txtYcoord");
    auto* view =
        new HotSpotView(ImageOf(CompositeOverWhite(mask, color)), maxCoord + 1, spinX, spinY);
    for (QSpinBox* spin : {spinX, spinY}) {
        QObject::connect(spin, &QSpinBox::valueChanged, view, [view] { view->update(); });
    }
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("X:"), spinX);
    form->addRow(QStringLiteral("Y:"), spinY);
    auto* buttons = new QDialogButtonBox;
    QPushButton* save = buttons->addButton(QString::fromStdString(LangText(m_language, 44)),
                                           QDialogButtonBox::AcceptRole);
    buttons->addButton(QString::fromStdString(LangText(m_language, 43)),
                       QDialogButtonBox::RejectRole);
    save->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(view);
    layout->addWidget(buttons);
    // On rejection x and y keep their incoming values.
    if (dialog.exec() != QDialog::Accepted) return false;
    x = static_cast<std::int16_t>(spinX->value());
    y = static_cast<std::int16_t>(spinY->value());
    return true;
}

}  // namespace glora
