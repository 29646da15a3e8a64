#pragma once

#include <string>

namespace glora {

// The language file of a user who has not chosen one: the desktop's message language, from the
// first of LC_ALL, LC_MESSAGES and LANG that is set (as the C library takes them), Russian for
// "ru" and "ru_*", else English. Any argument may be null (not set).
std::string DesktopLanguageFile(const char* lcAll, const char* lcMessages, const char* lang);
// Of the environment.
std::string DesktopLanguageFile();

}  // namespace glora
