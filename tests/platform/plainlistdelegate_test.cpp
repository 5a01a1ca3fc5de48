#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>

#include "platform/look.h"
#include "platform/plainlistdelegate.h"

namespace {

// The Team Manager's player list: a proportional font.
QFont rosterFont() {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9.75);
  return font;
}

// The Schedule Manager's list: a fixed-pitch font drawn without text shaping,
// every line as long as the others.
QFont scheduleFont() {
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(8.25);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// How a list is made white: by a style sheet (as the Schedule Manager's), or
// by its colours (as the Team Manager's).
enum class Ground { StyleSheet, Colours };

// A list as the window makes it (font, white ground, size), with the plain
// list delegate, or the standard one when `plain` is false.
std::unique_ptr<QListWidget> plainList(bool plain, Ground ground, const QFont& font, const QStringList& lines,
                                       QSize size) {
  auto list = std::make_unique<QListWidget>();
  list->setFont(font);
  if (ground == Ground::StyleSheet)
    list->setStyleSheet(QStringLiteral("QListWidget { background-color: white; }"));
  else
    platform::setListBackground(list.get(), Qt::white);
  if (plain) list->setItemDelegate(new platform::PlainListDelegate(list.get()));
  list->addItems(lines);
  list->resize(size);
  return list;
}

struct Case {
  const char* name;
  QSize size;
  std::function<void(QListWidget&)> setUp;
};

// What the list shows painted by the standard delegate and by the plain list
// delegate, three times on lists made anew (where the list keeps pictures of
// its lines, the second makes them and the third is drawn from them).
void expectSamePixels(const Case& c, const QFont& font, const QStringList& lines) {
  for (Ground ground : {Ground::StyleSheet, Ground::Colours}) {
    platform::PlainListDelegate::forgetLinePictures();
    QImage shots[4];
    for (int i = 0; i < 4; ++i) {
      auto list = plainList(i > 0, ground, font, lines, c.size);
      list->show();
      c.setUp(*list);
      QApplication::processEvents();
      shots[i] = list->grab().toImage();
    }
    const char* groundName = ground == Ground::StyleSheet ? "style sheet" : "colours";
    EXPECT_TRUE(shots[1] == shots[0]) << c.name << ", " << groundName;
    EXPECT_TRUE(shots[2] == shots[0]) << c.name << ", " << groundName << ", drawn again";
    EXPECT_TRUE(shots[3] == shots[0]) << c.name << ", " << groundName << ", drawn a third time";
  }
}

void expectSameRosterPixels(const Case& c) {
  const QStringList lines = {QStringLiteral("19-A  Maximiliano Maximiliano .  Abernathy-Whitfield"),
                             QStringLiteral("55-A  Bartholomew Bartholomew .  Brückner-Øverland"),
                             QStringLiteral("7  AVA  Wolff"),
                             QStringLiteral("08-A  Jean-François Jean-Franç.  Dmitrievna"),
                             QStringLiteral(" ")};
  expectSamePixels(c, rosterFont(), lines);
}

}  // namespace

// The plain list delegate lays each line out once where the standard
// delegate lays it out three times: the pixels are the same in every state a
// line can be in, and where the line is cut short or the list is scrolled
// sideways.
TEST(PlainListDelegate, PaintsThePlayerListWithTheSamePixelsAsTheStandardDelegate) {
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
  for (const Case& c : cases) expectSameRosterPixels(c);
}

// The schedule's lines: a fixed-pitch font without shaping, lines of equal
// length with trailing blanks, more lines than the list shows.
TEST(PlainListDelegate, PaintsTheScheduleListWithTheSamePixelsAsTheStandardDelegate) {
  QStringList lines;
  for (int i = 0; i < 60; ++i) {
    const bool practice = i % 5 == 4;
    QString line = QStringLiteral("%1/%2/2026  7:%3 PM     ")
                       .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 6 * 10, 2, 10, QLatin1Char('0'));
    line += practice ? QStringLiteral("Practice").leftJustified(40) : QStringLiteral("Østervang Tigers at Lincoln").leftJustified(40);
    line += QStringLiteral("Field House ").leftJustified(19);
    line += practice ? QString(19, QLatin1Char(' ')) : QStringLiteral(" 71-6%1    WIN").arg(i % 10).leftJustified(19);
    lines << line;
  }
  const QFont font = scheduleFont();
  // Room for a whole line, as the Schedule Manager gives it.
  const int wide = QFontMetrics(font).horizontalAdvance(QString(102, QLatin1Char('0'))) + 40;
  auto uniform = [](QListWidget& l) { l.setUniformItemSizes(true); };
  const Case cases[] = {
      {"nothing selected", QSize(wide, 300), uniform},
      {"a line selected", QSize(wide, 300),
       [&](QListWidget& l) {
         uniform(l);
         l.setCurrentRow(3);
       }},
      {"selected and focused", QSize(wide, 300),
       [&](QListWidget& l) {
         uniform(l);
         l.setCurrentRow(4);
         QApplication::setActiveWindow(&l);
         l.setFocus();
       }},
      {"scrolled down, focused", QSize(wide, 300),
       [&](QListWidget& l) {
         uniform(l);
         QApplication::setActiveWindow(&l);
         l.setFocus();
         l.setCurrentRow(45);
       }},
      {"narrower than a line", QSize(wide / 2, 300),
       [&](QListWidget& l) {
         uniform(l);
         l.setCurrentRow(7);
         l.horizontalScrollBar()->setValue(60);
       }},
  };
  for (const Case& c : cases) expectSamePixels(c, font, lines);
}
