#include "app/platform/toolkit/dialog_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvo::tk {

namespace {

bool& French() {
  static bool french = false;
  return french;
}

// Qt's own French texts, installed while the program speaks French.
QTranslator& QtFrench() {
  static QTranslator translator;
  return translator;
}

}  // namespace

bool SetDialogLanguage(bool french) {
  QTranslator& qt = QtFrench();
  French() = french;
  if (!french) {
    if (!qt.isEmpty()) QCoreApplication::removeTranslator(&qt);
    return true;
  }
  if (qt.isEmpty()) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!qt.load(QLocale(QLocale::French), "qtbase", "_", folder)) {
      qWarning("French texts of the standard dialogs not found in %s", qPrintable(folder));
      return false;
    }
  }
  // Installing it again only puts it first.
  QCoreApplication::installTranslator(&qt);
  return true;
}

bool DialogLanguageFrench() { return French(); }

}  // namespace tarvo::tk
