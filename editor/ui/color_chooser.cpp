/*
 * Opens a non-native QColorDialog at the current colour with its custom colours cleared to white,
 * and returns the chosen RGB, or nothing when the dialog is not accepted.
 */
#include "editor/ui/color_chooser.h"

#include <QColorDialog>

namespace glora {

std::optional<Color> ChooseColorWithDialog(Color current, QWidget* parent) {
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, Qt::white);
    QColorDialog dialog(QColor(RedOf(current), GreenOf(current), BlueOf(current)), parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor c = dialog.selectedColor();
    return Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue()));
}

}  // namespace glora
