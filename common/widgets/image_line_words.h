#pragma once

#include "codec/image_list.h"
#include "common/lang_text.h"

namespace glora {

// The depths' names, as the editor's Save As menu has them, and the word for an image that
// cannot be read.
inline constexpr int kTextMonochrome = 280;
inline constexpr int kTextColors16 = 281;
inline constexpr int kTextColors256 = 282;
inline constexpr int kTextTrueColor = 283;
inline constexpr int kTextUnreadableImage = 316;

// The words of an image list's lines in the current language; a word the file lacks stays
// English.
ImageLineWords LineWordsOf(const LanguageState& language);

}  // namespace glora
