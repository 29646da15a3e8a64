#include "common/widgets/file_columns_in_language.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTreeView>

namespace glora {

QVariant FileColumnsInLanguage::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole ||
        (index.column() != kSizeColumn && index.column() != kDateColumn)) {
        return QIdentityProxyModel::data(index, role);
    }
    const QModelIndex source = mapToSource(index);
    if (index.column() == kSizeColumn) {
        // Folders show no size, as in Qt's own column.
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
    }
    return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
}

void ShowFileColumnsInLanguage(QFileDialog& dialog) {
    dialog.setProxyModel(new FileColumnsInLanguage(&dialog));
    // Size, type and date as wide as what they show (a Russian date is longer than an English
    // one); the name takes the rest.
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (const int column :
             {FileColumnsInLanguage::kSizeColumn, 2, FileColumnsInLanguage::kDateColumn}) {
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        }
    }
}

}  // namespace glora
