#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "form_window.h"
#include "table_check.h"
#include "values.h"

namespace quizcore::window {

namespace {

// The windows speak Russian whatever the locale, so Qt's own texts (a text
// box's context menu) do too. Without the translation they stay in English.
void LoadQtRussian() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void PrepareApplication() {
  const QString separator = QLocale::system().decimalPoint();
  if (separator.size() == 1) quizcore::SetDecimalSeparator(separator.front().unicode());
  LoadQtRussian();
}

int RunProgram(int& argc, char** argv, const ProgramIdentity& identity, const Table& table) {
#ifndef NDEBUG
  CheckTable(table);
#endif
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromStdString(identity.Name));
  QApplication::setApplicationVersion(QString::fromStdString(identity.Version));
  QGuiApplication::setDesktopFileName(QString::fromStdString(identity.DesktopId));
  QApplication::setWindowIcon(QIcon(QString::fromStdString(identity.Icon)));
  PrepareApplication();
  FormWindow window(table);
  window.show();
  return QApplication::exec();
}

}  // namespace quizcore::window
