#pragma once

#include "cli/command.h"

namespace glora {

// The commands, one file each; command_table.cpp lists them.
const Command& ListCommand();
const Command& ConvertCommand();
const Command& ReplaceCommand();
const Command& InfoCommand();
const Command& ExtractCommand();
const Command& PackCommand();
const Command& AniCommand();
const Command& XcursorCommand();
const Command& CursorThemeCommand();
const Command& ThumbnailCommand();

}  // namespace glora
