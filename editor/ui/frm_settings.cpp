/*
 * Settings dialog that edits two things: whether ".ico" files open in the editor, and the
 * interface language. The dialog works on its own copies of Settings and of the desktop paths. Ok
 * writes the association and the language and then accepts, while Cancel only rejects. A language
 * switch in the combo takes effect at once through LanguageSwitched, which refreshes the main
 * window and then this dialog.
 */
#include "editor/ui/frm_settings.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>

#include "common/lang_text.h"
#include "common/widgets/language_combo.h"
#include "common/widgets/link_label.h"

namespace glora {
namespace {

constexpr int kTextCaption = 197;
constexpr int kTextCheck1 = 189;
constexpr int kTextLabel1 = 195;
constexpr int kTextCancel = 196;

}  // namespace

FrmSettings::FrmSettings(LanguageState& language, Settings settings, DesktopPaths desktop,
                         std::filesystem::path appFolder, std::function<void()> activateMain,
                         QWidget* parent)
    : QDialog(parent),
      m_language(language),
      m_settings(std::move(settings)),
      m_desktop(std::move(desktop)),
      m_appFolder(std::move(appFolder)),
      m_activateMain(std::move(activateMain)) {
    setObjectName("FrmSettings");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(330, 150);

    m_check1 = new QCheckBox(this);
    m_check1->setObjectName("Check1");
    m_check1->setGeometry(12, 12, 306, 22);
    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");
    m_label1->setGeometry(12, 46, 306, 18);
    m_combo1 = new LanguageCombo(m_language, this);
    m_combo1->setObjectName("Combo1");
    m_combo1->setGeometry(12, 68, 306, 24);
    m_label2 = new LinkLabel(QString(), this);
    m_label2->setObjectName("Label2");
    m_label2->setGeometry(170, 116, 60, 20);
    m_label3 = new LinkLabel(QString(), this);
    m_label3->setObjectName("Label3");
    m_label3->setGeometry(238, 116, 80, 20);
    connect(m_label2, &LinkLabel::Click, this, &FrmSettings::Ok);
    connect(m_label3, &LinkLabel::Click, this, &QDialog::reject);

    // Captions come first; then the checkbox shows the association as it stands on the desktop
    // now.
    Form_Activate();
    m_check1->setChecked(IsIcoAssociated(m_desktop, m_appFolder));
    // Connected before Fill, so a Switched signal emitted while filling already refreshes the
    // captions.
    connect(m_combo1, &LanguageCombo::Switched, this, &FrmSettings::LanguageSwitched);
    m_combo1->Fill();
}

void FrmSettings::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    m_check1->setText(text(kTextCheck1));
    m_label1->setText(text(kTextLabel1));
    m_label3->setText(text(kTextCancel));
    m_label2->setText(text(kTextOk));
}

bool FrmSettings::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

void FrmSettings::LanguageSwitched() {
    // The main window is refreshed first; the dialog then re-reads its own captions in the new
    // language.
    if (m_activateMain) m_activateMain();
    Form_Activate();
}

void FrmSettings::Ok() {
    // A failed association is silent, as the registry's failures always were.
    (void)SetIcoAssociation(m_desktop, m_appFolder, m_check1->isChecked());
    // With no language listed nothing is stored, and the next start uses the default.
    if (m_combo1->currentIndex() >= 0) {
        (void)m_settings.SetLanguage(m_combo1->currentText().toStdString());
    }
    // Closes with acceptance only after both stores were attempted, whatever their results.
    accept();
}

}  // namespace glora
