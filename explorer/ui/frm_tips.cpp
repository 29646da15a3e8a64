/*
 * Builds the tips dialog: a pale yellow frame holding a bold title and a word-wrapped tip label, a
 * thin blue bar, then one row with the check box and the Next and Close buttons. The constructor
 * sets the button texts through Form_Activate and shows a first tip through NextTip. Close writes
 * the check box into the settings before accepting, while Next only replaces the tip text.
 */
#include "explorer/ui/frm_tips.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "explorer/model/explorer_choices.h"

namespace glora {

FrmTips::FrmTips(const LanguageState& language, const Settings& settings,
                 std::function<double()> random, QWidget* parent)
    : QDialog(parent), m_language(language), m_settings(settings), m_random(std::move(random)) {
    setWindowTitle(QStringLiteral("Tips & Tricks"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(QStringLiteral("FrmTips { background: white; }"));
    auto* frame = new QWidget;
    frame->setAutoFillBackground(true);
    frame->setStyleSheet(QStringLiteral("background: #FFFFC0;"));
    auto* title = new QLabel(QStringLiteral("Glyphtrawl"));
    QFont bold(QStringLiteral("Tahoma"), 9);
    bold.setBold(true);
    title->setFont(bold);
    m_tip = new QLabel;
    m_tip->setWordWrap(true);
    m_tip->setMinimumSize(265, 73);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(title);
    inner->addWidget(m_tip, 1);
    auto* bar = new QWidget;
    bar->setFixedHeight(3);
    bar->setStyleSheet(QStringLiteral("background: #677DD9;"));
    m_check = new QCheckBox;
    m_next = new QPushButton;
    m_close = new QPushButton;
    // Being the default button, Enter acts as Close and so also stores the check box.
    m_close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_check, 1);
    buttons->addWidget(m_next);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addWidget(bar);
    layout->addLayout(buttons);
    connect(m_next, &QPushButton::clicked, this, &FrmTips::NextTip);
    connect(m_close, &QPushButton::clicked, this, [this] {
        // The setting is written only on this path, so dismissing the dialog any other way leaves
        // it as it was.
        m_settings.SetShowTips(m_check->isChecked());
        accept();
    });
    // Both calls need the label and buttons made above, so they come last.
    Form_Activate();
    NextTip();
}

void FrmTips::Form_Activate() {
    m_next->setText(QString::fromStdString(LangText(m_language, 231)));
    m_close->setText(QString::fromStdString(LangText(m_language, 232)));
    m_check->setText(QString::fromStdString(LangText(m_language, 233)));
}

void FrmTips::NextTip() {
    // m_random answers a value in [0, 1), which TipTextNumber turns into the language text number
    // of a tip.
    m_tip->setText(QString::fromStdString(LangText(m_language, TipTextNumber(m_random()))));
}

}  // namespace glora
