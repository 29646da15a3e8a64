/*
 * Loads and saves the explorer's lasting check-box choices through Settings, and turns a random
 * number into a tip text number.
 */
#include "explorer/model/explorer_choices.h"

#include <algorithm>

namespace glora {

ExplorerChoices LoadExplorerChoices(const Settings& settings) {
    ExplorerChoices choices;
    for (int i = 0; i < Settings::kFileKindCount; ++i) {
        choices.kinds[i] = settings.FileKindOr(i, choices.kinds[i]);
    }
    choices.linuxCursors = settings.LinuxCursorsOr(choices.linuxCursors);
    choices.subfolders = settings.SubfoldersOr(choices.subfolders);
    return choices;
}

Status SaveExplorerChoices(const Settings& settings, const ExplorerChoices& choices,
                           const std::string& language) {
    // Every write is attempted even after one fails; `first` keeps the earliest failure and
    // ignores later ones.
    Status first = settings.SetLanguage(language);
    for (int i = 0; i < Settings::kFileKindCount; ++i) {
        Status st = settings.SetFileKind(i, choices.kinds[i]);
        if (first && !st) first = st;
    }
    for (Status st : {settings.SetLinuxCursors(choices.linuxCursors),
                      settings.SetSubfolders(choices.subfolders)}) {
        if (first && !st) first = st;
    }
    return first;
}

int TipTextNumber(double random) {
    // The clamp keeps a value outside [0, 1) within the ten tips. For example, 0.37 × 10 gives 3,
    // which selects text 224.
    const int offset = std::clamp(static_cast<int>(random * kTipCount), 0, kTipCount - 1);
    return kFirstTipText + offset;
}

}  // namespace glora
