#pragma once

#include <QIcon>
#include <QString>

namespace glora {

// The icon of one of the suite's programs ("pixwright", "glyphtrawl", "tierpack", "reelpack"):
// the desktop theme's when it has one (the installed hicolor icons), else the one built into
// the program, at 16, 32, 48 and 256 pixels.
QIcon SuiteIcon(const QString& program);

}  // namespace glora
