/*
 * Turns a table's window caption and client size into one compact JSON object, with width and
 * height passed through Pixels before they are written.
 */
#include "table_facts.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "qt_text.h"
#include "twips.h"

namespace quizcore::window {

std::string FactsJson(const Table& table) {
  const QJsonObject facts{{"title", ToQString(table.Window.Caption)},
                          {"width", Pixels(table.Window.ClientWidth)},
                          {"height", Pixels(table.Window.ClientHeight)}};
  return QJsonDocument(facts).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace quizcore::window
