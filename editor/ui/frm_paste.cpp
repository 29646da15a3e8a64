/*
 * Asks how a pasted picture should be shrunk and keeps the answer in m_pasteChoice. The
 * constructor lays out two radio buttons and Ok and Cancel links; Ok stores which button is
 * checked and accepts, while Cancel rejects and leaves kCancelled in place.
 */
#include "editor/ui/frm_paste.h"

#include <QEvent>
#include <QLabel>
#include <QRadioButton>

#include "common/lang_text.h"
#include "common/widgets/link_label.h"

namespace glora {
namespace {

constexpr int kTextCaption = 265;
constexpr int kTextMessage = 266;
constexpr int kTextQuestion = 267;
constexpr int kTextShrink = 268;
constexpr int kTextKeepAspect = 269;
constexpr int kTextCancel = 270;

}  // namespace

FrmPaste::FrmPaste(const LanguageState& language, QWidget* parent)
    : QDialog(parent), m_language(language) {
    setObjectName("FrmPaste");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(360, 150);

    m_lbL = new QLabel(this);
    m_lbL->setObjectName("lbL");
    m_lbL->setGeometry(12, 10, 336, 18);
    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");
    m_label1->setGeometry(12, 32, 336, 18);
    // The English captions hold only until Form_Activate, called at the end of the constructor,
    // puts the language's texts in.
    m_opt0 = new QRadioButton(QStringLiteral("Fit To Shrink"), this);
    m_opt0->setObjectName("OptPaste0");
    m_opt0->setGeometry(24, 56, 324, 22);
    // Shrink to fit is checked at first, so Ok without a click answers kShrinkToFit.
    m_opt0->setChecked(true);
    m_opt1 = new QRadioButton(QStringLiteral("Fit To Shrink (Keep Aspect)"), this);
    m_opt1->setObjectName("OptPaste1");
    m_opt1->setGeometry(24, 80, 324, 22);
    m_cmdOk = new LinkLabel(QString(), this);
    m_cmdOk->setObjectName("CmdOk");
    m_cmdOk->setGeometry(200, 118, 60, 20);
    m_cmdCancel = new LinkLabel(QString(), this);
    m_cmdCancel->setObjectName("CmdCancel");
    m_cmdCancel->setGeometry(268, 118, 80, 20);
    connect(m_cmdOk, &LinkLabel::Click, this, [this] {
        // Only two options exist, so anything but the first is keep-aspect.
        m_pasteChoice = m_opt0->isChecked() ? kShrinkToFit : kShrinkKeepAspect;
        accept();
    });
    connect(m_cmdCancel, &LinkLabel::Click, this, &QDialog::reject);
    Form_Activate();
}

void FrmPaste::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    m_lbL->setText(text(kTextMessage));
    m_label1->setText(text(kTextQuestion));
    m_opt0->setText(text(kTextShrink));
    m_opt1->setText(text(kTextKeepAspect));
    m_cmdCancel->setText(text(kTextCancel));
    m_cmdOk->setText(text(kTextOk));
}

bool FrmPaste::event(QEvent* event) {
    // The texts are read again each time the window is activated, so a language change shows.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

}  // namespace glora
