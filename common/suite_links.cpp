/*
 * Carries out one program's help, web, sibling and mail commands. Each command finds its target
 * through the help-page or program lookup and hands it to the shared Launcher. On a miss or a
 * refused launch it calls Fail, which passes a text number and subject to the report callback and
 * answers false. The "webpage" and "email" keys are read anew on every web or mail command, so a
 * changed setting takes effect without building a new object.
 */
#include "common/suite_links.h"

#include <cstdlib>

#include "common/help_pages.h"
#include "common/launcher.h"
#include "common/program_lookup.h"

namespace glora {
namespace {

// Lowers ASCII capitals of `text` only, so `prefix` must already be lower case; "MAILTO:x" matches
// "mailto:". Only the prefix's length is compared.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

// Strips blanks and tabs at both ends; an all-blank value becomes empty, which the callers treat
// as an unset key.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string LinkFailureText(std::string_view text, const LinkFailure& failure) {
    return std::string(text) + "\n\n" + failure.Subject;
}

LinkPlaces LinkPlaces::ForFolder(const std::filesystem::path& appFolder) {
    // An unset PATH gives an empty SearchPath rather than a null pointer.
    const char* path = std::getenv("PATH");
    return {appFolder, glora::HelpFolders(appFolder), path ? path : ""};
}

SuiteLinks::SuiteLinks(std::string program, LinkPlaces places, Settings settings,
                       Launcher& launcher, Report report, std::string mailAddress)
    : m_program(std::move(program)),
      m_places(std::move(places)),
      m_settings(std::move(settings)),
      m_launcher(launcher),
      m_report(std::move(report)),
      m_mailAddress(std::move(mailAddress)) {}

// The report callback is optional: without one the failure is dropped, but the command still
// answers false.
bool SuiteLinks::Fail(int text, std::string subject) {
    if (m_report) m_report({text, std::move(subject)});
    return false;
}

bool SuiteLinks::ShowHelp(std::string_view langFile) {
    const std::filesystem::path page = FindHelpPage(m_program, langFile, m_places.HelpFolders);
    if (page.empty()) return Fail(kTextHelpPageMissing, m_program + ".html");
    if (!m_launcher.OpenFile(page)) return Fail(kTextNoHandler, page.string());
    return true;
}

bool SuiteLinks::StartSibling(std::string_view executable) {
    const std::filesystem::path program =
        FindSibling(executable, m_places.AppFolder, m_places.SearchPath);
    if (program.empty()) return Fail(kTextProgramMissing, std::string(executable));
    if (!m_launcher.StartProgram(program, {}))
        return Fail(kTextProgramNotStarted, program.string());
    return true;
}

bool SuiteLinks::OpenWebPage(std::string_view langFile) {
    // A set address wins over the help index; either way a refused launch is reported with the
    // address or page it tried.
    const std::string address = Trimmed(m_settings.Read(kWebPageKey));
    if (!address.empty()) {
        // `||` calls Fail only when OpenUrl answers false, and Fail's false becomes the result.
        return m_launcher.OpenUrl(address) || Fail(kTextNoHandler, address);
    }
    const std::filesystem::path index =
        FindHelpPage(kHelpIndexPage, langFile, m_places.HelpFolders);
    if (index.empty()) return Fail(kTextHelpPageMissing, std::string(kHelpIndexPage) + ".html");
    return m_launcher.OpenFile(index) || Fail(kTextNoHandler, index.string());
}

std::string SuiteLinks::MailAddress() const {
    const std::string address = Trimmed(m_settings.Read(kMailKey));
    return address.empty() ? m_mailAddress : address;
}

bool SuiteLinks::CanMail() const {
    return !MailAddress().empty() && m_launcher.HandlesScheme("mailto");
}

// An empty address answers false without a report, unlike the other commands.
bool SuiteLinks::MailAuthors() {
    const std::string address = MailAddress();
    if (address.empty()) return false;
    // Adds the scheme only when it is missing: "a@b" becomes "mailto:a@b", while "Mailto:a@b" is
    // passed as it stands.
    const std::string target = StartsWithNoCase(address, "mailto:") ? address : "mailto:" + address;
    return m_launcher.OpenUrl(target) || Fail(kTextNoHandler, target);
}

}  // namespace glora
