// The least a Qt Widgets program shows: one window with a label and a button.
// The programs' start-up is measured against it (scripts/startup_times.py).
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Надпись")));
  layout->addWidget(new QPushButton(QStringLiteral("Кнопка")));
  window.show();
  return QApplication::exec();
}
