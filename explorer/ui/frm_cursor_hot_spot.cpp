/*
 * Lets the user pick a cursor's hot spot, either by clicking a cell of a zoomed picture or by
 * typing X and Y. HotSpotForm holds all the state; this window only shows it and passes input on.
 * Picture draws the form's view and its mark, sends pointer moves to CellUnder and presses to
 * MouseDown, then resyncs the boxes. ExplorerHotSpotDialog loads its one long-lived form with Load
 * or LoadOwn, then builds a new FrmCursorHotSpot on that form and runs it modally. It copies m_x
 * and m_y out only when the window was accepted.
 */
#include "explorer/ui/frm_cursor_hot_spot.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/lang_text.h"
#include "common/question_box.h"
#include "common/widgets/mouse_buttons.h"
#include "common/widgets/surface_image.h"

namespace glora {

// `picImage`: the form's zoomed picture and its red mark; the pointer's cell goes to
// `lblCoord`, a press to the form.
class FrmCursorHotSpot::Picture : public QWidget {
  public:
    // The form's view is converted once, here, into m_image and never refreshed; later repaints
    // draw only the current mark over this fixed picture.
    Picture(FrmCursorHotSpot& window, QWidget* parent)
        : QWidget(parent), m_window(window), m_image(ToQImage(window.m_form.View())) {
        setObjectName("picImage");
        // The widget is exactly the image's size, so event coordinates are image pixels and go to
        // the form unscaled.
        setFixedSize(m_image.size());
        // Tracking reports moves with no button held, so the cell read-out follows the pointer all
        // the time.
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
        if (const auto mark = m_window.m_form.Mark()) {
            // Red, and white inside it, so the mark shows on a red icon too.
            const int s = m_window.m_form.ZoomFactor();
            // The mark is in cells and s is pixels per cell. With zoom 8 and mark (3, 5), the
            // square starts at (24, 40) and is 8 pixels wide.
            const int x = mark->first * s, y = mark->second * s;
            // There is no fill, so the marked cell's own pixels stay visible inside the rings.
            painter.setBrush(Qt::NoBrush);
            painter.setPen(ToQColor(HotSpotPicker::kOutlineColor));
            painter.drawRect(x, y, s, s);
            // Each ring is inset one more pixel: two red rings, then the white one inside them.
            painter.drawRect(x + 1, y + 1, s - 2, s - 2);
            painter.setPen(Qt::white);
            painter.drawRect(x + 2, y + 2, s - 4, s - 4);
        }
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        // The form formats the cell text; the window copies it as it is.
        m_window.m_lblCoord->setText(
            QString::fromStdString(m_window.m_form.CellUnder(at.x(), at.y())));
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        // The form decides what each button number does to the mark and the coordinate texts.
        m_window.m_form.MouseDown(MouseButtonNumber(event->button()), at.x(), at.y());
        // A press can rewrite txtXcoord and txtYcoord in the form, so the boxes are reloaded from
        // it and the mark is repainted.
        m_window.ShowBoxes();
        update();
    }

  private:
    FrmCursorHotSpot& m_window;
    QImage m_image;
};

FrmCursorHotSpot::FrmCursorHotSpot(HotSpotForm& form, const LanguageState& language,
                                   QWidget* parent)
    : QDialog(parent), m_form(form), m_language(language) {
    setObjectName("Form2");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Every caption comes from the language state by text number.
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextHotSpotCaption));

    auto* top = new QHBoxLayout;
    // Room for four digits plus 12 pixels, matching the four-character limit set on each box.
    const int boxWidth = QFontMetrics(font()).horizontalAdvance(QStringLiteral("0000")) + 12;
    auto addBox = [&](int label, const char* name) {
        auto* caption = new QLabel(text(label), this);
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setMaxLength(4);
        box->setFixedWidth(boxWidth);
        // The buddy lets the caption's mnemonic move focus into its box.
        caption->setBuddy(box);
        top->addWidget(caption);
        top->addWidget(box);
        top->addSpacing(8);
        return box;
    };
    m_txtX = addBox(kTextHotSpotX, "txtXcoord");
    m_txtY = addBox(kTextHotSpotY, "txtYcoord");
    top->addStretch(1);
    auto* frame = new QFrame(this);
    frame->setObjectName("Label1");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* frameRow = new QHBoxLayout(frame);
    frameRow->setContentsMargins(6, 2, 6, 2);
    m_lblCoord = new QLabel(QStringLiteral("00, 00"), frame);
    m_lblCoord->setObjectName("lblCoord");
    m_lblCoord->setAlignment(Qt::AlignCenter);
    // The label is sized for the widest read-out, so it keeps its width while the text changes.
    m_lblCoord->setMinimumWidth(
        QFontMetrics(m_lblCoord->font()).horizontalAdvance(QStringLiteral("00, 00")) + 8);
    frameRow->addWidget(m_lblCoord);
    top->addWidget(frame);

    m_picImage = new Picture(*this, this);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    m_cancel = new QPushButton(text(kTextCancelButton), this);
    m_cancel->setObjectName("Command2");
    m_save = new QPushButton(text(kTextHotSpotSave), this);
    m_save->setObjectName("Command1");
    // As the default button, Save is what Enter presses.
    m_save->setDefault(true);
    bottom->addWidget(m_cancel);
    bottom->addWidget(m_save);

    auto* column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(m_picImage, 0, Qt::AlignHCenter);
    column->addLayout(bottom);
    // The dialog takes the size of its contents, fixed by the picture, and cannot be resized.
    column->setSizeConstraint(QLayout::SetFixedSize);

    // textEdited fires only for user edits, not for setText, so ShowBoxes never echoes back into
    // the form.
    connect(m_txtX, &QLineEdit::textEdited, this,
            [this](const QString& typed) { m_form.txtXcoord = typed.toStdString(); });
    connect(m_txtY, &QLineEdit::textEdited, this,
            [this](const QString& typed) { m_form.txtYcoord = typed.toStdString(); });
    connect(m_save, &QPushButton::clicked, this, [this] { Save(); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The boxes start from the form's texts, which carry over from the previous cursor.
    ShowBoxes();
}

void FrmCursorHotSpot::ShowBoxes() {
    m_txtX->setText(QString::fromStdString(m_form.txtXcoord));
    m_txtY->setText(QString::fromStdString(m_form.txtYcoord));
}

void FrmCursorHotSpot::Save() {
    // The form checks both texts and fills m_x and m_y. Accepting closes exec with Accepted, which
    // Show reads.
    if (m_form.Save(m_x, m_y)) {
        accept();
        return;
    }
    QMessageBox::warning(
        this, windowTitle(),
        QString::fromStdString(LangText(m_language, kTextHotSpotRange) + m_form.RangeSuffix()));
    // Focus goes to the box at fault: if X parses within MaxCoord, Y is the bad one. With maxCoord
    // 31, X "12" and Y "40", Y is selected.
    const bool xGood = ParseCoordinate(m_form.txtXcoord, m_form.MaxCoord()).has_value();
    QLineEdit* wrong = xGood ? m_txtY : m_txtX;
    wrong->setFocus();
    wrong->selectAll();
}

bool ExplorerHotSpotDialog::ChooseHotSpot(const Surface& mask, const Surface& image, int maxCoord,
                                          std::int16_t& x, std::int16_t& y) {
    // Load and LoadOwn differ only in how they prime the form; both then share Show.
    m_form.Load(mask, image, maxCoord, x, y);
    return Show(x, y);
}

bool ExplorerHotSpotDialog::ChooseOwnHotSpot(const Surface& mask, const Surface& image,
                                             int maxCoord, std::int16_t& x, std::int16_t& y) {
    m_form.LoadOwn(mask, image, maxCoord, x, y);
    return Show(x, y);
}

bool ExplorerHotSpotDialog::Show(std::int16_t& x, std::int16_t& y) {
    // Each call builds a new window on the same form, so the form's texts outlive the window.
    FrmCursorHotSpot window(m_form, m_language, m_parent);
    // On Cancel or close, x and y are left as they were passed in.
    if (window.exec() != QDialog::Accepted) return false;
    x = window.HotSpotX();
    y = window.HotSpotY();
    return true;
}

}  // namespace glora
