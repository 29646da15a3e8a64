// Draws every toolbar picture and canvas pointer, enlarged, into one PNG for checking by eye:
//   art_sheet out.png
// Toolbar pictures stand on the toolbar's lavender, each at 1:1 and 4:1; pointers at 2:1 on
// white and on black, with their hot spot ringed in red.
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "editor/ui/art/canvas_pointers.h"
#include "editor/ui/art/toolbar_art.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: art_sheet out.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    using namespace glora;
    constexpr int kCell = 80;
    constexpr int kPerRow = 10;
    const int toolbarRows = (kToolbarPictureCount + kPerRow - 1) / kPerRow;
    QImage sheet(kPerRow * kCell, toolbarRows * kCell + 2 * 80, QImage::Format_RGB32);
    sheet.fill(QColor(192, 192, 255));
    QPainter p(&sheet);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    for (int i = 1; i <= kToolbarPictureCount; ++i) {
        const int x = ((i - 1) % kPerRow) * kCell;
        const int y = ((i - 1) / kPerRow) * kCell;
        const QImage pic = ToolbarPicture(i);
        p.drawImage(QRect(x + 4, y + 12, 64, 64), pic);
        p.drawImage(x + 70, y + 12, pic);
        p.setPen(Qt::black);
        p.drawText(x + 4, y + 10, QString::number(i));
    }
    const int top = toolbarRows * kCell;
    for (int la = 0; la < kCanvasPointerCount; ++la) {
        for (int dark = 0; dark < 2; ++dark) {
            const int x = la * 130 + dark * 66;
            p.fillRect(x, top, 66, 160, dark ? Qt::black : Qt::white);
            p.drawImage(QRect(x + 1, top + 20, 64, 64), CanvasPointerImage(la));
            p.drawImage(x + 17, top + 100, CanvasPointerImage(la));
            const QPoint hs = CanvasPointerHotSpot(la);
            p.setPen(Qt::red);
            p.drawRect(x + 1 + hs.x() * 2 - 1, top + 20 + hs.y() * 2 - 1, 3, 3);
            p.drawText(x + 4, top + 12, QStringLiteral("La(%1)").arg(la));
        }
    }
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
