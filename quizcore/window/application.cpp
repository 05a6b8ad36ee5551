#include "application.h"

#include <QApplication>
#include <QLocale>

#include "form_window.h"
#include "table_check.h"
#include "values.h"

namespace quizcore::window {

void PrepareApplication() {
  const QString separator = QLocale::system().decimalPoint();
  if (separator.size() == 1) quizcore::SetDecimalSeparator(separator.front().unicode());
}

int RunProgram(int& argc, char** argv, const Table& table) {
#ifndef NDEBUG
  CheckTable(table);
#endif
  QApplication application(argc, argv);
  PrepareApplication();
  FormWindow window(table);
  window.show();
  return QApplication::exec();
}

}  // namespace quizcore::window
