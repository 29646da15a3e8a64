/*
 * Shows the lines of an IconImageList in a localized QInputDialog drop-down that cannot be edited,
 * and returns the index of the chosen line, or -1 when the dialog is cancelled.
 */
#include "tierset/ui/qt_tier_image_chooser.h"

#include <QInputDialog>
#include <QStringList>

#include "common/lang_text.h"

namespace glora {
namespace {

constexpr int kTextChooserTitle = 181;
constexpr int kTextChooserPrompt = 183;

}  // namespace

int QtTierImageChooser::ChooseImage(const IconImageList& list) {
    QStringList lines;
    for (const std::string& line : list.Lines) lines.push_back(QString::fromStdString(line));
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        m_parent, QString::fromStdString(LangText(m_language, kTextChooserTitle)),
        QString::fromStdString(LangText(m_language, kTextChooserPrompt)), lines,
        list.Selected < 0 ? 0 : list.Selected, false, &ok);
    // The chosen text is mapped back with indexOf, which returns the first match if two lines read
    // the same.
    return ok ? static_cast<int>(lines.indexOf(chosen)) : -1;
}

}  // namespace glora
