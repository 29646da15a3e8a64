#pragma once

#include "platform/io/status.h"

namespace glora {

// The explorer's words for why a listed icon cannot be read again.
constexpr int kTextFileGone = 320;
constexpr int kTextFileChanged = 321;

// The text for a reason the source of a listed icon gives, 0 when it has none of its own (the
// system's words are shown).
int SourceReasonText(StatusCode code);

}  // namespace glora
