#include "common/widgets/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace glora {
namespace {

// Qt 6 asks for the file dialog's "Folder" type in a context of its own that catalogues made
// for the file dialog's older home do not hold yet: those words are looked up there too.
class QtCatalogue final : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QAbstractFileIconProvider") == 0) {
            text = QTranslator::translate("QFileDialog", source, nullptr, n);
        }
        return text;
    }
};

}  // namespace

bool InstallQtTranslations(const std::string& locale) {
    // One catalogue at a time, owned by the application; the locale it was loaded for is kept so
    // that asking again for the same language reads nothing.
    static QPointer<QTranslator> installed;
    static std::string installedLocale;
    if (locale == installedLocale) return !installed.isNull();
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installedLocale = locale;
    // Dates and numbers in Qt's own dialogs (the file dialog's columns) follow the language too;
    // the desktop's own formats stay while they are of that language.
    const QLocale wanted(QString::fromStdString(locale));
    QLocale::setDefault(locale.empty() || wanted.language() == QLocale::system().language()
                            ? QLocale::system()
                            : wanted);
    if (locale.empty() || QCoreApplication::instance() == nullptr) return false;
    auto* translator = new QtCatalogue(QCoreApplication::instance());
    if (!translator->load(QLocale(QString::fromStdString(locale)), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace glora
