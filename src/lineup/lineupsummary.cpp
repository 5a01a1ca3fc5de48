#include "lineup/lineupsummary.h"

#include "print/printer.h"

namespace lineup {
namespace {

const QString kDash = QStringLiteral("--");
const QString kBench = QStringLiteral("Be");
const QStringList kCourtCodes = {QStringLiteral("Ce"), QStringLiteral("PF"), QStringLiteral("SF"),
                                 QStringLiteral("SG"), QStringLiteral("PG")};

// Left edges of the printed lines, twips.
constexpr double kHeadingX = 1200;
constexpr double kRowX = 1100;
// The player list's rule lies this far above each row; its right end is this
// far from the right edge of the printable area.
constexpr double kRuleAbove = 200;
constexpr double kRuleRightMargin = 1000;

print::FontSpec arial12() { return print::FontSpec{QStringLiteral("Arial"), 12, false, false}; }
print::FontSpec courier12(bool bold = false) { return print::FontSpec{QStringLiteral("Courier New"), 12, bold, false}; }

// A row text as printed: the blanks that fill it to its width are not drawn.
QString printedRow(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
  return text.left(end);
}

void printAt(print::Printer& p, double x, const QString& text) {
  p.setCurrentX(x);
  p.print(text);
}

// One section of the lineup page: the rows of `wanted` class, with an empty
// line after every third roster row.
template <class Wanted>
void printSection(print::Printer& p, const std::vector<QString>& rowTexts, const std::vector<QString>& codes,
                  Wanted wanted) {
  int counter = 0;
  for (size_t i = 0; i < rowTexts.size(); ++i) {
    ++counter;
    p.setCurrentX(kRowX);
    const QString code = i < codes.size() ? codes[i].trimmed() : QString();
    if (wanted(code)) p.print(printedRow(rowTexts[i]));
    if (counter == 3) {
      p.print();
      counter = 0;
    }
  }
}

}  // namespace

const QString kLineupPageHeading = QStringLiteral("#     Player") + QString(45, QLatin1Char(' ')) + QStringLiteral("Position");
const QString kLineupPageRule = QString(121, QLatin1Char('-'));
const QString kPlayerListHeading = QStringLiteral("#     Player    ");

QString summaryCode(const QString& code) {
  const QString c = code.trimmed();
  return c.isEmpty() ? kDash : c;
}

QString summaryRowText(const QString& label, const QString& code) {
  constexpr int labelWidth = kSummaryCodeColumn - 1;
  QString text = label.trimmed();
  // One blank at least stands before the code. A label that fills its column
  // is kept whole and moves the code one column right; a longer one is cut.
  if (text.size() > labelWidth)
    text = text.left(labelWidth - 1);
  else if (text.size() == labelWidth)
    text += QLatin1Char(' ');
  text = text.leftJustified(labelWidth, QLatin1Char(' ')) + summaryCode(code);
  return text.leftJustified(kSummaryRowWidth, QLatin1Char(' '), true);
}

QStringList summaryLines(const std::vector<SummarySource>& rows) {
  QStringList lines;
  if (rows.empty()) return lines;
  std::vector<QString> texts, codes;
  for (const SummarySource& r : rows) {
    codes.push_back(summaryCode(r.code));
    texts.push_back(summaryRowText(r.label, r.code));
  }
  auto section = [&](const QStringList& heading, auto wanted) {
    lines << heading;
    for (size_t i = 0; i < texts.size(); ++i)
      if (wanted(codes[i])) lines << texts[i];
  };
  section({QStringLiteral("Starting Lineup"), QString()}, [](const QString& c) { return kCourtCodes.contains(c); });
  section({QString(), QStringLiteral("The Bench"), QString()}, [](const QString& c) { return c == kBench; });
  section({QString(), QStringLiteral("Unavailable"), QString()}, [](const QString& c) { return c == kDash; });
  return lines;
}

QString summaryGameLine(const QString& date, const QString& time) { return date + QStringLiteral(" at ") + time; }

QString lineupPageTitle(const QString& game, const QString& when) {
  return QStringLiteral("Lineup for ") + game.trimmed() + QStringLiteral(" on ") + when.trimmed();
}

QString playerListTitle(const QString& game, const QString& when) {
  return QStringLiteral("Player List for ") + game.trimmed() + QStringLiteral(" on ") + when.trimmed();
}

void printLineupPage(print::Printer& p, const std::vector<QString>& rowTexts,
                     const std::vector<QString>& currentCodes) {
  p.setFont(arial12());
  for (int i = 0; i < 4; ++i) p.print();
  printAt(p, kHeadingX, kLineupPageHeading);
  printAt(p, kHeadingX, kLineupPageRule);

  p.setFont(courier12());
  p.print();
  p.setFont(courier12(true));
  printAt(p, kHeadingX, QStringLiteral("STARTING LINEUP"));
  p.setFont(courier12());
  p.print();
  printSection(p, rowTexts, currentCodes, [](const QString& c) { return !c.isEmpty() && c != kBench; });

  p.print();
  p.setFont(courier12(true));
  printAt(p, kHeadingX, QStringLiteral("AVAILABLE SUBSTITUTES"));
  p.setFont(courier12());
  p.print();
  printSection(p, rowTexts, currentCodes, [](const QString& c) { return c == kBench; });

  p.setFont(arial12());
  printAt(p, kHeadingX, kLineupPageRule);
  printAt(p, kHeadingX, kLineupPageHeading);
}

void printPlayerList(print::Printer& p, const std::vector<QString>& rowTexts) {
  p.setFont(arial12());
  p.print();
  p.print();
  printAt(p, kHeadingX, kPlayerListHeading);
  const double headingHeight = p.textHeight();
  p.setFont(courier12());
  p.print();

  const double lineHeight = p.textHeight();
  // What follows the last row: the closing rule and the heading.
  const double closingHeight = kRuleAbove + headingHeight;
  const double ruleEnd = p.width() - kRuleRightMargin;
  for (size_t i = 0; i < rowTexts.size(); ++i) {
    // The row's text must end above the foot (its empty line need not); the
    // last row keeps the closing rule and heading with it.
    const double needed = kRuleAbove + lineHeight + (i + 1 == rowTexts.size() ? lineHeight + closingHeight : 0);
    if (p.currentY() + needed > p.height()) {
      // A new page begins with the heading again.
      p.newPage();
      p.setFont(arial12());
      printAt(p, kHeadingX, kPlayerListHeading);
      p.setFont(courier12());
      p.print();
    }
    const double y = p.currentY();
    p.line(kRowX, y - kRuleAbove, ruleEnd, y - kRuleAbove);
    p.setCurrentY(y + kRuleAbove);
    printAt(p, kRowX, printedRow(rowTexts[i]));
    p.print();
  }

  p.setFont(arial12());
  const double y = p.currentY();
  p.line(kRowX, y - kRuleAbove, ruleEnd, y - kRuleAbove);
  p.setCurrentY(y + kRuleAbove);
  printAt(p, kHeadingX, kPlayerListHeading);
}

}  // namespace lineup
