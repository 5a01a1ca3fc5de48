#include "schedule/scheduleprint.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

#include "data/fields.h"
#include "print/printedpage.h"
#include "print/printer.h"
#include "schedule/frmcal.h"
#include "schedule/frmschedule.h"
#include "shell/sharedstate.h"

namespace schedule {
namespace {

using print::FontSpec;
using print::LineEnd;
using print::Printer;

const QString kArial = QStringLiteral("arial");
const QString kCourier = QStringLiteral("courier new");

// The left edge of the schedule's list lines.
constexpr double kListX = 1000;

// Calendar page: the grid's left and top edges, the margin of the day numbers
// inside their cells, and the row of day names.
constexpr double kGridLeft = 1000;
constexpr double kGridTop = 2000;
constexpr double kCellMargin = 100;
constexpr double kDayNamesY = 1650;

// More lines than any entry text can take.
constexpr int kAllLines = 1000;

// To the nearest whole twip, a half to the even neighbour.
double wholeTwips(double twips) { return std::nearbyint(twips); }

// A text field as stored: all its characters, blanks included, up to the
// first NUL (a field never written holds NULs).
template <int N>
QString stored(const data::FixedText<N>& field) {
  QString s = field.raw();
  const int nul = int(s.indexOf(QChar(0)));
  if (nul >= 0) s.truncate(nul);
  return s;
}

// The first entry of `date` in table order, 0 when there is none.
int firstEntryOf(const QDate& date, const data::Table<data::ScheduleRecord>& recs, int count) {
  for (int i = 1; i <= count; ++i)
    if (recs[i].GameDate.date() == date) return i;
  return 0;
}

// The right and bottom edges of a day's box on the page, in twips.
struct CellBox {
  double right = 0;
  double bottom = 0;
};

// The entry texts of a day, each given one line first and the lines left
// over in turn (time, location, opponent) while it needs more: a line that
// still cannot hold the rest of its text ends in "...". An empty text keeps
// its blank line, so the texts below stay where they are. `lines` is the
// number of lines there is room for; a text left without one is not printed.
std::vector<QStringList> fitEntry(const Printer& p, const std::array<QString, 3>& texts, double width, int lines) {
  std::vector<QStringList> whole;
  for (const QString& t : texts) {
    whole.push_back(p.fitLines(t, width, kAllLines));
    if (whole.back().isEmpty()) whole.back() << QString();
  }
  std::vector<int> given(texts.size(), 0);
  int left = lines;
  for (size_t k = 0; k < texts.size() && left > 0; ++k) {
    given[k] = std::min(int(whole[k].size()), 1);
    left -= given[k];
  }
  for (size_t k = 0; k < texts.size() && left > 0; ++k) {
    const int more = std::min(int(whole[k].size()) - given[k], left);
    given[k] += more;
    left -= more;
  }
  std::vector<QStringList> out;
  for (size_t k = 0; k < texts.size(); ++k)
    out.push_back(given[k] >= int(whole[k].size()) ? whole[k] : p.fitLines(texts[k], width, given[k]));
  return out;
}

// The entry of a marked day inside its cell: the kind line, a blank line and
// time, location and opponent in 9 pt at the cell's text column x0. Every
// text stays inside the cell: a long one wraps within the cell's width onto
// the lines below (the blank line gives its room when the entry needs it)
// and is cut at the cell's edge when the cell has no more lines. The print
// position is put back where it was, in Arial 10 bold.
void printCellEntry(Printer& p, DayMark mark, const data::ScheduleRecord& rec, double x0, const CellBox& cell) {
  const double y0 = wholeTwips(p.currentY());
  const double x1 = wholeTwips(p.currentX());
  const double right = cell.right - kCellMargin;
  p.setCurrentX(x1 + 100);
  p.setCurrentY(y0 + 50);
  p.setFont(FontSpec{kArial, 10, false, false});
  const QString kind = mark == DayMark::Practice
                           ? QStringLiteral("- Practice")
                           : QString(rec.HomeGame == 1 ? QStringLiteral("Home") : QStringLiteral("Away")) +
                                 QStringLiteral(" Game");
  const QStringList kindLine = p.fitLines(kind, right - p.currentX(), 1);
  p.print(kindLine.isEmpty() ? QString() : kindLine.first());
  const double blank = p.textHeight();
  p.setFontSize(9);
  const std::array<QString, 3> texts = {stored(rec.GameTime), QStringLiteral("at ") + stored(rec.Location),
                                        QStringLiteral("vs. ") + stored(rec.Opponent)};
  const auto linesBelow = [&](double top) {
    return int(std::floor((cell.bottom - top) / p.textHeight() + 1e-6));
  };
  int needed = 0;
  for (const QString& t : texts) needed += std::max<int>(int(p.fitLines(t, right - x0, kAllLines).size()), 1);
  const bool keepBlank = needed <= linesBelow(p.currentY() + blank);
  if (keepBlank) {
    p.setFontSize(10);
    p.print();
    p.setFontSize(9);
  }
  for (const QStringList& lines : fitEntry(p, texts, right - x0, linesBelow(p.currentY()))) {
    for (const QString& line : lines) {
      p.setCurrentX(x0);
      p.print(line);
    }
  }
  p.setCurrentX(x1);
  p.setCurrentY(y0);
  p.setFont(FontSpec{kArial, 10, true, false});
}

}  // namespace

// ---------------------------------------------------------------------------
// The schedule printout

QString SeasonLine(const std::array<QString, 4>& captions, const std::array<QString, 4>& values) {
  auto piece = [&](int k) {
    return data::trimBlanks(captions[k]) + QStringLiteral("  ") + data::trimBlanks(values[k]);
  };
  const QString five(5, QLatin1Char(' '));
  const QString ten(10, QLatin1Char(' '));
  return data::trimBlanks(piece(0) + five + piece(1) + five + piece(2) + ten + piece(3));
}

QString ScheduleTitle(const QString& teamName) {
  return data::trimBlanks(QStringLiteral("Schedule for  ") + data::trimBlanks(teamName));
}

void PrintScheduleBody(Printer& p, const QString& seasonLine, const std::vector<QString>& lines, int count) {
  p.setFontSize(12);
  p.print();
  p.setCurrentX(print::CentredX(p, seasonLine));
  p.print(seasonLine);
  p.print();
  p.setFontBold(false);
  p.print();
  p.setFontName(kCourier);
  p.setFontSize(9);
  p.print();
  count = std::clamp(count, 0, int(lines.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    p.setCurrentX(kListX);
    p.print(lines[i]);
    p.print();
  }
}

void PrintSchedulePages(QWidget* window, const QString& teamName, const QString& seasonLine,
                        const std::vector<QString>& lines, int count) {
  print::Printout page;
  page.window = window;
  page.title = ScheduleTitle(teamName);
  page.titleSize = 10;
  print::runPrintout(page, [&](Printer& p) { PrintScheduleBody(p, seasonLine, lines, count); });
}

void PrintSchedule(frmSchedule& window) {
  const QString line = SeasonLine({window.Label3->text(), window.Label4->text(), window.Label10->text(),
                                   window.Label13->text()},
                                  {window.Lwin->text(), window.Lloss->text(), window.Ltie->text(),
                                   window.lwinper->text()});
  PrintSchedulePages(&window, shell::shared().TeamName, line, window.ScheduleLines, shell::shared().ScheduleCount);
}

// ---------------------------------------------------------------------------
// The calendar printout

CalendarGrid CalendarGridOf(double pageWidth, double pageHeight) {
  return {wholeTwips((pageWidth - 2000) / 7), wholeTwips((pageHeight - 3000) / 6), wholeTwips(pageWidth - 1000)};
}

QString CalendarTitle(const QString& teamName, const QString& monthCaption) {
  return data::trimBlanks(QStringLiteral("Schedule for  ") + data::trimBlanks(teamName) + QStringLiteral("    ") +
                          data::trimBlanks(monthCaption));
}

void PrintCalendarBody(Printer& p, const MonthCells& month, const data::Table<data::ScheduleRecord>& recs,
                       int count) {
  const CalendarGrid g = CalendarGridOf(p.width(), p.height());
  count = std::clamp(count, 0, int(recs.size()) - 1);

  p.setFontSize(10);
  p.setCurrentY(kDayNamesY);
  for (int k = 0; k < 7; ++k) {
    p.setCurrentX(kGridLeft + kCellMargin + k * g.cellWidth);
    p.print(kDayNames[size_t(k)], k < 6 ? LineEnd::Keep : LineEnd::End);
  }

  p.setFontSize(10);
  for (int d = 0; d < kCells; ++d) {
    const int r = d / 7;
    const int c = d % 7;
    if (c == 0) p.setCurrentY(kGridTop + kCellMargin + r * g.cellHeight);
    const double x0 = kGridLeft + kCellMargin + c * g.cellWidth;
    p.setCurrentX(x0);
    const int day = month.day[size_t(d)];
    if (day <= 0) continue;  // a cell outside the month prints nothing
    p.print(QString::number(day), LineEnd::Keep);
    const DayMark mark = month.mark[size_t(d)];
    if (mark == DayMark::None) continue;
    const int idx = firstEntryOf(QDate(month.year, month.month, day), recs, count);
    const CellBox box{kGridLeft + (c + 1) * g.cellWidth, kGridTop + (r + 1) * g.cellHeight};
    if (idx > 0) printCellEntry(p, mark, recs[idx], x0, box);
  }

  for (int j = 0; j <= 6; ++j) p.line(kGridLeft, kGridTop + j * g.cellHeight, g.right, kGridTop + j * g.cellHeight);
  for (int k = 0; k <= 7; ++k)
    p.line(kGridLeft + k * g.cellWidth, kGridTop, kGridLeft + k * g.cellWidth, kGridTop + 6 * g.cellHeight);
}

void PrintCalendarPage(QWidget* window, const QString& teamName, const QString& monthCaption, const MonthCells& month,
                       const data::Table<data::ScheduleRecord>& recs, int count) {
  print::Printout page;
  page.window = window;
  page.orientation = print::Orientation::Landscape;
  page.title = CalendarTitle(teamName, monthCaption);
  page.titleSize = 10;
  print::runPrintout(page, [&](Printer& p) { PrintCalendarBody(p, month, recs, count); });
}

void PrintCalendar(frmCal& calendar) {
  const shell::SharedState& s = shell::shared();
  // The marks come from the schedule as it is now, for the month shown.
  const MonthCells& shown = calendar.shownMonth();
  const MonthCells month = BuildMonth(shown.year, shown.month, s.ScheduleRecs, s.ScheduleCount);
  PrintCalendarPage(&calendar, data::shownText(s.TeamAdmin.TeamName), calendar.panel3d2->text(), month,
                    s.ScheduleRecs, s.ScheduleCount);
}

}  // namespace schedule
