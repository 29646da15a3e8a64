/*
 * Maps a source status code to the explorer's own text number. Only not-found and changed have
 * one; any other code yields 0.
 */
#include "explorer/model/source_reasons.h"

namespace glora {

int SourceReasonText(StatusCode code) {
    static constexpr struct {
        StatusCode code;
        int text;
    } kReasons[] = {{StatusCode::kNotFound, kTextFileGone},
                    {StatusCode::kChanged, kTextFileChanged}};
    for (const auto& reason : kReasons) {
        if (reason.code == code) return reason.text;
    }
    return 0;
}

}  // namespace glora
