/*
 * Stores relations between widgets as dynamic properties and turns them into Qt's accessible
 * relations on request. Each setter writes both directions, one list on the box and one on the
 * label, so either can be asked. RelationsOf walks kKinds and reads those lists back, and
 * WithoutFrameAsLabel filters a list that the caller already has.
 */
#include "accessible_relations.h"

#include <QPointer>
#include <QVariant>
#include <QtGlobal>
#include <array>
#include <utility>

namespace quizcore::window {
namespace {

using Related = QList<QPointer<QWidget>>;

// One property per relation, each named for what the others are to it.
struct Kind {
  const char* Property;
  QAccessible::RelationFlag Relation;
};

constexpr Kind kLabel{"quizLabels", QAccessible::Label};
constexpr Kind kLabelled{"quizLabelled", QAccessible::Labelled};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr Kind kDescription{"quizDescriptions", QAccessible::DescriptionFor};
constexpr Kind kDescribed{"quizDescribed", QAccessible::Described};
// RelationsOf looks only at the kinds listed here, so a kind left out would be stored but never
// reported.
constexpr std::array kKinds{kLabel, kLabelled, kDescription, kDescribed};
#else
constexpr std::array kKinds{kLabel, kLabelled};
#endif

void Add(QWidget& widget, const Kind& kind, QWidget& other) {
  // A property not yet set reads as an empty list. The list is a copy and has to be written back,
  // and the contains test keeps a repeated call from adding a second entry.
  Related related = widget.property(kind.Property).value<Related>();
  if (!related.contains(&other)) related.push_back(&other);
  widget.setProperty(kind.Property, QVariant::fromValue(related));
}

}  // namespace

void SetLabelledBy(QWidget& box, QWidget& label) {
  Add(box, kLabel, label);
  Add(label, kLabelled, box);
}

void SetDescribedBy([[maybe_unused]] QWidget& box,
                    [[maybe_unused]] const std::vector<QWidget*>& labels) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Each pointer is dereferenced, so none may be null. Before Qt 6.8 the function does nothing.
  for (QWidget* label : labels) {
    Add(box, kDescription, *label);
    Add(*label, kDescribed, box);
  }
#endif
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> WithoutFrameAsLabel(
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations, const QWidget& widget) {
  const QObject* container = widget.parentWidget();
  relations.removeIf([container](const auto& relation) {
    return relation.second == QAccessible::Label && relation.first &&
           relation.first->object() == container;
  });
  return relations;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> RelationsOf(
    const QWidget& widget, QAccessible::Relation match) {
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations;
  for (const Kind& kind : kKinds) {
    // The match is a set of flags, so one call can ask for several kinds.
    if (!(match & kind.Relation)) continue;
    for (const QPointer<QWidget>& other : widget.property(kind.Property).value<Related>()) {
      // A QPointer turns null when its widget is destroyed, so entries for deleted widgets stay in
      // the list and are passed over here.
      if (!other) continue;
      if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(other.data()))
        relations.push_back({read, kind.Relation});
    }
  }
  return relations;
}

}  // namespace quizcore::window
