/*
 * Gives option buttons and check boxes their own screen reader interface. InstallChoiceReading
 * registers ChoiceFactory with Qt, which calls it when an object's interface is wanted; the
 * factory picks the role and declines other objects. Each ChoiceAccessible reads caption, key and
 * state from the live button, so it has no copy to keep up to date.
 */
#include "choice_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QRadioButton>
#include <mutex>

#include "accessible_relations.h"
#include "accessible_tree.h"

namespace quizcore::window {
namespace {

class ChoiceAccessible : public QAccessibleWidget {
 public:
  ChoiceAccessible(QAbstractButton* button, QAccessible::Role role)
      : QAccessibleWidget(button, role) {}

  QString text(QAccessible::Text kind) const override {
    // A name set on the widget wins; the caption, less its '&', serves only when there is none.
    if (kind == QAccessible::Name && Button().accessibleName().isEmpty())
      return WithoutMnemonic(Button().text());
    if (kind == QAccessible::Accelerator)
      return QKeySequence::mnemonic(Button().text()).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button().isChecked();
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (Button().isEnabled()) names << toggleAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (!Button().isEnabled()) return;
    // Press and toggle both go through click(), which emits the button's signals as a mouse click
    // would, so whatever is connected to toggled hears of the change.
    if (action == toggleAction() || action == pressAction()) {
      Button().click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    // A caption with no '&' gives an empty key, and the question then goes to the base class.
    const QKeySequence key = QKeySequence::mnemonic(Button().text());
    if (action == toggleAction() && !key.isEmpty()) return {key.toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    return WithoutFrameAsLabel(QAccessibleWidget::relations(match), Button());
  }

 private:
  QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* ChoiceFactory(const QString&, QObject* object) {
  // The static_cast below is valid only for widgets. Returning null leaves the object to Qt's
  // other factories.
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (!InControlWindow(*widget)) return nullptr;
  if (auto* option = qobject_cast<QRadioButton*>(widget))
    return new ChoiceAccessible(option, QAccessible::RadioButton);
  if (auto* check = qobject_cast<QCheckBox*>(widget))
    return new ChoiceAccessible(check, QAccessible::CheckBox);
  return nullptr;
}

}  // namespace

void InstallChoiceReading() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(ChoiceFactory); });
}

}  // namespace quizcore::window
