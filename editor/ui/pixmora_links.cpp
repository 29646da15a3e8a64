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
    auto on = [&](const char* name, auto command) {
        QAction* action = menus.Action(QString::fromLatin1(name));
        action->setEnabled(true);
        QObject::connect(action, &QAction::triggered, &window, command);
    };
    on("MnuCreateResource", [&links] { links.StartSibling(kTierpack); });
    on("mnuANI", [&links] { links.StartSibling(kReelpack); });
    on("mnuHelpItem", [&links, &language] { links.ShowHelp(language.LangFile); });
    on("mnuWWW", [&links, &language] { links.OpenWebPage(language.LangFile); });
    on("mnuEmail", [&links] { links.MailAuthors(); });
    on("MnuAbout", [&window, &links, &language] {
        FrmAbout about([&links, &language] { links.OpenWebPage(language.LangFile); }, &window);
        about.ShowModal();
    });

    // The mail item follows the settings file: checked whenever the Help menu opens.
    QAction* mail = menus.Action("mnuEmail");
    mail->setEnabled(links.CanMail());
    for (QObject* owner : mail->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner))
            QObject::connect(menu, &QMenu::aboutToShow, &window,
                             [mail, &links] { mail->setEnabled(links.CanMail()); });
    }
}

}  // namespace glora
