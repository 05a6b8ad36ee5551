#pragma once
// What a screen reader is told of labels and the boxes they belong to: the
// label that names a box is its label (labelled-by, label-for), the labels
// that hold the task it answers describe it (described-by, description-for,
// where the toolkit has them). A label so related is read with its box, not
// as text on its own. The relations live with the widgets, in both
// directions, so that either one's accessible interface reports them.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QPair>
#include <QWidget>
#include <vector>

namespace quizcore::window {

void SetLabelledBy(QWidget& box, QWidget& label);
void SetDescribedBy(QWidget& box, const std::vector<QWidget*>& labels);

// Qt's relations of a control in a titled frame, without the one that makes
// the frame its label: the frame contains it and is read as it is entered, so
// that a screen reader reading it as the label too says the title twice.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> WithoutFrameAsLabel(
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations, const QWidget& widget);

// The relations of `widget` that `match` asks for, each as Qt reports them:
// the other control and its relation to this one.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> RelationsOf(const QWidget& widget,
                                                                       QAccessible::Relation match);

}  // namespace quizcore::window
