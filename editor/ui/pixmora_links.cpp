/*
 * Connects the editor window's suite items (the two builders, help, web page, mail and about box)
 * to a SuiteLinks object. Each item is enabled and its triggered signal runs a lambda that holds
 * references to links and language, with the window as the connection's context. The mail item
 * then takes its enabled state from CanMail and rechecks it whenever a menu holding it opens.
 */
#include "editor/ui/pixmora_links.h"

#include <QAction>
#include <QMenu>

#include "common/lang_text.h"
#include "common/suite_links.h"
#include "common/widgets/frm_about.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/pixmora_menus.h"

namespace glora {

void ConnectSuiteLinks(FrmPixmora& window, SuiteLinks& links, const LanguageState& language) {
    PixmoraMenus& menus = window.Menus();
    // Enabling here overrides the disabled state most items are built with.
    auto on = [&](MenuItem item, auto command) {
        QAction* action = menus.Item(item);
        action->setEnabled(true);
        QObject::connect(action, &QAction::triggered, &window, command);
    };
    on(MenuItem::kMnuCreateResource, [&links] { links.StartSibling(kTierpack); });
    on(MenuItem::kMnuAni, [&links] { links.StartSibling(kReelpack); });
    on(MenuItem::kMnuHelpItem, [&links, &language] { links.ShowHelp(language.LangFile); });
    on(MenuItem::kMnuWww, [&links, &language] { links.OpenWebPage(language.LangFile); });
    on(MenuItem::kMnuEmail, [&links] { links.MailAuthors(); });
    on(MenuItem::kMnuAbout, [&window, &links, &language] {
        FrmAbout about([&links, &language] { links.OpenWebPage(language.LangFile); }, &window,
                       FrmAbout::kEditorSize, &language);
        about.ShowModal();
    });

    // The mail item follows the settings file: checked whenever the Help menu opens.
    QAction* mail = menus.Item(MenuItem::kMnuEmail);
    // This must come after the `on` calls, which enabled mail unconditionally.
    mail->setEnabled(links.CanMail());
    // Only QMenu owners get the aboutToShow hook, so every menu holding the action refreshes it.
    for (QObject* owner : mail->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner))
            QObject::connect(menu, &QMenu::aboutToShow, &window,
                             [mail, &links] { mail->setEnabled(links.CanMail()); });
    }
}

}  // namespace glora
