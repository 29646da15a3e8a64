/*
 * Gathers the five words an image list's lines use, each read from the current language by its
 * text number.
 */
#include "common/widgets/image_line_words.h"

namespace glora {

ImageLineWords LineWordsOf(const LanguageState& language) {
    ImageLineWords words;
    // Each field starts out English and is filled only from the language's text.
    TakeLangText(language, kTextMonochrome, words.Monochrome);
    TakeLangText(language, kTextColors16, words.Colors16);
    TakeLangText(language, kTextColors256, words.Colors256);
    TakeLangText(language, kTextTrueColor, words.TrueColor);
    TakeLangText(language, kTextUnreadableImage, words.Unreadable);
    return words;
}

}  // namespace glora
