#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "form_window.h"
#include "table_check.h"
#include "values.h"

namespace quizcore::window {

void PrepareApplication() {
  const QString separator = QLocale::system().decimalPoint();
  if (separator.size() == 1) quizcore::SetDecimalSeparator(separator.front().unicode());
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
