#pragma once

#include <cstdint>

#include <QColor>

namespace glora {

// The colours the desktop scheme gives buttons. The suite paints with fixed stand-ins so that
// every program (and every test) sees the same pixels; the button face matches the editor's.
struct SystemColors {
    QColor buttonFace{0xE0, 0xE0, 0xE0};
    QColor buttonShadow{0x80, 0x80, 0x80};
    QColor buttonHighlight{0xFF, 0xFF, 0xFF};
    QColor darkShadow{0x40, 0x40, 0x40};
    QColor light{0xE0, 0xE0, 0xE0};
    QColor grayText{0x80, 0x80, 0x80};
    QColor window{0xFF, 0xFF, 0xFF};
    QColor windowText{0x00, 0x00, 0x00};

    // A suite colour (&H00BBGGRR, red in the low byte) as a QColor. Negative values are system
    // colours, &H80000000 plus the colour's number; numbers without a stand-in give the face.
    QColor Resolve(std::int32_t value) const;
};

// The system colour numbers the controls use (added to &H80000000).
constexpr std::int32_t kSystemColorFlag = static_cast<std::int32_t>(0x80000000u);
constexpr std::int32_t kSysButtonFace = kSystemColorFlag | 15;
constexpr std::int32_t kSysButtonShadow = kSystemColorFlag | 16;

// A plain suite colour (&H00BBGGRR) as a QColor.
QColor SuiteColor(std::uint32_t bgr);

}  // namespace glora
