#pragma once

namespace glora {

class FrmPixmora;
class SuiteLinks;
class UserMessages;
struct LanguageState;

// Wires the editor's links to the rest of the suite: the File menu's "&Tierpack..." and
// "&Reelpack..." start the builders, the Help menu opens the help page (F1), the web page, a mail
// (enabled only while a mail address is set) and the about box. Everything named must outlive
// the window.
void ConnectSuiteLinks(FrmPixmora& window, SuiteLinks& links, const LanguageState& language);

}  // namespace glora
