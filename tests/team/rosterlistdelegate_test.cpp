#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

#include "team/rosterlistdelegate.h"

namespace {

// A list as the Team Manager makes it (font, style sheet, size), with the
// given delegate, or the standard one when `roster` is false.
std::unique_ptr<QListWidget> rosterList(bool roster, const QStringList& lines, QSize size) {
  auto list = std::make_unique<QListWidget>();
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9.75);
  list->setFont(font);
  list->setStyleSheet(QStringLiteral("QListWidget { background-color: white; }"));
  if (roster) list->setItemDelegate(new team::RosterListDelegate(list.get()));
  list->addItems(lines);
  list->resize(size);
  return list;
}

struct Case {
  const char* name;
  QSize size;
  std::function<void(QListWidget&)> setUp;
};

// What the list shows painted by the roster delegate and by the standard one.
void expectSamePixels(const Case& c) {
  const QStringList lines = {QStringLiteral("19-A  Maximiliano Maximiliano .  Abernathy-Whitfield"),
                             QStringLiteral("55-A  Bartholomew Bartholomew .  Brückner-Øverland"),
                             QStringLiteral("7  AVA  Wolff"),
                             QStringLiteral("08-A  Jean-François Jean-Franç.  Dmitrievna"),
                             QStringLiteral(" ")};
  QImage shots[2];
  for (int i = 0; i < 2; ++i) {
    auto list = rosterList(i == 0, lines, c.size);
    list->show();
    c.setUp(*list);
    QApplication::processEvents();
    shots[i] = list->grab().toImage();
  }
  EXPECT_TRUE(shots[0] == shots[1]) << c.name;
}

}  // namespace

// The roster delegate lays each line out once where the standard delegate
// lays it out three times: the pixels are the same in every state a line can
// be in, and where the line is cut short or the list is scrolled sideways.
TEST(RosterListDelegate, PaintsTheSamePixelsAsTheStandardDelegate) {
  const Case cases[] = {
      {"nothing selected", QSize(240, 120), [](QListWidget&) {}},
      {"a line selected", QSize(240, 120), [](QListWidget& l) { l.setCurrentRow(1); }},
      {"selected and focused", QSize(240, 120),
       [](QListWidget& l) {
         l.setCurrentRow(2);
         QApplication::setActiveWindow(&l);
         l.setFocus();
       }},
      {"disabled", QSize(240, 120),
       [](QListWidget& l) {
         l.setCurrentRow(0);
         l.setEnabled(false);
       }},
      {"narrow, scrolled sideways", QSize(120, 90),
       [](QListWidget& l) {
         l.setCurrentRow(3);
         l.horizontalScrollBar()->setValue(40);
       }},
      {"wide", QSize(520, 120), [](QListWidget& l) { l.setCurrentRow(4); }},
      {"wrapping lines", QSize(140, 160),
       [](QListWidget& l) {
         l.setWordWrap(true);
         l.setCurrentRow(0);
       }},
  };
  for (const Case& c : cases) expectSamePixels(c);
}
