/*
 * Picks the language file for a user with no choice from the locale environment variables, taken
 * in the C library's order.
 */
#include "common/desktop_language.h"

#include <cstdlib>
#include <string_view>

#include "common/settings.h"

namespace glora {

std::string DesktopLanguageFile(const char* lcAll, const char* lcMessages, const char* lang) {
    std::string_view locale;
    for (const char* value : {lcAll, lcMessages, lang}) {
        // An empty variable counts as unset, so the search goes on to the next one.
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    // "ru", "ru_RU.UTF-8", "ru_UA@euro": the language is what stands before '_', '.' or '@'.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // Only Russian is recognised; any other locale, or none, gives the default file.
    return language == "ru" ? "russian.lng" : std::string(Settings::kDefaultLanguage);
}

std::string DesktopLanguageFile() {
    return DesktopLanguageFile(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

}  // namespace glora
