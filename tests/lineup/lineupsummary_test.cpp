// The Lineup Summary's rows and list, and the lineup page and player list
// drawn on the recording printer.
#include <gtest/gtest.h>

#include <QStringList>

#include "lineup/lineupsummary.h"
#include "support/recordingprinter.h"

using lineup::SummarySource;
using print::FontSpec;
using testing_support::PrintRecord;
using testing_support::RecordedText;
using testing_support::RecordingPrinter;

namespace {

const FontSpec kArial12{"Arial", 12, false, false};
const FontSpec kCourier12{"Courier New", 12, false, false};
const FontSpec kCourier12Bold{"Courier New", 12, true, false};

QString row(const QString& label, const QString& code) { return lineup::summaryRowText(label, code); }

// Players "N  F<n>  P<n>" with the given codes.
std::vector<SummarySource> players(const QStringList& codes) {
  std::vector<SummarySource> out;
  for (int i = 0; i < codes.size(); ++i)
    out.push_back({QStringLiteral("%1  F%1  P%1").arg(i + 1, 2, 10, QChar('0')), codes[i]});
  return out;
}

std::vector<QString> rowTexts(const std::vector<SummarySource>& rows) {
  std::vector<QString> out;
  for (const SummarySource& r : rows) out.push_back(row(r.label, r.code));
  return out;
}

std::vector<QString> codesOf(const QStringList& codes) { return {codes.begin(), codes.end()}; }

// The printed lines (blank lines as ""), each right-trimmed.
QStringList lines(const PrintRecord& doc) {
  QStringList out;
  for (const QString& l : doc.textLines()) {
    QString t = l;
    while (t.endsWith(' ')) t.chop(1);
    out << t;
  }
  return out;
}

// The lines between two headings of the lineup page.
QStringList between(const QStringList& all, const QString& from, const QString& to) {
  const int a = all.indexOf(from);
  const int b = all.indexOf(to, a + 1);
  return all.mid(a + 1, b - a - 1);
}

QString trimmedRight(QString s) {
  while (s.endsWith(' ')) s.chop(1);
  return s;
}

TEST(LineupSummary, RowTexts) {
  struct Case {
    QString label, code, expected;
    int codeColumn;  // counted from 1
  } cases[] = {
      {"12  Ann  Lee", "PG", "12  Ann  Lee" + QString(18, ' ') + "PG", 31},
      // Blanks at either end of the label go, blanks inside it stay.
      {"  Ann  Lee  ", "Be", "Ann  Lee" + QString(22, ' ') + "Be", 31},
      {"7   Ann  Lee", " SG ", "7   Ann  Lee" + QString(18, ' ') + "SG", 31},
      {"12  Ann  Lee", "", "12  Ann  Lee" + QString(18, ' ') + "--", 31},
      {"12  Ann  Lee", "   ", "12  Ann  Lee" + QString(18, ' ') + "--", 31},
      {QString(29, 'x'), "Ce", QString(29, 'x') + " Ce", 31},
      {"5   Maximilianos  Worthington", "PF", "5   Maximilianos  Worthington PF", 31},
      // Exactly as long as its column: every character kept, one blank, and
      // the code one column further right.
      {"5   Maximilianos  Worthingtons", "SF", "5   Maximilianos  Worthingtons SF", 32},
      {"12  Konstantinos  Papadopoulos", "Ce", "12  Konstantinos  Papadopoulos Ce", 32},
      {" 12  Konstantinos  Papadopoulos  ", "", "12  Konstantinos  Papadopoulos --", 32},
      {QString(30, 'x'), "Ce", QString(30, 'x') + " Ce", 32},
      // Longer: cut to 29 characters and a blank, so the player keeps his
      // row, his code its column and a blank before it.
      {QString(31, 'x'), "Be", QString(29, 'x') + " Be", 31},
      {"1234  Maximilian  Oppenheimer-Smith", "PF", "1234  Maximilian  Oppenheimer PF", 31},
  };
  for (const Case& c : cases) {
    const QString text = row(c.label, c.code);
    EXPECT_EQ(text.size(), 100) << c.label.toStdString();
    EXPECT_EQ(trimmedRight(text), c.expected) << c.label.toStdString();
    EXPECT_EQ(text.mid(c.codeColumn - 1, 2), c.expected.right(2)) << c.label.toStdString();
    EXPECT_EQ(text.at(c.codeColumn - 2), ' ') << "a blank before the code: " << c.label.toStdString();
  }
}

TEST(LineupSummary, AnEmptyRosterGivesAnEmptyList) { EXPECT_TRUE(lineup::summaryLines({}).isEmpty()); }

TEST(LineupSummary, NobodyCodedListsEveryPlayerAsUnavailable) {
  const auto rows = players({"", "", ""});
  QStringList expected = {"Starting Lineup", "", "", "The Bench", "", "", "Unavailable", ""};
  for (const SummarySource& r : rows) expected << row(r.label, "");
  EXPECT_EQ(lineup::summaryLines(rows), expected);
  EXPECT_TRUE(lineup::summaryLines(rows).last().startsWith("03  F03  P03" + QString(18, ' ') + "--"));
}

TEST(LineupSummary, SectionsInRosterOrder) {
  // Row 1 the point guard, row 3 the centre; codes compare exactly, so "ce"
  // and an unknown code are in no section.
  const auto rows = players({"PG", "Be", "Ce", "", "ce", "SG", "Be", "xx"});
  const auto r = rowTexts(rows);
  EXPECT_EQ(lineup::summaryLines(rows), QStringList({"Starting Lineup", "", r[0], r[2], r[5], "", "The Bench", "", r[1],
                                                     r[6], "", "Unavailable", "", r[3]}));
}

TEST(LineupSummary, GameLineAndTitles) {
  EXPECT_EQ(lineup::summaryGameLine("Jan. 12, 2026", ""), "Jan. 12, 2026 at ");
  EXPECT_EQ(lineup::summaryGameLine("Jan. 12, 2026", "7:00 PM"), "Jan. 12, 2026 at 7:00 PM");
  EXPECT_EQ(lineup::lineupPageTitle(" Tigers at Hawks   1/12/2026 ", "Jan. 12, 2026 at  "),
            "Lineup for Tigers at Hawks   1/12/2026 on Jan. 12, 2026 at");
  EXPECT_EQ(lineup::playerListTitle("A & B", "x"), "Player List for A & B on x");
  EXPECT_EQ(lineup::kLineupPageHeading, "#     Player" + QString(45, ' ') + "Position");
  EXPECT_EQ(lineup::kLineupPageHeading.size(), 65);
  EXPECT_EQ(lineup::kLineupPageRule, QString(121, '-'));
}

TEST(LineupPage, AnEmptyRosterPrintsTheFixedLines) {
  RecordingPrinter p;
  lineup::printLineupPage(p, {}, {});
  const PrintRecord& doc = p.record();
  const QString& head = lineup::kLineupPageHeading;
  const QString& rule = lineup::kLineupPageRule;
  EXPECT_EQ(lines(doc), QStringList({"", "", "", "", head, rule, "", "STARTING LINEUP", "", "", "AVAILABLE SUBSTITUTES",
                                     "", rule, head}));
  struct Expect {
    QString text;
    FontSpec font;
    double x;
  } expected[] = {{head, kArial12, 1200},
                  {rule, kArial12, 1200},
                  {"STARTING LINEUP", kCourier12Bold, 1200},
                  {"AVAILABLE SUBSTITUTES", kCourier12Bold, 1200},
                  {rule, kArial12, 1200},
                  {head, kArial12, 1200}};
  const auto texts = doc.nonBlank();
  ASSERT_EQ(texts.size(), std::size(expected));
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].font, expected[i].font) << i;
    EXPECT_EQ(texts[i].x, expected[i].x) << i;
  }
  // The four blank lines are Arial 12 lines, the others Courier New 12.
  EXPECT_EQ(doc.texts[0].font, kArial12);
  EXPECT_EQ(doc.texts[6].font, kCourier12);
  EXPECT_EQ(doc.pages, 1);
}

TEST(LineupPage, AnEmptyLineFollowsEveryThirdRosterRow) {
  // Starters in rows 2, 4, 7, 9 and 11 of twelve; the others on the bench
  // but row 12, who is unavailable.
  QStringList codes(12, "Be");
  codes[1] = "PG";
  codes[3] = "SG";
  codes[6] = "Ce";
  codes[8] = "PF";
  codes[10] = "SF";
  codes[11] = "";
  const auto rows = players(codes);
  RecordingPrinter p;
  lineup::printLineupPage(p, rowTexts(rows), codesOf(codes));
  const QStringList all = lines(p.record());
  auto printed = [&](int r) { return trimmedRight(row(rows[r - 1].label, codes[r - 1])); };
  EXPECT_EQ(between(all, "STARTING LINEUP", "AVAILABLE SUBSTITUTES"),
            QStringList({"", printed(2), "", printed(4), "", printed(7), printed(9), "", printed(11), "", ""}));
  // A bench player only under the substitutes; the unavailable row 12 in
  // neither section.
  EXPECT_EQ(between(all, "AVAILABLE SUBSTITUTES", lineup::kLineupPageRule),
            QStringList({"", printed(1), printed(3), "", printed(5), printed(6), "", printed(8), "", printed(10), ""}));
  EXPECT_FALSE(all.contains(printed(12)));
  for (const RecordedText& t : p.record().nonBlank())
    if (t.text.startsWith("0")) {
      EXPECT_EQ(t.x, 1100);
      EXPECT_EQ(t.font, kCourier12);
    }
}

TEST(LineupPage, ThreePlayersOnlyTheFirstStarting) {
  const QStringList codes = {"Ce", "", ""};
  const auto rows = players(codes);
  RecordingPrinter p;
  lineup::printLineupPage(p, rowTexts(rows), codesOf(codes));
  const QStringList all = lines(p.record());
  EXPECT_EQ(between(all, "STARTING LINEUP", "AVAILABLE SUBSTITUTES"),
            QStringList({"", trimmedRight(rowTexts(rows)[0]), "", ""}));
  EXPECT_EQ(between(all, "AVAILABLE SUBSTITUTES", lineup::kLineupPageRule), QStringList({"", ""}));
}

TEST(LineupPage, RowsAreSortedByTheCodesOfNowButPrintedAsTheyWere) {
  // Row 1 was the centre when the summary opened and is on the bench now.
  const auto rows = players({"Ce", "Be"});
  RecordingPrinter p;
  lineup::printLineupPage(p, rowTexts(rows), {"Be", "Ce"});
  const QStringList all = lines(p.record());
  const QStringList starters = between(all, "STARTING LINEUP", "AVAILABLE SUBSTITUTES");
  ASSERT_EQ(starters.size(), 3);
  EXPECT_TRUE(starters[1].startsWith("02  F02  P02") && starters[1].endsWith("Be"));
  const QStringList subs = between(all, "AVAILABLE SUBSTITUTES", lineup::kLineupPageRule);
  EXPECT_TRUE(subs[1].startsWith("01  F01  P01") && subs[1].endsWith("Ce"));
}

TEST(PlayerList, AnEmptyRosterPrintsTheHeadingOneRuleAndTheHeading) {
  RecordingPrinter p;
  lineup::printPlayerList(p, {});
  const PrintRecord& doc = p.record();
  EXPECT_EQ(lines(doc), QStringList({"", "", lineup::kPlayerListHeading.trimmed(), "", lineup::kPlayerListHeading.trimmed()}));
  ASSERT_EQ(doc.lines.size(), 1u);
  // The closing rule 200 twips above where the list ended, the heading 200
  // below it.
  EXPECT_DOUBLE_EQ(doc.lines[0].from.y(), doc.texts[4].y - 400);
  EXPECT_DOUBLE_EQ(doc.lines[0].to.y(), doc.lines[0].from.y());
  EXPECT_EQ(doc.lines[0].from.x(), 1100);
  EXPECT_EQ(doc.lines[0].to.x(), doc.width - 1000);
  EXPECT_EQ(doc.texts[4].x, 1200);
  EXPECT_EQ(doc.texts[4].font, kArial12);
}

TEST(PlayerList, EachRowOnARuledLine) {
  const QStringList codes = {"Ce", "", "Be"};
  const auto rows = players(codes);
  RecordingPrinter p;
  lineup::printPlayerList(p, rowTexts(rows));
  const PrintRecord& doc = p.record();
  const auto texts = doc.nonBlank();
  ASSERT_EQ(texts.size(), 5u);  // heading, three rows, heading
  ASSERT_EQ(doc.lines.size(), 4u);
  RecordingPrinter courier;
  courier.setFont(kCourier12);
  const double h = courier.textHeight();
  for (int i = 0; i < 3; ++i) {
    const RecordedText& t = texts[i + 1];
    EXPECT_EQ(trimmedRight(t.text), trimmedRight(rowTexts(rows)[i]));
    EXPECT_EQ(t.x, 1100);
    EXPECT_EQ(t.font, kCourier12);
    // The rule lies 400 twips above the row's text (200 above the place the
    // row began, which the row moves down by 200).
    EXPECT_DOUBLE_EQ(doc.lines[i].from.y(), t.y - 400);
    if (i > 0) EXPECT_DOUBLE_EQ(t.y - texts[i].y, 200 + 2 * h);
  }
  // The unavailable player is on the list, with "--".
  EXPECT_TRUE(texts[2].text.endsWith("--"));
  EXPECT_DOUBLE_EQ(doc.lines[3].from.y(), texts[3].y + 2 * h - 200);
  EXPECT_EQ(doc.pages, 1);
}

TEST(PlayerList, TwentyFivePlayersBreakOntoASecondPageWithTheHeading) {
  const auto rows = players(QStringList(25, "Be"));
  RecordingPrinter p;
  lineup::printPlayerList(p, rowTexts(rows));
  const PrintRecord& doc = p.record();
  EXPECT_EQ(doc.pages, 2);
  ASSERT_EQ(doc.pageBreaks.size(), 1u);
  EXPECT_FALSE(doc.pageBreaks[0].automatic);
  // Every player, in order, each once.
  QStringList printed;
  for (const RecordedText& t : doc.nonBlank())
    if (t.font == kCourier12) printed << t.text.left(12);
  ASSERT_EQ(printed.size(), 25);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(printed[i], rows[i].label);
  // Page 2 begins with the heading; nothing is below the foot; every rule is
  // on the page of the row below it and inside the page.
  const auto page2 = doc.onPage(2);
  ASSERT_FALSE(page2.empty());
  EXPECT_EQ(page2.front().text, lineup::kPlayerListHeading);
  EXPECT_EQ(page2.front().y, 0);
  EXPECT_EQ(doc.nonBlank().back().text, lineup::kPlayerListHeading);
  for (const RecordedText& t : doc.texts) {
    RecordingPrinter measure;
    measure.setFont(t.font);
    if (!t.text.isEmpty()) EXPECT_LE(t.y + measure.textHeight(), doc.height) << t.text.toStdString();
  }
  for (const auto& l : doc.lines) EXPECT_GE(l.from.y(), 0);
  EXPECT_EQ(doc.lines.size(), 26u);
  // The page is filled before it breaks: at least 17 rows on page 1.
  int onFirst = 0;
  for (const RecordedText& t : doc.onPage(1))
    if (t.font == kCourier12 && !t.text.isEmpty()) ++onFirst;
  EXPECT_GE(onFirst, 17);
}

}  // namespace
