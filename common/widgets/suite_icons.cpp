/*
 * The four built-in PNG sizes form the fallback, which the theme lookup answers when the theme has
 * no icon of that name.
 */
#include "common/widgets/suite_icons.h"

namespace glora {

QIcon SuiteIcon(const QString& program) {
    QIcon builtIn;
    for (int size : {16, 32, 48, 256})
        builtIn.addFile(QStringLiteral(":/glyphoramont/icons/%1/%2.png").arg(size).arg(program),
                        QSize(size, size));
    return QIcon::fromTheme(program, builtIn);
}

}  // namespace glora
