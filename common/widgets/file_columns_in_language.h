#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace glora {

// Qt's file model writes sizes and dates in the desktop's locale. The dialogs show them in the
// chosen language's (the default locale), as the rest of the window; with the two alike nothing
// changes.
class FileColumnsInLanguage final : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override;

    static constexpr int kSizeColumn = 1;
    static constexpr int kDateColumn = 3;
};

// Puts the proxy between a (non-native) file dialog and its file model, and sizes the detail
// columns to show their values whole.
void ShowFileColumnsInLanguage(QFileDialog& dialog);

}  // namespace glora
