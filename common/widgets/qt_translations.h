#pragma once

#include <string>

namespace glora {

// Qt's own texts (standard buttons of message boxes, the file dialog's labels and buttons) in
// the program's language: installs the qtbase catalogue of Qt's translations folder for
// `locale` ("ru"), replacing the one installed before, so switching the language switches them
// live. An empty locale, or one without a catalogue, leaves Qt's English. The default QLocale
// (the dates of the file dialog) becomes that language's unless the desktop's is of it already.
// Answers whether a catalogue is in force. Needs a QApplication.
bool InstallQtTranslations(const std::string& locale);

}  // namespace glora
