#include "application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "fonts.h"
#include "form_window.h"
#include "table_check.h"
#include "values.h"
#include "window_icon.h"

namespace quizcore::window {
namespace {

// The variables a window system is found by, with their values where set.
std::string NamedDisplays() {
  std::string named;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    named += (named.empty() ? "" : ", ") + std::string(variable) + "=\"" + value + "\"";
  }
  return named;
}

// Qt's messages while the QApplication is made. Where no window system can
// be reached, Qt ends with a fatal error whose advice (to reinstall the
// application) sends an administrator the wrong way, and with an abort that
// leaves a core dump. Instead the program says, in Russian and English, that
// it needs a graphical desktop, and ends with status 1; Qt's warnings follow
// when a display was named, as they tell why it could not be opened. Once
// the application is made, the held messages go on to the handler before.
class StartWatch {
 public:
  explicit StartWatch(std::string program) : program_(std::move(program)) {
    active_ = this;
    previous_ = qInstallMessageHandler(&Take);
  }
  StartWatch(const StartWatch&) = delete;
  StartWatch& operator=(const StartWatch&) = delete;
  ~StartWatch() { Done(); }

  void Done() {
    if (active_ != this) return;
    qInstallMessageHandler(previous_);
    active_ = nullptr;
    const std::lock_guard lock(mutex_);
    for (const Held& message : held_) {
      const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
      previous_(message.Type, context, message.Text);
    }
    held_.clear();
  }

 private:
  struct Held {
    QtMsgType Type;
    std::string Category;
    QString Text;
  };

  static void Take(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    StartWatch& watch = *active_;
    if (type == QtFatalMsg) watch.NoDesktop();
    const std::lock_guard lock(watch.mutex_);
    watch.held_.push_back({type, context.category ? context.category : "", text});
  }

  [[noreturn]] void NoDesktop() {
    const std::string named = NamedDisplays();
    const std::string russian =
        "программе нужен графический рабочий стол, " +
        (named.empty() ? "а его здесь нет: не заданы ни DISPLAY, ни WAYLAND_DISPLAY (так бывает "
                         "при входе по ssh)"
                       : "а дисплей " + named + " не открывается") +
        ". Запустите её на рабочем столе: из меню или в терминале рабочего стола.";
    const std::string english =
        "the program needs a graphical desktop, " +
        (named.empty() ? "and there is none here: neither DISPLAY nor WAYLAND_DISPLAY is set (as "
                         "over ssh)"
                       : "and the display " + named + " cannot be opened") +
        ". Start it on a desktop: from the menu or in a terminal there.";
    for (const std::string& line : {russian, english}) {
      std::fprintf(stderr, "%s: %s\n", program_.c_str(), line.c_str());
    }
    if (!named.empty()) {
      const std::lock_guard lock(mutex_);
      for (const Held& message : held_) {
        std::fprintf(stderr, "%s%s%s\n", message.Category.c_str(),
                     message.Category.empty() ? "" : ": ", message.Text.toUtf8().constData());
      }
    }
    std::fflush(stderr);
    std::_Exit(1);
  }

  static inline StartWatch* active_ = nullptr;
  std::string program_;
  QtMessageHandler previous_ = nullptr;
  std::mutex mutex_;
  std::vector<Held> held_;
};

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

// The windows' font is the application's, so that no font loads that the
// windows never show: a text box lays out its empty text in the
// application's font before it takes its own. (Its menu is in the box's
// font either way.)
void UseWindowFont() { QApplication::setFont(ToQFont(DefaultFont())); }

}  // namespace

void PrepareApplication() {
  UseWindowFont();
  const QString separator = QLocale::system().decimalPoint();
  if (separator.size() == 1) quizcore::SetDecimalSeparator(separator.front().unicode());
  LoadQtRussian();
}

int RunProgram(int& argc, char** argv, const ProgramIdentity& identity, const Table& table) {
  // Cheap next to building the window, so every build stops on a faulty table.
  CheckTable(table);
  StartWatch watch(identity.Name);
  QApplication application(argc, argv);
  watch.Done();
  QApplication::setApplicationName(QString::fromStdString(identity.Name));
  QApplication::setApplicationVersion(QString::fromStdString(identity.Version));
  QGuiApplication::setDesktopFileName(QString::fromStdString(identity.DesktopId));
  QApplication::setWindowIcon(WindowIcon(QString::fromStdString(identity.Icon)));
  PrepareApplication();
  FormWindow window(table);
  window.show();
  return QApplication::exec();
}

}  // namespace quizcore::window
