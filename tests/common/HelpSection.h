#pragma once
// One topic of a checked-in help page as the director reads it: its words,
// the terms it sets in bold (the texts and headings it explains) and the
// rows of its tables (the examples it shows), so that a test can check that
// the Help explains what a message or a heading sends the director to it
// for, and that its examples work as it says.

#include "common/TestFolder.h"

#include <QString>
#include <QXmlStreamReader>

#include <string>
#include <vector>

namespace TestSupport {

struct HelpSection {
  std::string heading;             // the topic's heading; empty when the page has no such topic
  std::string text;                // every word of the topic, one blank between words
  std::vector<std::string> terms;  // the bold terms, blanks likewise made single
  std::vector<std::string> links;  // the anchors its links go to ("15400")
  // The rows of its tables in order, each row's cells as written (blanks
  // inside a cell kept as they stand).
  std::vector<std::vector<std::string>> rows;
};

// The topic anchored at topic (its heading's id) in the checked-in page
// (resources/help/<page>), up to the next heading of its level.
inline HelpSection ReadHelpSection(const std::string& page, int topic) {
  const auto single = [](const QString& text) { return text.simplified().toStdString(); };
  QXmlStreamReader xml(QByteArray::fromStdString(ReadFileBytes(SourcePath("resources/help/" + page))));
  HelpSection section;
  bool inside = false;
  QString text;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QString name = xml.name().toString().toLower();
      if (name == "h2") {
        if (inside) break;
        if (xml.attributes().value("id") == QString::number(topic)) {
          inside = true;
          section.heading = single(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        }
        continue;
      }
      if (!inside) continue;
      if (name == "a" && xml.attributes().hasAttribute("href"))
        section.links.push_back(xml.attributes().value("href").toString().mid(1).toStdString());
      if (name == "tr") section.rows.emplace_back();
      if (name == "td" && !section.rows.empty()) {
        const QString cell = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        section.rows.back().push_back(cell.toStdString());
        text += QLatin1Char(' ') + cell + QLatin1Char(' ');
        continue;
      }
      if (name == "b") {
        const QString term = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        section.terms.push_back(single(term));
        text += term;
      }
    } else if (inside && token == QXmlStreamReader::Characters) {
      text += xml.text();
    }
  }
  section.text = single(text);
  return section;
}

}  // namespace TestSupport
