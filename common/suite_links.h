#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/settings.h"

namespace glora {

class Launcher;

// Text numbers of the messages shown when a link leads nowhere; the subject follows the text.
inline constexpr int kTextHelpPageMissing = 285;    // subject: the page's file name
inline constexpr int kTextProgramMissing = 286;     // subject: the program's name
inline constexpr int kTextProgramNotStarted = 287;  // subject: the program's path
inline constexpr int kTextNoHandler = 288;          // subject: the address

// The suite's programs, by executable name.
inline constexpr std::string_view kPixwright = "pixwright";
inline constexpr std::string_view kGlyphtrawl = "glyphtrawl";
inline constexpr std::string_view kTierpack = "tierpack";
inline constexpr std::string_view kReelpack = "reelpack";

// A link that led nowhere: a text number and what it was about.
struct LinkFailure {
    int Text = 0;
    std::string Subject;
    bool operator==(const LinkFailure&) const = default;
};

// The message of a failure: `text` (the language's text of failure.Text), a blank line and the
// subject.
std::string LinkFailureText(std::string_view text, const LinkFailure& failure);

// Where the links of one program look.
struct LinkPlaces {
    // The running program's folder: its siblings are looked for here first.
    std::filesystem::path AppFolder;
    // Searched in order for the help pages.
    std::vector<std::filesystem::path> HelpFolders;
    // The PATH value searched for a sibling after the program's folder.
    std::string SearchPath;

    // The places of a program in `appFolder` with the environment's PATH.
    static LinkPlaces ForFolder(const std::filesystem::path& appFolder);
};

// The help, web, mail and sibling commands of one program's menus and links. Every command
// reports a failure (a missing page or program, an address nothing opens) through `report`
// instead of doing nothing, and answers whether it succeeded.
//
// The web page is the address in the settings key "webpage" when set, else the help's index
// page; the mail address is the settings key "email" when set, else the authors' address the
// program gives (kAuthorsAddress), and the mail command works only where the desktop has a mail
// program.
class SuiteLinks {
  public:
    using Report = std::function<void(const LinkFailure&)>;
    static constexpr std::string_view kWebPageKey = "webpage";
    static constexpr std::string_view kMailKey = "email";
    // Where the programs' mail items write to unless the settings name another address.
    static constexpr std::string_view kAuthorsAddress = "glyphoramont@example.org";

    // `program` is the executable name of the program the links belong to (its help page);
    // `mailAddress` the address the mail command writes to when the settings name none (none:
    // no mail command then).
    SuiteLinks(std::string program, LinkPlaces places, Settings settings, Launcher& launcher,
               Report report, std::string mailAddress = {});

    // The program's help page in the language of `langFile` (F1, the Contents item, Help links).
    bool ShowHelp(std::string_view langFile);
    // Starts the sibling program `executable` with no arguments.
    bool StartSibling(std::string_view executable);
    // The product web page (web menu items, the about box's link).
    bool OpenWebPage(std::string_view langFile);
    // True when there is an address and the desktop has a program for "mailto:" addresses: the
    // mail item is enabled only then.
    bool CanMail() const;
    // A new mail to the address, in the desktop's mail program.
    bool MailAuthors();

    const LinkPlaces& Places() const { return m_places; }

  private:
    bool Fail(int text, std::string subject);
    std::string MailAddress() const;

    std::string m_program;
    LinkPlaces m_places;
    Settings m_settings;
    Launcher& m_launcher;
    Report m_report;
    std::string m_mailAddress;
};

}  // namespace glora
