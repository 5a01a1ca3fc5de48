#include "stats/statsgrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/fieldbox.h"
#include "platform/look.h"
#include "stats/figurefit.h"
#include "stats/fitlabel.h"

namespace stats {
namespace {

using platform::designColour;
int px(double twips) { return platform::twipsToPixels(twips); }
QRect twips(double x, double y, double w, double h) { return platform::twipsRect(x, y, w, h); }
QFont sansFont(double points, bool bold) { return platform::designFont(QStringLiteral("MS Sans Serif"), points, bold); }

const QColor kInputCell = designColour(0x00C0E0FF);
const QColor kCalcCell = designColour(0x008080FF);
const QColor kOffHeader = designColour(0x000000FF);
const QColor kDefHeader = designColour(0x00008000);
const QColor kDefHeaderText = designColour(0x00C0FFFF);

// --- the widened grid -------------------------------------------------------
// The designed cells (420 twips) show three figures whole; a TOTALS cell
// reaches seven characters (25 players' 16-bit values: "-819200"), so every
// visible column is widened to kCellWidth, in the window's font. What stands
// to the right of a column moves right by the columns widened before it: the
// header captions, the defensive columns, and (in the window) the button
// column; the band and the window grow by all of them. Longer figures
// (percentages of absurd shots, totals over a long season) are shown in a
// smaller font (fitFontToText).
constexpr double kWidened = kCellWidth - 420;

// A design x in the grid's band with `columnsBefore` widened columns to its
// left.
double widenedX(double designX, int columnsBefore) { return designX + columnsBefore * kWidened; }

// How many visible columns stand left of a column's cells: its place in the
// screen order; the hidden played flag lies left of them all, the hidden
// plus/minus right of them all.
int columnsLeftOf(int control) {
  for (int i = 0; i < static_cast<int>(kScreenOrder.size()); ++i)
    if (kScreenOrder[i] == control) return i;
  return control == col::PlusMinus ? static_cast<int>(kScreenOrder.size()) : 0;
}

}  // namespace

double RowTop(int i, int playerCount) {
  constexpr double kRowHeight = 255.0;
  constexpr double kTemplateTop = 1350.0;
  const double step = playerCount >= 25 ? 0.95 * kRowHeight : kRowHeight;
  return kTemplateTop + i * step;
}

void reachBox(QLineEdit* box) {
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
}

void StatsGrid::build(QWidget* window, const std::vector<QString>& rowCaptions) {
  playerCount_ = std::max(0, static_cast<int>(rowCaptions.size()) - 1);
  const int totals = totalsRow();
  buildCaptions(window);
  ChkGame.assign(totals + 1, nullptr);
  Lplayer.assign(totals + 1, nullptr);
  for (auto& column : columns_) column.assign(totals + 1, nullptr);
  for (int r = 1; r <= totals; ++r) buildRow(window, r, r < totals ? rowCaptions[r] : QString());
  setTabOrder();
}

void StatsGrid::buildCaptions(QWidget* window) {
  // Header rows: the offensive captions on red, the defensive ones on green;
  // the bottom row stands under the TOTALS row.
  const struct {
    const char* text;
    int top, bottom, width;
  } off[] = {{" OFF. STATS:", 1260, 1284, 1272}, {"Pts", 2496, 2508, 528}, {"Min", 3000, 3024, 468},
             {"FG", 3456, 3468, 492},            {"FGA", 3936, 3948, 468}, {"FG%", 4380, 4404, 528},
             {"3m", 4776, 4788, 492},            {"3a", 5196, 5208, 492},  {"3%", 5640, 5664, 492},
             {"FT", 6120, 6144, 492},            {"FTA", 6540, 6564, 492}, {"FT%", 6996, 7008, 492},
             {"A", 7416, 7428, 492},             {"ORB", 7896, 7908, 468}, {"TO", 8316, 8328, 492}};
  const double bottomRow = RowTop(totalsRow(), playerCount_) + 1.2 * 255;
  // The header labels overlap a little: each row's colour is one strip
  // behind them, so no label covers the caption of the one before it.
  auto strip = [window](const QRect& r, const QColor& bg) {
    auto* w = new QWidget(window);
    w->setGeometry(r);
    platform::setBackgroundColour(w, bg);
  };
  auto header = [window](const QString& text, const QRect& r, const QColor& fg, Qt::Alignment align) {
    auto* l = new FitLabel(text, window);
    l->setGeometry(r);
    l->setFont(sansFont(8.25, true));
    l->setAlignment(align | Qt::AlignVCenter);
    platform::setTextColour(l, fg);
    return l;
  };
  // A column's caption widens with its column (caption i heads the column
  // i - 1 of the screen order); " OFF. STATS:" stands before them all.
  auto offPlace = [&off](int i, int row, double y) {
    const auto& h = off[i];
    const double x = row == 0 ? h.top : h.bottom;
    return i == 0 ? twips(x, y, h.width, 252) : twips(widenedX(x, i - 1), y, h.width + kWidened, 252);
  };
  Label8.assign(30, nullptr);
  for (int row = 0; row < 2; ++row) {
    const double y = row == 0 ? 1116 : bottomRow;
    QRect all;
    for (int i = 0; i < 15; ++i) all |= offPlace(i, row, y);
    strip(all, kOffHeader);
    for (int i = 0; i < 15; ++i) {
      const auto& h = off[i];
      QLabel* l = header(QLatin1String(h.text), offPlace(i, row, y), Qt::black,
                         i == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
      l->setObjectName(QStringLiteral("Label8"));
      Label8[row * 15 + i] = l;
    }
  }
  const struct {
    const char* text;
    int x, w;
    Qt::Alignment align;
    int column;  // the column it heads, 0 for the captions right of them all
  } def[] = {{":DEF. STATS", 10296, 1248, Qt::AlignRight, 0}, {"ST", 9900, 408, Qt::AlignHCenter, col::ST},
             {"BS", 9456, 492, Qt::AlignHCenter, col::BS},    {"DRB", 8940, 528, Qt::AlignHCenter, col::DRB},
             {"", 10296, 204, Qt::AlignHCenter, 0},           {"ST", 9900, 405, Qt::AlignHCenter, col::ST},
             {"BS", 9450, 495, Qt::AlignHCenter, col::BS},    {"DRB", 8940, 525, Qt::AlignHCenter, col::DRB}};
  auto defPlace = [&def](int i, double y) {
    const auto& h = def[i];
    return h.column == 0 ? twips(h.x + kGridGrowth, y, h.w, 252)
                         : twips(widenedX(h.x, columnsLeftOf(h.column)), y, h.w + kWidened, 252);
  };
  Label6.assign(8, nullptr);
  for (int row = 0; row < 2; ++row) {
    QRect all;
    for (int i = row * 4; i < row * 4 + 4; ++i) all |= defPlace(i, row == 0 ? 1116 : bottomRow);
    strip(all, kDefHeader);
  }
  for (int i = 0; i < 8; ++i) {
    const double y = i < 4 ? 1116 : bottomRow;
    QLabel* l = header(QLatin1String(def[i].text), defPlace(i, y), kDefHeaderText, def[i].align);
    l->setObjectName(QStringLiteral("Label6"));
    Label6[i] = l;
  }
}

void StatsGrid::buildRow(QWidget* window, int i, const QString& caption) {
  const bool isTotals = i == totalsRow();
  const int top = px(RowTop(i, playerCount_));
  const QFont boldCellFont = sansFont(8.25, true);
  auto* name = new FitLabel(window);
  name->setObjectName(QStringLiteral("Lplayer"));
  name->setTextFormat(Qt::PlainText);
  name->setGeometry(px(420), top, px(2025), px(255));
  if (isTotals) {
    name->setText(QStringLiteral("TOTALS"));
    name->setFont(boldCellFont);
  } else {
    name->setText(caption);
  }
  Lplayer[i] = name;
  const QString rowName = name->text().simplified();

  auto* box = new QCheckBox(window);
  box->setObjectName(QStringLiteral("ChkGame"));
  box->setGeometry(px(150), top, px(195), px(225));
  platform::nameControl(box, QStringLiteral("Played, ") + rowName);
  box->setEnabled(false);
  if (isTotals) box->hide();
  ChkGame[i] = box;

  for (int c = 1; c <= col::Count; ++c) {
    const StatColumn& sc = statColumn(c);
    auto* e = new QLineEdit(window);
    e->setFrame(false);
    e->setAlignment(Qt::AlignCenter);
    e->setTextMargins(0, 0, 0, 0);
    e->setEnabled(false);
    e->setObjectName(c == col::Pts ? QStringLiteral("t13") : QStringLiteral("T%1").arg(c));
    e->setGeometry(px(widenedX(sc.left, columnsLeftOf(c))), top, px(kCellWidth), px(225));
    if (sc.bold) e->setFont(boldCellFont);  // the others take the window's font
    // The TOTALS row shows wholly in the colour of the calculated cells.
    platform::setBackgroundColour(e, sc.input && c != col::Pts && !isTotals ? kInputCell : kCalcCell);
    platform::nameControl(e, QStringLiteral("%1, %2").arg(
        sc.caption[0] ? QLatin1String(sc.caption) : (c == col::Played ? QLatin1String("Played")
                                                                        : QLatin1String("Plus/minus")),
        rowName));
    if (sc.hidden) e->hide();
    // Tab stops only at the input cells of the player rows; a calculated
    // cell or a TOTALS cell takes the focus from a click only.
    e->setFocusPolicy(sc.hidden                         ? Qt::NoFocus
                      : IsTabStop(c, i, playerCount_) ? Qt::StrongFocus
                                                      : Qt::ClickFocus);
    columns_[c][i] = e;
    cellAt_.insert(e, QPoint(c, i));
    // Typing is limited to the column's width; on a player row also to
    // values the record's fields can hold.
    if (sc.maxTyped > 0 && isTotals) platform::fitToField(e, sc.maxTyped);
    if (sc.maxTyped > 0 && !isTotals)
      platform::fitToField(e, sc.maxTyped, [this, c, i](const QString& after, const QString& before) {
        return rowAccepts(i, c, after, before);
      });
    connect(e, &QLineEdit::textChanged, e, [e] { fitFontToText(e); });
    e->installEventFilter(this);
  }
}

void StatsGrid::setTabOrder() {
  QWidget* previous = nullptr;
  auto follow = [&previous](QWidget* next) {
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
  };
  for (const CellPlace& stop : TabStops(playerCount_)) follow(columns_[stop.column][stop.row]);
  // The played boxes come after the grid, so that typing a row never lands
  // in one.
  for (int r = 1; r <= playerCount_; ++r) follow(ChkGame[r]);
}

void StatsGrid::setCell(int column, int row, const QString& text) { columns_[column][row]->setText(text); }

void StatsGrid::clear() {
  for (int r = 1; r <= totalsRow(); ++r)
    for (int c = 1; c <= col::Count; ++c) setCell(c, r, QString());
}

void StatsGrid::showCells(const GameSheet& sheet) {
  // The played boxes first: their clicks write the played column, which the
  // sheet then sets as stored.
  for (int r = 1; r <= playerCount_; ++r) ChkGame[r]->setChecked(sheet.playedTicks[r]);
  for (int r = 1; r <= totalsRow(); ++r)
    for (int c = 1; c <= col::Count; ++c) setCell(c, r, sheet.cell(r, c));
}

void StatsGrid::readCells(GameSheet& sheet) const {
  for (int r = 1; r <= totalsRow(); ++r)
    for (int c = 1; c <= col::Count; ++c) sheet.cell(r, c) = columns_[c][r]->text();
  for (int r = 1; r <= playerCount_; ++r) sheet.playedTicks[r] = ChkGame[r]->isChecked();
}

bool StatsGrid::rowAccepts(int row, int column, const QString& candidate, const QString& before) const {
  auto rowWith = [&](const QString& text) {
    RowTexts texts;
    for (int c = 1; c <= col::Count; ++c) texts[c] = columns_[c][row]->text();
    texts[column] = text;
    return texts;
  };
  // A row that already holds more than its fields take (an old file) is not
  // held against the user's edits.
  return RowStores(rowWith(candidate)) || !RowStores(rowWith(before));
}

bool StatsGrid::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                     type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
  if (type != QEvent::FocusIn && type != QEvent::KeyPress && !mouse) return false;
  const auto at = cellAt_.constFind(watched);
  if (at == cellAt_.constEnd()) return false;
  const int c = at->x(), r = at->y();
  // A calculated cell never places a caret nor selects text: a click only
  // gives it the focus, which it hands on.
  if (mouse) return focusTargetOf(c) != 0;
  if (type == QEvent::FocusIn) {
    // The focus never stays on a calculated cell: it goes on to the input
    // cell beside it, whose text is selected.
    if (const int target = focusTargetOf(c)) {
      reachBox(columns_[target][r]);
      return true;
    }
    return false;
  }
  if (statColumn(c).maxTyped > 0) return moveFromCell(c, r, static_cast<QKeyEvent*>(event)->key());
  return false;
}

bool StatsGrid::moveFromCell(int column, int row, int key) {
  int targetRow = row, targetColumn = column;
  switch (key) {
    case Qt::Key_Up: targetRow = row - 1; break;
    case Qt::Key_Down: targetRow = row >= playerCount_ ? 0 : row + 1; break;
    case Qt::Key_Left: targetColumn = leftOf(column); break;
    case Qt::Key_Right: targetColumn = rightOf(column); break;
    default: return false;
  }
  if (targetRow < 1 || targetColumn == 0) return false;
  QLineEdit* target = columns_[targetColumn][targetRow];
  if (target->isHidden() || !target->isEnabled()) return false;
  reachBox(target);
  return true;
}

}  // namespace stats
