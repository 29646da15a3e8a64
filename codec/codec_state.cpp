/*
 * Drops the decoded mask, colour and alpha a CodecState holds, so the next decode starts empty.
 */
#include "codec/codec_state.h"

namespace glora {

void ReleaseDecoded(CodecState& state) {
    state.DecodedMask.reset();
    state.DecodedColor.reset();
    state.DecodedAlpha = {};
}

}  // namespace glora
