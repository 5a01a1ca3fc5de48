#include "lineup/frmlsummary.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "lineup/courtwidgets.h"
#include "lineup/frmlineup.h"
#include "lineup/lineupsummary.h"
#include "platform/fieldbox.h"
#include "platform/look.h"
#include "print/printedpage.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"

namespace lineup {
namespace {

const QString kWindowName = QStringLiteral("frmLSummary");
const QString kLineupWindowName = QStringLiteral("frmLineup");
// The lineup page's failure message is the printer line alone.
const QString kLineupPageFailure = QStringLiteral("Please set printer to 300 dpi. (High Resolution)\n");

// Place of the window in the main window's child area, and the size of its
// inside (room for the buttons below the list), twips.
constexpr double kLeft = 1065, kTop = 1350, kWidth = 10590, kHeight = 7140;
// The game's title and the date line below it, twips.
constexpr double kTitleLeft = 1020, kTitleTop = 150, kTitleWidth = 9015, kTitleHeight = 345;
constexpr double kWhenLeft = 3240, kWhenTop = 450, kWhenWidth = 4575, kWhenHeight = 375;
// A title too long for its line takes the window's width less this margin
// on either side, may start this close to the top, and has the date line this
// far below it.
constexpr double kTitleMargin = 120, kWrappedTitleTop = 30, kWhenGap = 45;
// The least size a title too long for two lines is shown in (points).
constexpr double kSmallestTitleSize = 8;

QLabel* plainLabel(const QString& text, const QFont& font, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  // Team and opponent names are shown as they are typed: no markup, and an
  // ampersand is an ampersand.
  l->setTextFormat(Qt::PlainText);
  l->setFont(font);
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

frmLineup* lineupManager() { return qobject_cast<frmLineup*>(shell::findWindow(kLineupWindowName)); }

}  // namespace

// ---------------------------------------------------------------------------
// Creation and layout

frmLSummary::frmLSummary(QWidget* parent) : QWidget(parent) {
  shell::registerWindow(this, kWindowName);
  setWindowTitle(QStringLiteral("Lineup Summary"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  connect(Command1, &QPushButton::clicked, this, [this] { PrintLineupSummary(); });
  connect(Command3, &QPushButton::clicked, this, [this] { PrintPlayerList(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  Form_Load();
}

frmLSummary::~frmLSummary() = default;

frmLSummary* frmLSummary::load() {
  if (auto* open = qobject_cast<frmLSummary*>(shell::findWindow(kWindowName))) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
      sub->raise();
      if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    return open;
  }
  auto* w = new frmLSummary;
  if (!shell::showChild(w, false)) {
    w->show();
    return w;
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
    // A small window in front of the maximised Lineup Manager, not maximised
    // itself; its frame holds the window's inside whole.
    sub->showNormal();
    const QRect r = platform::twipsRect(kLeft, kTop, kWidth, kHeight);
    sub->move(r.topLeft());
    sub->resize(sub->minimumSizeHint().expandedTo(r.size()));
    // Whole in the main window, on a small screen too.
    shell::fitChild(w);
    sub->raise();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  }
  return w;
}

void frmLSummary::buildControls() {
  setObjectName(kWindowName);
  auto twips = [](double x, double y, double w, double h) { return platform::twipsRect(x, y, w, h); };

  l2 = plainLabel(QString(), platform::designFont(QStringLiteral("Arial"), 11.25, true), this);
  l2->setObjectName(QStringLiteral("l2"));
  l2->setAlignment(Qt::AlignCenter);
  l2->setGeometry(twips(kTitleLeft, kTitleTop, kTitleWidth, kTitleHeight));
  l3 = plainLabel(QString(), platform::designFont(QStringLiteral("Arial"), 9, true), this);
  l3->setObjectName(QStringLiteral("l3"));
  l3->setAlignment(Qt::AlignCenter);
  l3->setGeometry(twips(kWhenLeft, kWhenTop, kWhenWidth, kWhenHeight));

  const QFont headFont = platform::designFont(QStringLiteral("MS Sans Serif"), 8.25, true);
  Label38 = plainLabel(QStringLiteral(" #       Player    "), headFont, this);
  Label38->setObjectName(QStringLiteral("Label38"));
  Label38->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label38->setGeometry(twips(2250, 900, 2835, 210));
  Label1 = plainLabel(QStringLiteral("Position"), headFont, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setGeometry(twips(5850, 900, 1905, 210));

  Lst1 = new QListWidget(this);
  Lst1->setObjectName(QStringLiteral("Lst1"));
  Lst1->setFont(platform::designFont(QStringLiteral("Courier New"), 9.75));
  Lst1->setGeometry(twips(2220, 1110, 6825, 5100));
  // The rows are filled with blanks to 100 characters; what they show fits.
  Lst1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Lst1->setTextElideMode(Qt::ElideNone);
  platform::nameControl(Lst1, QStringLiteral("Lineup Summary"));

  auto button = [this](const char* name, const QString& caption, double x, double w) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    const QRect designed = platform::twipsRect(x, 6540, w, 375);
    // As designed, or as wide as the style wants the button for its caption.
    b->setGeometry(designed.x(), designed.y(), std::max(designed.width(), b->sizeHint().width()), designed.height());
    return b;
  };
  Command3 = button("Command3", QStringLiteral("Print Player List"), 2790, 1785);
  Command1 = button("Command1", QStringLiteral("Print Lineup"), 4950, 1095);
  Command2 = button("Command2", QStringLiteral("Close"), 6450, 1095);
  setMinimumSize(platform::twipsToPixels(kWidth), platform::twipsToPixels(kHeight));
}

void frmLSummary::paintEvent(QPaintEvent* event) { paintWindowBackground(this, event); }

// ---------------------------------------------------------------------------
// Opening: the Lineup Manager's rows, read once

void frmLSummary::Form_Load() {
  const shell::SharedState& s = shell::shared();
  std::vector<SummarySource> rows;
  if (frmLineup* lineup = lineupManager()) {
    const int n = std::min<int>(s.PlayerCount, static_cast<int>(std::min(lineup->L1.size(), lineup->lf1.size())) - 1);
    for (int i = 1; i <= n; ++i) {
      if (!lineup->L1[i] || !lineup->lf1[i]) continue;
      rows.push_back({lineup->L1[i]->text(), lineup->lf1[i]->text()});
    }
  }
  SumRows.assign(1, QString());
  openingCodes_.clear();
  for (const SummarySource& r : rows) {
    SumRows.push_back(summaryRowText(r.label, r.code));
    openingCodes_.push_back(r.code.trimmed());
  }
  SumText = SumRows;
  SumText2 = SumRows;

  l2->setText(s.SumGameTitle);
  l3->setText(summaryGameLine(s.SumGameDate, s.SumGameTime));
  layOutTitle();
  Lst1->clear();
  Lst1->addItems(summaryLines(rows));
}

std::vector<QString> frmLSummary::currentCodes() const {
  frmLineup* lineup = lineupManager();
  const size_t n = SumText.size() - 1;
  if (!lineup || lineup->lf1.size() != n + 1) return openingCodes_;
  std::vector<QString> codes;
  for (size_t i = 1; i <= n; ++i) codes.push_back(lineup->lf1[i] ? lineup->lf1[i]->text().trimmed() : QString());
  return codes;
}

void frmLSummary::layOutTitle() {
  const QString& title = l2->text();
  if (QFontMetrics(l2->font()).horizontalAdvance(title) <= l2->width()) return;
  // Too long for its line (long team names): wrapped over the window's
  // width, in a smaller size only when two lines do not hold it, and the
  // date line follows right below it, above the column heads.
  const int margin = platform::twipsToPixels(kTitleMargin);
  const int width = platform::twipsToPixels(kWidth) - 2 * margin;
  QFont font = l2->font();
  auto heightOf = [&](const QFont& f, const QString& text) {
    return QFontMetrics(f).boundingRect(QRect(0, 0, width, 10000), Qt::AlignCenter | Qt::TextWordWrap, text).height();
  };
  while (heightOf(font, title) > heightOf(font, QStringLiteral("X\nX")) && font.pointSizeF() > kSmallestTitleSize)
    font.setPointSizeF(font.pointSizeF() - 0.25);
  l2->setFont(font);
  l2->setWordWrap(true);
  const int height = heightOf(font, title);
  l2->setGeometry(margin, platform::twipsToPixels(kWrappedTitleTop), width, height);
  const int whenHeight = QFontMetrics(l3->font()).height();
  l3->setGeometry(l3->x(), std::max(l3->y(), l2->geometry().bottom() + 1 + platform::twipsToPixels(kWhenGap)),
                  l3->width(), whenHeight);
}

// ---------------------------------------------------------------------------
// Commands

void frmLSummary::PrintLineupSummary() {
  print::Printout p;
  p.window = this;
  p.title = lineupPageTitle(l2->text(), l3->text());
  p.titleSize = 10;
  p.failureMessage = kLineupPageFailure;
  const std::vector<QString> rows(SumText.begin() + 1, SumText.end());
  const std::vector<QString> codes = currentCodes();
  print::runPrintout(p, [&](print::Printer& pr) { printLineupPage(pr, rows, codes); });
}

void frmLSummary::PrintPlayerList() {
  print::Printout p;
  p.window = this;
  p.title = playerListTitle(l2->text(), l3->text());
  p.titleSize = 10;
  const std::vector<QString> rows(SumText2.begin() + 1, SumText2.end());
  print::runPrintout(p, [&](print::Printer& pr) { printPlayerList(pr, rows); });
}

void frmLSummary::closeEvent(QCloseEvent* event) {
  // Queued before the reload that Close asks for, so its question stands
  // over the Lineup Manager as it stands again.
  if (const QPointer<frmLineup> lineup = lineupManager())
    QMetaObject::invokeMethod(
        lineup,
        [lineup] {
          if (lineup && lineupManager() == lineup) shell::showMaximisedAgain(lineup);
        },
        Qt::QueuedConnection);
  QWidget::closeEvent(event);
}

void frmLSummary::Command2_Click() {
  shell::shared().LineupReload = 1;
  const QPointer<frmLineup> lineup = lineupManager();
  auto* frame = lineup ? qobject_cast<QMdiSubWindow*>(lineup->parentWidget()) : nullptr;
  if (frame) frame->showMaximized();
  shell::closeWindow(this);
  // The Lineup Manager is the active child window again, and reads its game
  // again as soon as this window is gone (also when it was active already).
  if (frame && frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
  if (lineup) QMetaObject::invokeMethod(lineup, &frmLineup::Form_GotFocus, Qt::QueuedConnection);
}

}  // namespace lineup
