/*
 * Implements the frame shared by the builder windows. It creates the side panel's commands and
 * wires each one to the builder's virtual handler, followed by Refresh. ApplyTexts sets the
 * captions, lets the panel fit its width, has the builder place its controls to the right and
 * keeps the window tall enough for the open panel. Refresh asks the builder which commands apply
 * and greys the rest. Once offered, the language menu lists the files of the current language
 * folder and applies the texts again after a choice.
 */
#include "common/widgets/builder_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QMenu>
#include <QStyle>

#include "common/lang_text.h"
#include "common/language_files.h"
#include "common/widgets/command_panel.h"

namespace glora {
namespace {

// This gap separates the window edge from the panel and the panel from the builder's controls;
// hence the panel width plus 2 * kMargin passed to PlaceOwnControls.
constexpr int kMargin = 8;

}  // namespace

BuilderWindow::BuilderWindow(const LanguageState& language, const BuilderPanelTexts& texts,
                             int panelOpenHeight, QWidget* parent)
    : QWidget(parent),
      m_language(language),
      m_texts(texts),
      m_panel(new CommandPanel(panelOpenHeight, this)) {
    m_panel->move(kMargin, kMargin);
    QStyle* s = style();
    m_add = m_panel->AddCommand(s->standardIcon(QStyle::SP_FileDialogNewFolder));
    m_delete = m_panel->AddCommand(s->standardIcon(QStyle::SP_TrashIcon));
    m_save = m_panel->AddCommand(s->standardIcon(QStyle::SP_DialogSaveButton));
    // A text number of 0 means there is no Export row, and m_export stays null; ApplyTexts and
    // Refresh check for that.
    if (texts.Export != 0) {
        m_export = m_panel->AddCommand(s->standardIcon(QStyle::SP_DriveFDIcon));
        connect(m_export, &LinkLabel::Click, this, [this] {
            OnExport();
            Refresh();
        });
    }
    m_helpLabel = m_panel->AddCommand(s->standardIcon(QStyle::SP_DialogHelpButton));
    // Exit is added as the exit command and is last at this point; the language command is later
    // inserted before it.
    m_exit = m_panel->AddCommand(s->standardIcon(QStyle::SP_DialogCloseButton), true);

    connect(m_add, &LinkLabel::Click, this, [this] {
        OnAdd();
        Refresh();
    });
    // Delete goes through RunDelete, so other places that offer it run the same handler and
    // refresh.
    connect(m_delete, &LinkLabel::Click, this, &BuilderWindow::RunDelete);
    connect(m_save, &LinkLabel::Click, this, [this] {
        OnSave();
        Refresh();
    });
    connect(m_helpLabel, &LinkLabel::Click, this, [this] {
        if (m_help) m_help();
    });
    // Exit only asks the window to close; closeEvent decides through MayClose.
    connect(m_exit, &LinkLabel::Click, this, &QWidget::close);
}

void BuilderWindow::OfferLanguages(std::function<void(const std::string&)> choose) {
    m_chooseLanguage = std::move(choose);
    // A second call only replaces the callback and texts; the row is added once.
    if (m_languageLabel == nullptr) {
        m_languageLabel = m_panel->AddCommand(
            style()->standardIcon(QStyle::SP_FileDialogDetailedView), false, m_exit);
        connect(m_languageLabel, &LinkLabel::Click, this, &BuilderWindow::ShowLanguageMenu);
    }
    ApplyTexts();
}

void BuilderWindow::ShowLanguageMenu() {
    QMenu menu(this);
    menu.setObjectName("LanguageMenu");
    auto* group = new QActionGroup(&menu);
    for (const std::string& name : LanguageFileNames(ListedLanguageFolder(m_language))) {
        // The menu shows the name; the choice keeps the file name's own bytes.
        QAction* item = menu.addAction(QString::fromStdString(name));
        item->setCheckable(true);
        // The current file is ticked by comparing file names exactly.
        item->setChecked(name == m_language.LangFile);
        group->addAction(item);
        // The name is captured by value because the loop variable is gone by the time an item is
        // triggered.
        connect(item, &QAction::triggered, this, [this, name] {
            if (m_chooseLanguage) m_chooseLanguage(name);
            ApplyTexts();
        });
    }
    // exec blocks until the menu closes; the action group is a child of the menu and goes with it.
    menu.exec(m_languageLabel->mapToGlobal(QPoint(0, m_languageLabel->height())));
}

QString BuilderWindow::Text(int number) const {
    return QString::fromStdString(LangText(m_language, number));
}

void BuilderWindow::ApplyTexts() {
    setWindowTitle(Text(m_texts.Caption));
    m_panel->Heading()->SetCaptionTitle(Text(m_texts.Heading));
    m_add->setText(Text(m_texts.Add));
    m_delete->setText(Text(m_texts.Delete));
    m_save->setText(Text(m_texts.Save));
    if (m_export != nullptr) m_export->setText(Text(m_texts.Export));
    m_helpLabel->setText(Text(m_texts.Help));
    m_exit->setText(Text(m_texts.Exit));
    if (m_languageLabel != nullptr) m_languageLabel->setText(Text(kTextLanguageCommand));
    ApplyOwnTexts();
    // The panel takes the width its texts need; everything else moves over.
    m_panel->FitTexts();
    PlaceOwnControls(m_panel->width() + 2 * kMargin);
    // The open panel (longer with the language command) stays inside the window.
    const int panelBottom = m_panel->y() + m_panel->OpenHeight() + kMargin;
    // The window only ever grows here: a panel at y 8 with an open height of 200 needs 8 + 200 + 8
    // = 216.
    if (height() < panelBottom) setFixedHeight(panelBottom);
}

void BuilderWindow::Refresh() {
    RefreshOwnControls();
    // The builder's controls are refreshed first, then the commands are enabled as the model now
    // says.
    m_panel->SetCommandEnabled(m_save, SaveEnabled());
    m_panel->SetCommandEnabled(m_delete, DeleteEnabled());
    if (m_export != nullptr) m_panel->SetCommandEnabled(m_export, ExportEnabled());
}

void BuilderWindow::RunDelete() {
    OnDelete();
    Refresh();
}

void BuilderWindow::changeEvent(QEvent* event) {
    // Texts are read again only when the window becomes active, not when it loses activation; the
    // base handler still sees every change.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ApplyTexts();
    QWidget::changeEvent(event);
}

void BuilderWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, for example when the builder declines to close.
    if (MayClose()) {
        event->accept();
    } else {
        event->ignore();
    }
    // A Yes to the question has saved: Save is no longer offered.
    Refresh();
}

}  // namespace glora
