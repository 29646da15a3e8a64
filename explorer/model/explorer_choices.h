#pragma once

#include <string>

#include "common/settings.h"

namespace glora {

// The explorer's choices that outlive a run: the seven file-kind boxes, the Linux cursor box and
// the subfolder box.
struct ExplorerChoices {
    bool kinds[Settings::kFileKindCount] = {true, true, true, true, true, true, true};
    bool linuxCursors = Settings::kFileKindDesignState;
    bool subfolders = Settings::kSubfoldersDesignState;
};

// The Linux cursor box, whose kind is found by content: its text.
constexpr int kTextLinuxCursorsKind = 306;

// Read at start: each box keeps its design state unless its key holds a state.
ExplorerChoices LoadExplorerChoices(const Settings& settings);
// Written at close, with the language in force. The first failed write is answered.
Status SaveExplorerChoices(const Settings& settings, const ExplorerChoices& choices,
                           const std::string& language);

// The tips: texts 221 to 230, one chosen by `random` in [0, 1), each with the same chance.
constexpr int kFirstTipText = 221;
constexpr int kTipCount = 10;
int TipTextNumber(double random);

}  // namespace glora
