// Checks against a real X display (run under xvfb-run, not by ctest): the clipboard both ways
// with another program (xclip), a screen capture of a known pattern, and a print to PDF read back
// with pdftoppm. Each leaves a picture in $GLORA_CHECK_OUT (default /tmp) to look at.
#include <filesystem>
#include <iostream>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/widgets/user_messages.h"
#include "editor/model/color_adjust.h"
#include "editor/model/editor.h"
#include "editor/model/image_commands.h"
#include "editor/ui/frm_col_adj.h"
#include "editor/ui/frm_grad.h"
#include "editor/ui/frm_palette.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/frm_print.h"
#include "editor/ui/frm_snap.h"
#include "editor/ui/frm_txt.h"
#include "editor/ui/pixmora_commands.h"
#include "editor/ui/pixmora_menus.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

// Reads GLORA_CHECK_OUT; an unset or empty variable falls back to /tmp.
std::filesystem::path OutFolder() {
    const QByteArray out = qgetenv("GLORA_CHECK_OUT");
    return out.isEmpty() ? std::filesystem::path("/tmp") : std::filesystem::path(out.toStdString());
}

// Runs a program to its end while the event loop keeps serving the clipboard.
QByteArray RunPumping(const QString& program, const QStringList& args,
                      const QByteArray& input = {}) {
    QProcess process;
    process.start(program, args);
    // A failed start goes unchecked: the wait below then ends at once and the output is empty.
    process.waitForStarted(5000);
    if (!input.isEmpty()) {
        // Closing the write channel after the input tells the program its input has ended, so a
        // reader of stdin can finish.
        process.write(input);
        process.closeWriteChannel();
    }
    // A blocking waitForFinished would stop this process answering the other program's clipboard
    // requests. Instead the wait keeps events flowing for up to 10 seconds.
    test::WaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000);
    // The output is read only once the program has ended or the wait has timed out.
    return process.readAllStandardOutput();
}

void Screenshot(const std::string& name) {
    // A predicate that is never true turns this into a 300 ms pause that still handles events, so
    // pending repaints reach the screen before the grab.
    test::WaitFor([] { return false; }, 300);
    // Window id 0 grabs the whole screen, not only the editor.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    shot.save(QString::fromStdString((OutFolder() / name).string()));
}

class DisplayCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipped on any Qt platform other than xcb, such as an offscreen run.
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
        m_window = std::make_unique<FrmPixmora>(m_editor, m_language.State(), m_messages,
                                                m_language.Folder());
        m_window->Load();
        m_window->ShowCentred();
        // Every check captures or pastes against a window that is really on screen.
        test::WaitFor([this] { return m_window->isVisible(); });
        // Size item 0 starts a new 16 x 16 icon, the size every check reads back.
        m_window->MnuIconSize_Click(0);
    }
    // A 16 x 16 icon: a red, green and blue band over a transparent corner.
    void PaintPattern() {
        DocumentPlanes& s = m_editor.Planes();
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The top-left 4 x 4 cells are skipped and keep the new icon's transparency; a
                // black mask pixel makes every other cell opaque.
                if (x < 4 && y < 4) continue;
                s.PicMask.SetPixel(x, y, kBlack);
                // Rows 0 to 5 are red, 6 to 10 green and 11 to 15 blue.
                s.PicImage.SetPixel(x, y,
                                    y < 6    ? Rgb(255, 0, 0)
                                    : y < 11 ? Rgb(0, 255, 0)
                                             : Rgb(0, 0, 255));
            }
        }
        // Pixels set straight on the planes show only after this redraw.
        m_window->DisplayResults();
    }

    test::TestLanguage m_language{""};
    test::ScriptedMessages m_messages;
    Editor m_editor;
    std::unique_ptr<FrmPixmora> m_window;
};

TEST_F(DisplayCheck, CopyGoesToOtherProgramsAsPngAndTheirPngsPasteBack) {
    PaintPattern();
    m_window->Menus().Item(MenuItem::kMnuEditAction10)->trigger();  // select all
    m_window->Menus().Item(MenuItem::kMnuEditAction4)->trigger();   // copy
    Screenshot("check-editor-selected.png");
    // Reads back, as PNG and through another program, what this window put on the clipboard.
    const QByteArray png =
        RunPumping("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"});
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG")) << png.size() << " bytes";
    image.save(QString::fromStdString((OutFolder() / "check-xclip-out.png").string()));
    ASSERT_EQ(image.size(), QSize(16, 16));
    // The transparent corner comes out white, row 2 red and row 14 blue.
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));  // transparent over white
    EXPECT_EQ(image.pixel(8, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(8, 14), qRgb(0, 0, 255));

    // Another program's picture: 3 x 2, white on the left, yellow on the right.
    QImage other(3, 2, QImage::Format_RGB32);
    other.fill(qRgb(255, 255, 0));
    other.setPixel(0, 0, qRgb(255, 255, 255));
    other.setPixel(0, 1, qRgb(255, 255, 255));
    const auto file = OutFolder() / "check-xclip-in.png";
    other.save(QString::fromStdString(file.string()));
    // The other program now owns the clipboard. The wait below lets this side see the new image
    // before it pastes.
    RunPumping("xclip", {"-selection", "clipboard", "-t", "image/png", "-i",
                         QString::fromStdString(file.string())});
    ASSERT_TRUE(
        test::WaitFor([] { return QApplication::clipboard()->mimeData()->hasImage(); }, 5000));
    // A fresh icon, so the paste lands on an empty picture.
    m_window->MnuIconSize_Click(0);
    m_window->Menus().Item(MenuItem::kMnuEditAction5)->trigger();  // paste
    // A paste floats, so the document changes only once it is committed.
    ASSERT_TRUE(m_editor.Session().bFloatingSel);
    m_window->Menus().Item(MenuItem::kMnuEditAction9)->trigger();  // commit
    Screenshot("check-editor-pasted.png");
    // The white column turns transparent in the mask, while yellow keeps its colour and stays
    // opaque.
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(0, 0), kWhite);  // white keyed
    EXPECT_EQ(m_editor.Document().PicImage.GetPixel(1, 1), Rgb(255, 255, 0));
    EXPECT_EQ(m_editor.Document().PicMask.GetPixel(2, 1), kBlack);
}

TEST_F(DisplayCheck, CaptureOfAKnownPatternLandsInTheIconPixelExact) {
    // A full-screen pattern: every pixel's colour says where it is.
    QWidget pattern(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QImage picture(screen.size(), QImage::Format_RGB32);
    // Each pixel's colour encodes its place. Red is x mod 256, green is y mod 256, and blue is 40
    // for each whole 256 columns plus 3. For example, (101, 201) is qRgb(101, 201, 3).
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 40 + 3));
    // The frameless, always-on-top widget covers the whole screen, so the capture sees only the
    // pattern.
    pattern.setGeometry(screen);
    pattern.setAutoFillBackground(true);
    QPalette pal;
    pal.setBrush(QPalette::Window, QBrush(picture));
    pattern.setPalette(pal);
    pattern.show();
    test::WaitFor([&] { return pattern.isVisible(); }, 2000);
    // A further half-second pause so the pattern is painted before the capture freezes the screen.
    test::WaitFor([] { return false; }, 500);
    // The click lands at (100, 200) on the frozen screen.
    QTimer::singleShot(800, [] {
        // The timer fires while the capture runs its own loop inside the menu action. It therefore
        // looks for the visible capture window among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* snap = qobject_cast<FrmSnap*>(w); snap != nullptr && snap->isVisible()) {
                // Moves the outline with no button held, grabs the screen, then releases the left
                // button to take the square.
                test::Drag(snap, {100, 200}, Qt::NoButton);
                Screenshot("check-capture-square.png");
                test::Release(snap, {100, 200}, Qt::LeftButton);
            }
        }
    });
    // Blocks until the capture ends, which is why the pointer moves wait on the timer above.
    m_window->Menus().Item(MenuItem::kMnuFxAction2)->trigger();
    pattern.hide();
    const IconDocument& s = m_editor.Document();
    // The streamed text is evaluated only when the assertion fails, that is, when a message
    // exists.
    ASSERT_TRUE(m_messages.shown.empty()) << m_messages.shown.front().text;
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The square starts one pixel right of and below the pointer, inside its outline, so
            // cell (0, 0) holds the pattern at (101, 201).
            const QRgb want = picture.pixel(101 + x, 201 + y);
            const Color expected =
                Rgb(static_cast<std::uint8_t>(qRed(want)), static_cast<std::uint8_t>(qGreen(want)),
                    static_cast<std::uint8_t>(qBlue(want)));
            if (s.PicImage.GetPixel(x, y) != expected) ++wrong;
            // A wrong colour and a mask that is not opaque each count, so there can be up to 512
            // misses.
            if (s.PicMask.GetPixel(x, y) != kBlack) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    Screenshot("check-editor-captured.png");
}

TEST_F(DisplayCheck, PrintToPdfShowsTheIconAtTheChosenScale) {
    PaintPattern();
    ImageCommands commands(m_editor);
    const QImage composite = [&] {
        // PrintPicture gives the composited picture, and converting it channel by channel gives
        // the QImage the print dialog takes.
        const Surface s = commands.PrintPicture();
        QImage out(s.Width(), s.Height(), QImage::Format_RGB32);
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) {
                const Color c = s.GetPixel(x, y);
                out.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
            }
        return out;
    }();
    const auto pdf = OutFolder() / "check-print.pdf";
    // The old PDF is removed so that a leftover file cannot pass for this print.
    std::filesystem::remove(pdf);
    FrmPrint dialog(m_language.State(), m_messages, composite, nullptr, m_window.get());
    dialog.CboSize()->setCurrentIndex(2);  // 400 %
    dialog.show();
    Screenshot("check-print-dialog.png");
    QPrinter& printer = dialog.Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    // Printing at 300 dpi and rasterising at 300 dpi makes one printer pixel one page pixel. At
    // 400 % the 16-pixel icon becomes a 64-pixel box.
    printer.setResolution(300);
    ASSERT_TRUE(dialog.PrintPage(printer));
    const auto page = OutFolder() / "check-print-page";
    // With -singlefile the page is written to the given name plus .png, which is the name read
    // back below.
    RunPumping("pdftoppm",
               {"-r", "300", "-png", "-singlefile", QString::fromStdString(pdf.string()),
                QString::fromStdString(page.string())});
    QImage picture(QString::fromStdString(page.string() + ".png"));
    ASSERT_FALSE(picture.isNull());
    // The non-white box on the page: the icon 64 x 64 printer pixels (16 x 4), the corner white.
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    // Two pixels either way allow for rounding at the edges.
    EXPECT_NEAR(box.width(), 64, 2);
    EXPECT_NEAR(box.height(), 64, 2);
    // Colours come back from the PDF within a step or two.
    auto near = [](QRgb got, int r, int g, int b) {
        return std::abs(qRed(got) - r) <= 8 && std::abs(qGreen(got) - g) <= 8 &&
               std::abs(qBlue(got) - b) <= 8;
    };
    // Samples 2 pixels in from the right corners: top right is red and bottom right is blue. Eight
    // pixels in from the top left lies inside the 16-pixel white corner.
    EXPECT_TRUE(near(picture.pixel(box.right() - 2, box.top() + 2), 255, 0, 0));
    EXPECT_TRUE(near(picture.pixel(box.right() - 2, box.bottom() - 2), 0, 0, 255));
    EXPECT_TRUE(near(picture.pixel(box.left() + 8, box.top() + 8), 255, 255, 255));
    std::cout << "icon on the page at " << box.x() << "," << box.y() << " size " << box.width()
              << " x " << box.height() << "\n";
}

// Each dialog with the English texts, for a look at its layout.
TEST(DisplayDialogs, EachDialogShows) {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display";
    LanguageState english;
    english.LangFile = "english.lng";
    // Uses the language folder under the working directory, so the check must run from the folder
    // that holds it.
    english.Folders = {std::filesystem::current_path() / "language"};
    test::ScriptedMessages messages;
    Surface mask(32, 32, kBlack, true);
    Surface image(32, 32, Rgb(40, 120, 200));
    ColorAdjuster adjuster(mask, image);
    // Grabs the dialog's top-level window after a 300 ms pause, then hides it so the next dialog
    // is shot alone.
    auto shoot = [](QWidget& dialog, const std::string& name) {
        dialog.show();
        QWidget* window = dialog.window();
        test::WaitFor([] { return false; }, 300);
        window->grab().save(QString::fromStdString((OutFolder() / name).string()));
        dialog.hide();
    };
    FrmColAdj adjust(english, adjuster, image);
    shoot(adjust, "dialog-coladj.png");
    FrmGrad gradient(english, GradientRequest{32, true, 20, 10}, nullptr);
    shoot(gradient, "dialog-grad.png");
    FrmTxt text(english, 32, nullptr);
    text.Txt()->setPlainText(QStringLiteral("Hi\nyou"));
    shoot(text, "dialog-txt.png");
    SwatchColors colors{};
    // A grey ramp: each swatch adds 4 to every channel, so swatch 1 is 0x040404.
    for (int i = 0; i < kSwatchCount; ++i) colors[static_cast<std::size_t>(i)] = i * 0x040404;
    FrmPalette palette(english, messages, colors, "/tmp", nullptr, nullptr);
    shoot(palette, "dialog-palette.png");
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 40));
    FrmPrint print(english, messages, picture, nullptr);
    print.CboSize()->setCurrentIndex(3);
    shoot(print, "dialog-print.png");
}

}  // namespace
}  // namespace glora
