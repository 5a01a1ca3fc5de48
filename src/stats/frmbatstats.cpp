#include "stats/frmbatstats.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <functional>
#include <optional>

#include "data/datetext.h"
#include "data/recordfile.h"
#include "data/textnum.h"
#include "platform/combowidth.h"
#include "platform/fieldbox.h"
#include "platform/look.h"
#include "platform/prompts.h"
#include "platform/windowtimers.h"
#include "shell/artwork.h"
#include "shell/graphgames.h"
#include "shell/help.h"
#include "shell/labeltrigger.h"
#include "shell/neighbours.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "stats/figurefit.h"
#include "stats/filteredtotals.h"
#include "stats/fitlabel.h"
#include "stats/statshtml.h"
#include "stats/statsrules.h"

namespace stats {
namespace {

const QString kWindowName = QStringLiteral("frmBatStats");
const QString kPrompt = QStringLiteral(" Click Arrow to select game ---->");
const QString kNoStats = QStringLiteral("No Stats Selected");
const QString kSaveErrorTitle = QStringLiteral("Brellix...Save Error");
const QString kGameNotes = QStringLiteral("Game Notes");
const QString kHideNotes = QStringLiteral("Hide Notes");
constexpr int kHelpTopic = 422;
constexpr qint16 kStatsScreen = 490;
constexpr int kPeriodBoxes = 13;
constexpr int kNotesLength = 600;
constexpr int kPeriodTyping = 32767;

// --- look ------------------------------------------------------------------

using platform::designColour;
using platform::setTextColour;
int px(double twips) { return platform::twipsToPixels(twips); }
QRect twips(double x, double y, double w, double h) { return platform::twipsRect(x, y, w, h); }
void setBackground(QWidget* w, const QColor& c) { platform::setBackgroundColour(w, c); }
QFont sansFont(double points, bool bold) { return platform::designFont(QStringLiteral("MS Sans Serif"), points, bold); }
QFont arialFont(double points, bool bold) { return platform::designFont(QStringLiteral("Arial"), points, bold); }

const QColor kBand = designColour(0x00C00000);
const QColor kShadow = designColour(0x00808080);
const QColor kBandEdge = designColour(0x00404040);

// The period boxes: each holds five figures in the window's font (a team's
// quarter or total over a season of games; a longer score is shown smaller),
// the "Total" box apart from the others as designed, and the last one ending
// where the designed one ended, moved with the band's right end.
constexpr double kPeriodBox = 600;
constexpr double kPeriodPitch = 630;
constexpr double kBeforeTotal = 270;
constexpr double kPeriodsRight = 11280 + kGridGrowth;
constexpr double kFirstPeriodBox = kPeriodsRight - kPeriodBox - kBeforeTotal - 4 * kPeriodPitch - kPeriodBox;
double periodBoxX(int box) {
  return box <= 5 ? kFirstPeriodBox + (box - 1) * kPeriodPitch : kPeriodsRight - kPeriodBox;
}

// A button whose caption wraps onto a second line where it is too wide, as
// the narrow buttons of the button column need ("Team Graphs").
class WrapButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
  }
};

// The path of a file of the open team.
QString teamFile(const char* name) {
  const QString& folder = shell::shared().TeamPath;
  return folder.isEmpty() ? QString() : folder + QLatin1String(name);
}

}  // namespace

// ---------------------------------------------------------------------------
// Building the controls (layout only)

frmBatStats::frmBatStats(QWidget* parent) : QWidget(parent) {
  shell::registerWindow(this, kWindowName);
  setWindowTitle(QStringLiteral("Game Stats"));
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  connectHandlers();
  Form_Load();
}

frmBatStats::~frmBatStats() = default;

frmBatStats* frmBatStats::load() {
  if (auto* open = qobject_cast<frmBatStats*>(shell::findWindow(kWindowName))) return open;
  auto* w = new frmBatStats;
  // Only the program closes the Stats Manager: its frame has no buttons.
  if (!shell::showChild(w, true, true)) w->show();
  return w;
}

void frmBatStats::buildControls() {
  setObjectName(kWindowName);
  shell::setSilverBackground(this);
  setFont(sansFont(8.25, false));
  setMinimumSize(px(11880 + kGridGrowth), px(8235));
  buildHeaderBand();
  buildButtonColumn();

  txtGNotes = new platform::NotesBox(kNotesLength, this);
  txtGNotes->setObjectName(QStringLiteral("txtGNotes"));
  platform::nameControl(txtGNotes, kGameNotes);
  txtGNotes->setGeometry(twips(960, 4200, 9135 + kGridGrowth, 1215));
  txtGNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtGNotes->hide();
  lblGNotes = new QLabel(this);
  lblGNotes->setObjectName(QStringLiteral("lblGNotes"));
  lblGNotes->setGeometry(twips(1050, 4320, 9135 + kGridGrowth, 1215));
  setBackground(lblGNotes, kShadow);
  lblGNotes->hide();

  auto hidden = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QLatin1String(name));
    l->hide();
    return l;
  };
  auto trigger = [this](const char* name) {
    auto* l = new shell::LabelTrigger(this);
    l->setObjectName(QLatin1String(name));
    return l;
  };
  Label9 = trigger("Label9");
  Label10 = trigger("Label10");
  Label4 = trigger("Label4");
  Lgametype = hidden("Lgametype");
  pnlCall = hidden("pnlCall");
  pnlfrom = hidden("pnlfrom");
  pnlto = hidden("pnlto");

  Timer1 = new platform::WindowTimer(this);
  Timer1->setSingleShot(true);
  Timer1->setInterval(500);

  buildGrid();
  // A long roster puts the bottom header row below the designed height.
  setMinimumHeight(std::max(minimumHeight(), Label8[15]->geometry().bottom() + 1 + px(60)));
  // The notes lie over the grid while they are shown.
  lblGNotes->raise();
  txtGNotes->raise();
}

void frmBatStats::buildHeaderBand() {
  Label13 = new QLabel(this);
  Label13->setObjectName(QStringLiteral("Label13"));
  Label13->setGeometry(twips(60, 30, 11415 + kGridGrowth, 915));
  setBackground(Label13, kBand);
  Label13->setEnabled(false);

  cboGame = new QComboBox(this);
  cboGame->setObjectName(QStringLiteral("cboGame"));
  platform::nameControl(cboGame, QStringLiteral("Click Arrow to select game"));
  cboGame->setGeometry(twips(150, 150, 3615, 315));
  cboGame->setMaxVisibleItems(20);
  cboGame->hide();

  tclick = new QLineEdit(kPrompt, this);
  tclick->setObjectName(QStringLiteral("tclick"));
  tclick->setGeometry(twips(180, 192, 3045, 255));
  tclick->setFrame(false);
  tclick->setReadOnly(true);
  tclick->setEnabled(false);
  tclick->setFont(sansFont(8.25, true));
  setTextColour(tclick, Qt::black);
  setBackground(tclick, Qt::white);
  // Clicks pass through the prompt to the list under it.
  tclick->setAttribute(Qt::WA_TransparentForMouseEvents);

  Command6 = new QPushButton(QStringLiteral("Filter"), this);
  Command6->setObjectName(QStringLiteral("Command6"));
  Command6->setGeometry(twips(3900, 180, 615, 285));

  auto bandLabel = [this](const char* name, const QRect& r) {
    auto* l = new FitLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    setBackground(l, kBand);
    setTextColour(l, Qt::white);
    return l;
  };
  Ldate = bandLabel("Ldate", twips(150, 600, 1515, 285));
  Ltime = bandLabel("Ltime", twips(1710, 600, 1125, 285));
  Label5 = bandLabel("Label5", twips(60, 600, 5925, 285));
  Label5->hide();

  auto teamLabel = [this](const char* name, const QRect& r) {
    auto* l = new FitLabel(this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setTextFormat(Qt::PlainText);
    l->setFont(arialFont(9.75, true));
    setTextColour(l, Qt::white);
    return l;
  };
  // The team names are transparent: they may use the room up to the period
  // boxes, so a long name stays readable.
  const double teamWidth = kFirstPeriodBox - 60 - 6090;
  Lhome = teamLabel("Lhome", twips(6090, 330, teamWidth, 255));
  Laway = teamLabel("Laway", twips(6090, 600, teamWidth, 255));

  // The period headers stand centred over their boxes.
  const char* heads[] = {"1", "2", "3", "4", "OT", "Total"};
  for (int k = 1; k <= 6; ++k) {
    QLabel* l = teamLabel("Label12", twips(periodBoxX(k), 30, kPeriodBox, 255));
    l->setText(QLatin1String(heads[k - 1]));
    l->setAlignment(Qt::AlignCenter);
    Label12.push_back(l);
  }

  auto periodRow = [&, this](std::vector<QLineEdit*>& row, const char* name, int y, const QString& who) {
    row.assign(kPeriodBoxes + 1, nullptr);
    for (int i = 0; i <= kPeriodBoxes; ++i) {
      auto* e = new QLineEdit(QStringLiteral("0"), this);
      e->setObjectName(QLatin1String(name));
      e->setAlignment(Qt::AlignCenter);
      e->setEnabled(false);
      if (i >= 1 && i <= 6) {
        e->setGeometry(twips(periodBoxX(i), y, kPeriodBox, 285));
        platform::nameControl(e, who + QLatin1Char(' ') + Label12[i - 1]->text());
      } else {
        e->hide();
      }
      row[i] = e;
    }
  };
  periodRow(Thome, "Thome", 270, QStringLiteral("Own team"));
  periodRow(taway, "taway", 600, QStringLiteral("Opponent"));
}

void frmBatStats::buildButtonColumn() {
  auto button = [this](const char* name, const char* caption, int y) {
    QPushButton* b = new WrapButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(twips(10680 + kGridGrowth, y, 705, 675));
    return b;
  };
  Command2 = button("Command2", "Help", 1650);
  cmdprint = button("cmdprint", "Print", 2340);
  Command5 = button("Command5", "Team Graphs", 3030);
  cpgraph = button("cpgraph", "Player Graphs", 3720);
  Command1 = button("Command1", "Save", 4410);
  Command4 = button("Command4", "Save", 4410);
  cmdGNotes = button("cmdGNotes", "Game Notes", 5100);
  setBackground(cmdGNotes, shell::kSilver);
  Command4->hide();
  Command4->setEnabled(false);
  for (QPushButton* b : {Command2, cmdprint, Command5, cpgraph, cmdGNotes}) b->setEnabled(false);
}

void frmBatStats::buildGrid() {
  shell::SharedState& s = shell::shared();
  // One row per player of the roster (at most the records read), captioned
  // with the jersey number, first and last name.
  const int players =
      std::clamp<int>(s.PlayerCount, 0, std::max<int>(0, static_cast<int>(s.PlayerRecs.size()) - 1));
  std::vector<QString> captions(players + 1);
  RowPlayerId.assign(players + 1, 0);
  for (int i = 1; i <= players; ++i) {
    const data::PlayerRecord& p = s.PlayerRecs[i];
    captions[i] = data::shownText(p.JerseyNum) + QLatin1String("  ") + data::shownText(p.FirstName) +
                  QLatin1String("  ") + data::shownText(p.LastName);
    RowPlayerId[i] = p.PlayerId;
  }
  grid_.build(this, captions);
  for (int c : kValueColumns) ColumnValues[c].assign(TotalsRow() + 1, 0.0f);
  RowReserved.assign(players + 1, ReservedHold{});
}

void frmBatStats::connectHandlers() {
  connect(cboGame, &QComboBox::activated, this, [this](int index) { pickItem(index); });
  cboGame->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  connect(Command2, &QPushButton::clicked, this, &frmBatStats::Command2_Click);
  connect(cmdprint, &QPushButton::clicked, this, &frmBatStats::cmdprint_Click);
  connect(Command5, &QPushButton::clicked, this, &frmBatStats::Command5_Click);
  connect(cpgraph, &QPushButton::clicked, this, &frmBatStats::cpgraph_Click);
  connect(Command6, &QPushButton::clicked, this, &frmBatStats::Command6_Click);
  connect(cmdGNotes, &QPushButton::clicked, this, &frmBatStats::cmdGNotes_Click);
  connect(txtGNotes, &QPlainTextEdit::textChanged, this, [] { shell::shared().ChangesMade = 1; });
  txtGNotes->viewport()->installEventFilter(this);
  connect(Timer1, &QTimer::timeout, this, &frmBatStats::Timer1_Timer);
  Label9->setCommand([this] { WriteStatsHtml(); });
  Label10->setCommand([this] { Label10_Change(); });
  Label4->setCommand([this] { ShowFilteredTotals(); });

  for (int c = 1; c <= col::Count; ++c) {
    const StatColumn& sc = statColumn(c);
    for (int r = 1; r <= TotalsRow(); ++r) {
      QLineEdit* e = cells(c)[r];
      if (c == col::PlusMinus || (sc.input && c != col::Pts))
        connect(e, &QLineEdit::textChanged, this, [this, c, r] { inputCellChanged(c, r); });
      else
        connect(e, &QLineEdit::textChanged, this, [this, c] { calculatedCellChanged(c); });
    }
  }
  for (int r = 1; r <= playerRows(); ++r)
    connect(ChkGame[r], &QCheckBox::toggled, this, [this, r] { playedClicked(r); });
  for (auto* row : {&Thome, &taway}) {
    const bool home = row == &Thome;
    for (int k = 1; k <= 6; ++k) {
      QLineEdit* e = (*row)[k];
      connect(e, &QLineEdit::textChanged, e, [e] { fitFontToText(e); });
      connect(e, &QLineEdit::textChanged, this, [] { shell::shared().ChangesMade = 1; });
      e->installEventFilter(this);
      // No width of their own: a period box takes any score its field holds.
      platform::fitToField(e, kPeriodTyping, [this, home, k](const QString& after, const QString&) {
        return periodAccepts(home ? Thome : taway, k, after);
      });
    }
  }
}

void frmBatStats::paintEvent(QPaintEvent*) {
  // The light top and left edge and the dark bottom and right edge of the band.
  QPainter p(this);
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(0, 0, px(11520 + kGridGrowth), 0);
  p.drawLine(0, 0, 0, px(960));
  p.setPen(QPen(Qt::black, 4));
  p.drawLine(0, px(960), px(11490 + kGridGrowth), px(960));
  p.setPen(QPen(kBandEdge, 4));
  p.drawLine(px(11490 + kGridGrowth), px(960), px(11490 + kGridGrowth), px(60));
}

// ---------------------------------------------------------------------------
// Fields: the game's statistics as the grid, the period boxes and the notes
// show them (a GameSheet), written and read back

void frmBatStats::setCell(int column, int row, const QString& text) { grid_.setCell(column, row, text); }

void frmBatStats::clearGrid() {
  grid_.clear();
  for (int i = 1; i <= kPeriodBoxes; ++i) {
    Thome[i]->clear();
    taway[i]->clear();
  }
}

void frmBatStats::showSheet(const GameSheet& sheet) {
  grid_.showCells(sheet);
  for (int i = 1; i <= kPeriodBoxes; ++i) {
    Thome[i]->setText(sheet.home[i]);
    taway[i]->setText(sheet.away[i]);
  }
  if (txtGNotes->toPlainText() != sheet.notes) txtGNotes->setPlainText(sheet.notes);
}

GameSheet frmBatStats::currentSheet() const {
  GameSheet sheet = GameSheet::empty(RowPlayerId);
  grid_.readCells(sheet);
  for (int i = 1; i <= kPeriodBoxes; ++i) {
    sheet.home[i] = Thome[i]->text();
    sheet.away[i] = taway[i]->text();
  }
  sheet.notes = txtGNotes->toPlainText();
  return sheet;
}

// The window as other subsystems read it (shell::StatsView)

QString frmBatStats::playerLabel(int row) const {
  return row >= 1 && row <= TotalsRow() ? Lplayer[row]->text() : QString();
}
qint16 frmBatStats::rowPlayerId(int row) const { return row >= 1 && row <= playerRows() ? RowPlayerId[row] : 0; }
QString frmBatStats::cellText(int row, int column) const {
  if (row < 1 || row > TotalsRow() || column < 1 || column > col::Count) return QString();
  return cells(column)[row]->text();
}
bool frmBatStats::playedTicked(int row) const { return row >= 1 && row <= playerRows() && ChkGame[row]->isChecked(); }
QString frmBatStats::homePeriodText(int box) const {
  return box >= 1 && box <= kPeriodBoxes ? Thome[box]->text() : QString();
}
QString frmBatStats::awayPeriodText(int box) const {
  return box >= 1 && box <= kPeriodBoxes ? taway[box]->text() : QString();
}
QString frmBatStats::dateText() const { return Ldate->text(); }
QString frmBatStats::timeText() const { return Ltime->text(); }
QString frmBatStats::homeTeamText() const { return Lhome->text(); }
QString frmBatStats::awayTeamText() const { return Laway->text(); }
QString frmBatStats::notesText() const { return txtGNotes->toPlainText(); }
QString frmBatStats::filterDescriptionText() const { return Label5->text(); }
bool frmBatStats::filterDescriptionShown() const { return !Label5->isHidden(); }
int frmBatStats::gameItemCount() const { return cboGame->count(); }
QString frmBatStats::gameItemText(int index) const { return cboGame->itemText(index); }
int frmBatStats::selectedGameItem() const { return cboGame->currentIndex(); }
int frmBatStats::sheetItem() const { return state_.sheetItemOr(cboGame->currentIndex()); }
bool frmBatStats::gamePicked() const { return tclick->isHidden(); }
void frmBatStats::setFilterFields(const QString& from, const QString& to, const QString& opponent,
                                  const QString& gameKind) {
  pnlfrom->setText(from);
  pnlto->setText(to);
  pnlCall->setText(opponent);
  Lgametype->setText(gameKind);
}
QString frmBatStats::filterFromText() const { return pnlfrom->text(); }
QString frmBatStats::filterToText() const { return pnlto->text(); }
QString frmBatStats::filterOpponentText() const { return pnlCall->text(); }
QString frmBatStats::filterKindText() const { return Lgametype->text(); }
void frmBatStats::raiseFilteredTotals() { shell::Trigger(Label4); }
void frmBatStats::showFilterDescription(const QString& text) {
  Label5->setText(text);
  Label5->show();
}
void frmBatStats::raiseHtmlPage() { shell::Trigger(Label9); }
void frmBatStats::raiseEmailPage() { shell::Trigger(Label10); }

// ---------------------------------------------------------------------------
// Commands and events: opening and closing

void frmBatStats::Form_Load() {
  shell::SharedState& s = shell::shared();
  s.HelpContextId = kHelpTopic;
  s.ActiveReport = 4;
  s.GameCaptions = QStringList(3);
  CellsEnabled = 0;
  s.ScreenMode = kStatsScreen;
  fillGameList();
  s.ChangesMade = 0;
  shell::BuildGraphGames();
  Timer1->start();
}

void frmBatStats::fillGameList() {
  shell::SharedState& s = shell::shared();
  const int count = std::clamp<int>(s.ScheduleCount, 0, static_cast<int>(s.ScheduleRecs.size()) - 1);
  GameItemIds.assign(2, 0);
  GameItemDates.assign(2, QDate());
  GameItemTimes.assign(2, QString());
  if (count == 0) return;
  QStringList items{QStringLiteral("Game Filter")};
  QString visitor, home;
  for (int j = 1; j <= count; ++j) {
    const data::ScheduleRecord& e = s.ScheduleRecs[j];
    // The visiting team comes first; an entry that is neither home nor away
    // keeps the names of the entry before it.
    if (e.HomeGame == 1) {
      visitor = e.Opponent.text();
      home = e.OwnTeam.text();
    } else if (e.HomeGame == 0) {
      visitor = e.OwnTeam.text();
      home = e.Opponent.text();
    }
    if (e.GameKind == data::ScheduleRecord::Practice) continue;
    GameItemIds.push_back(e.GameId);
    GameItemDates.push_back(e.GameDate.date());
    GameItemTimes.push_back(e.GameTime.raw());
    const QString teams = data::trimBlanks(visitor) + QLatin1String(" at ") + data::trimBlanks(home);
    items.append(teams + QLatin1String("   ") + data::shortDateText(e.GameDate.date()));
    if (s.GameCaptions.size() < static_cast<int>(items.size())) s.GameCaptions.resize(items.size());
    s.GameCaptions[items.size() - 1] = teams.left(50).leftJustified(50, QLatin1Char(' '));
  }
  if (s.GameCaptions.size() < 3) s.GameCaptions.resize(3);
  QSignalBlocker block(cboGame);
  cboGame->addItems(items);
  cboGame->setCurrentIndex(-1);
  // As wide as its entries need, in the band's room before the team names
  // (the Filter button moves along); the prompt still covers its text part.
  const int grown = platform::widenInRow(cboGame, {Command6}, Lhome->x() - px(135));
  tclick->resize(tclick->width() + grown, tclick->height());
}

void frmBatStats::Timer1_Timer() {
  Timer1->stop();
  shell::UnloadAllBut(kWindowName);
}

void frmBatStats::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  closing_ = true;
  shell::SharedState& s = shell::shared();
  // A save that fails keeps the window open with its figures: the close (or
  // the screen switch) is not carried out; the coach can save again, or
  // leave with No.
  if (!shell::ManagerMayClose(kWindowName, true, [this] { return runVisibleSave(); })) {
    closing_ = false;
    event->ignore();
    return;
  }
  s.SavedGameIndex = 0;
  s.GraphSwitchFlag = 0;
  s.GraphStatIndex = 0;
  s.GraphPlayerIndex = 0;
  event->accept();
}

// ---------------------------------------------------------------------------
// The game pick

void frmBatStats::LoadGameIntoGrid() { pickItem(cboGame->currentIndex()); }

void frmBatStats::selectGameItem(int index) {
  if (index < -1 || index >= cboGame->count()) return;
  {
    QSignalBlocker block(cboGame);
    cboGame->setCurrentIndex(index);
  }
  pickItem(index);
}

shell::StatsView::PendingSave frmBatStats::askToSave() {
  shell::SharedState& s = shell::shared();
  if (s.ChangesMade != 1) return PendingSave::None;
  PendingSave result = PendingSave::None;
  if (shell::SaveChangesPrompt(true)) {
    if (!runVisibleSave()) return PendingSave::Failed;
    result = PendingSave::Saved;
  }
  s.ChangesMade = 0;
  return result;
}

shell::StatsView::PendingSave frmBatStats::savePendingFigures() {
  const PendingSave result = askToSave();
  // A record added (or removed) changes which games were played: the list
  // the filtered totals walk is built again, so a game just saved counts.
  if (result == PendingSave::Saved) shell::BuildGraphGames();
  return result;
}

void frmBatStats::returnToGameItem(int index) {
  // The item shown already, with nothing unsaved: its game or its filtered
  // totals stay as they are.
  if (!state_.needsPick(index, cboGame->currentIndex(), shell::shared().ChangesMade != 0)) return;
  selectGameItem(index);
}

void frmBatStats::showSheetEntry() {
  const int entry = state_.backToSheet();
  {
    QSignalBlocker block(cboGame);
    cboGame->setCurrentIndex(entry);
  }
  // A game's figures are no filtered view, whatever was picked meanwhile.
  if (entry >= 1) shell::shared().FilterView = 0;
}

void frmBatStats::returnFromGameFilter() {
  // A game pick that is running shows its own entry.
  if (!state_.backFromFilter(closing_)) return;
  showSheetEntry();
}

void frmBatStats::pickItem(int index) {
  if (index < 0) return;
  if (index == 0) {
    pickGameFilter();
    return;
  }
  shell::SharedState& s = shell::shared();
  state_.beginPick();
  const qint16 loadingBefore = s.LoadingGame;
  s.LoadingGame = 1;
  // The edits shown belong to the game shown before this pick: they are saved
  // into that game, and a save that fails keeps them on the screen.
  if (askToSave() == PendingSave::Failed) {
    s.LoadingGame = loadingBefore;
    state_.endPick();
    // The figures stay, and so does the entry they belong to (the failed
    // save closed a Game Filter that was open).
    showSheetEntry();
    return;
  }
  for (int c : kValueColumns) std::fill(ColumnValues[c].begin(), ColumnValues[c].end(), 0.0f);
  std::fill(RowReserved.begin(), RowReserved.end(), ReservedHold{});
  s.FilterView = 0;
  Label5->hide();
  tclick->hide();
  hideNotes();
  if (CellsEnabled == 0) {
    CellsEnabled = 1;
    enableWindow();
  }
  txtGNotes->clear();

  // A long game text may not fit the closed list: its tool tip shows it whole.
  cboGame->setToolTip(cboGame->itemText(index));
  const int place = index + 1;
  const bool known = place < static_cast<int>(GameItemIds.size());
  Ldate->setText(known ? data::entryDateText(GameItemDates[place]) : QString());
  Ltime->setText(known ? data::trimBlanks(GameItemTimes[place]) : QString());
  setNewSaveShown(true);
  cmdGNotes->show();

  // The game's schedule entry gives the team names; without one (it has been
  // deleted) the grid stays empty and cannot be saved.
  const data::ScheduleRecord* entry = nullptr;
  if (known)
    for (int j = 1; j <= s.ScheduleCount && j < static_cast<int>(s.ScheduleRecs.size()); ++j)
      if (s.ScheduleRecs[j].GameId == GameItemIds[place]) {
        entry = &s.ScheduleRecs[j];
        break;
      }
  // The last record of the game is the one shown (and saved into).
  int found = 0;
  if (entry)
    for (int i = 1; i <= s.StatsCount && i < static_cast<int>(s.StatsRecs.size()); ++i)
      if (s.StatsRecs[i].GameId == entry->GameId) found = i;
  for (int r = 1; r <= playerRows(); ++r) ChkGame[r]->setChecked(false);
  clearGrid();
  state_.gameLoaded(index, entry != nullptr);
  if (entry) {
    CurrentGameId = entry->GameId;
    Lhome->setText(data::shownText(entry->OwnTeam));
    Laway->setText(data::shownText(entry->Opponent));
    setSavesEnabled(true);
    if (found > 0) {
      setNewSaveShown(false);
      CurrentRecord = static_cast<qint16>(found);
      const ShownGame g = ShowRecord(s.StatsRecs[found], RowPlayerId);
      showSheet(g.sheet);
      for (int c : kValueColumns) ColumnValues[c] = g.values[c];
      RowReserved = g.hold;
    }
  } else {
    CurrentGameId = 0;
    Lhome->clear();
    Laway->clear();
    setSavesEnabled(false);
  }

  s.LoadingGame = 0;
  s.ChangesMade = 0;
  state_.endPick();
}

void frmBatStats::pickGameFilter() {
  shell::SharedState& s = shell::shared();
  // Unsaved edits are offered for saving first, as the Filter button does:
  // the filtered totals would replace them.
  if (askToSave() == PendingSave::Failed) {
    showSheetEntry();
    return;
  }
  // Cancel in the Game Filter comes back to the entry of what the grid shows
  // (also when "Game Filter" was picked again while the grid still shows a
  // game).
  s.SavedFilterIndex = static_cast<qint16>(state_.filterReturnItem());
  state_.gameFilterPicked();
  tclick->hide();
  shell::showGameFilter();
  s.FilterView = 1;
}

void frmBatStats::enableWindow() {
  for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(true);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    if (e == tclick) continue;
    e->setEnabled(true);
    e->setReadOnly(false);
  }
  txtGNotes->setEnabled(true);
  txtGNotes->setReadOnly(false);
  for (QCheckBox* b : findChildren<QCheckBox*>()) b->setEnabled(true);
}

void frmBatStats::setNewSaveShown(bool shown) {
  Command1->setVisible(shown);
  Command4->setVisible(!shown);
}

void frmBatStats::setSavesEnabled(bool enabled) {
  Command1->setEnabled(enabled);
  Command4->setEnabled(enabled);
}

void frmBatStats::hideNotes() {
  if (txtGNotes->isHidden()) return;
  txtGNotes->hide();
  lblGNotes->hide();
  cmdGNotes->setText(kGameNotes);
  QFont f = cmdGNotes->font();
  f.setBold(false);
  cmdGNotes->setFont(f);
}

// ---------------------------------------------------------------------------
// Editing: live totals, points and percentages

void frmBatStats::inputCellChanged(int column, int row) {
  shell::SharedState& s = shell::shared();
  if (s.FillingTotals == 1 || s.LoadingGame == 1) return;
  s.ChangesMade = 1;
  std::vector<float>& values = ColumnValues[column];
  values[row] = static_cast<float>(TextValue(cells(column)[row]->text()));
  float sum = 0.0f;
  for (int i = 1; i <= playerRows(); ++i) sum = sum + values[i];
  // Writing the total runs the TOTALS cell's own change first when its text
  // differs, which brings the TOTALS row's points and percentages up to date.
  setCell(column, TotalsRow(), SingleText(sum));
  values[TotalsRow()] = sum;
  switch (column) {
    case col::FG:
      CalcPoints(row);
      CalcFGPct(row);
      break;
    case col::FGA: CalcFGPct(row); break;
    case col::ThreeM:
      CalcPoints(row);
      Calc3PtPct(row);
      break;
    case col::ThreeA: Calc3PtPct(row); break;
    case col::FT:
      CalcPoints(row);
      CalcFTPct(row);
      break;
    case col::FTA: CalcFTPct(row); break;
    default: break;
  }
}

void frmBatStats::calculatedCellChanged(int column) {
  shell::SharedState& s = shell::shared();
  if ((column == col::ThreePct || column == col::FTPct) && s.FillingTotals == 1) return;
  s.ChangesMade = 1;
}

void frmBatStats::playedClicked(int row) {
  shell::SharedState& s = shell::shared();
  if (s.FillingTotals == 1) return;
  setCell(col::Played, row, NumberText(ChkGame[row]->isChecked() ? 1 : 0));
  s.ChangesMade = 1;
}

namespace {
double valueOf(const QLineEdit* e) { return TextValue(e->text()); }
}  // namespace

void frmBatStats::CalcPoints(int r) {
  setCell(col::Pts, r, NumberText(PointsOf(valueOf(T2[r]), valueOf(T4[r]), valueOf(T6[r]))));
}

// A percentage follows its made and attempted cells; without attempts the
// cell is blank, so no percentage of attempts since cleared is kept or saved.
void frmBatStats::setPercent(int into, const QLineEdit* made, const QLineEdit* attempts, int r) {
  const std::optional<double> pct = PercentOf(valueOf(made), valueOf(attempts));
  setCell(into, r, pct ? NumberText(*pct) : QString());
}
void frmBatStats::CalcFGPct(int r) { setPercent(col::FGPct, T2[r], T3[r], r); }
void frmBatStats::Calc3PtPct(int r) { setPercent(col::ThreePct, T4[r], T5[r], r); }
void frmBatStats::CalcFTPct(int r) { setPercent(col::FTPct, T6[r], T7[r], r); }

void frmBatStats::SumTeamScore() {
  Thome[6]->setText(NumberText(static_cast<double>(PeriodSum(
      {Thome[1]->text(), Thome[2]->text(), Thome[3]->text(), Thome[4]->text(), Thome[5]->text()}))));
}

void frmBatStats::SumOpponentScore() {
  taway[6]->setText(NumberText(static_cast<double>(PeriodSum(
      {taway[1]->text(), taway[2]->text(), taway[3]->text(), taway[4]->text(), taway[5]->text()}))));
}

bool frmBatStats::periodAccepts(const std::vector<QLineEdit*>& boxes, int box, const QString& candidate) const {
  if (!FitsInteger(TextValue(candidate))) return false;
  if (box > 5) return true;
  std::array<QString, 5> texts;
  for (int i = 1; i <= 5; ++i) texts[i - 1] = i == box ? candidate : boxes[i]->text();
  const long long sum = PeriodSum(texts);
  return sum >= -32768 && sum <= 32767;
}

bool frmBatStats::eventFilter(QObject* watched, QEvent* event) {
  // The wheel turning over the list while the coach scrolls past it does not
  // pick another game; it does once the list has the focus.
  if (watched == cboGame && event->type() == QEvent::Wheel && !cboGame->hasFocus()) return true;
  if (watched == txtGNotes->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    cmdGNotes_Click();
    return true;
  }
  // The period boxes: arrows move between them, any other key's release
  // brings their "Total" up to date.
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
  for (int k = 1; k <= 6; ++k)
    for (bool home : {true, false}) {
      if ((home ? Thome : taway)[k] != watched) continue;
      const int key = static_cast<QKeyEvent*>(event)->key();
      const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
      if (type == QEvent::KeyPress && arrow) return moveFromPeriod(home, k, key);
      if (type == QEvent::KeyRelease && !arrow) home ? SumTeamScore() : SumOpponentScore();
      return false;
    }
  return false;
}

bool frmBatStats::moveFromPeriod(bool home, int box, int key) {
  QLineEdit* target = nullptr;
  const std::vector<QLineEdit*>& row = home ? Thome : taway;
  switch (key) {
    case Qt::Key_Left: target = row[box - 1]; break;
    case Qt::Key_Right: target = row[box + 1]; break;
    case Qt::Key_Down: target = home ? taway[box] : nullptr; break;
    case Qt::Key_Up: target = home ? nullptr : Thome[box]; break;
    default: break;
  }
  if (!target || target->isHidden() || !target->isEnabled()) return false;
  reachBox(target);
  return true;
}

// ---------------------------------------------------------------------------
// Saving

bool frmBatStats::writeStats(const data::Table<data::GameStatsRecord>& table, int count) {
  const QString path = teamFile(data::GameStatsRecord::FileName);
  if (!path.isEmpty() &&
      data::rewriteTable(path, QLatin1String(data::tempfile::StatsOfSave), table, count))
    return true;
  platform::message(QStringLiteral("The game's statistics could not be saved: \"stats.dah\" could not be "
                                   "written. The statistics are still on the screen."),
                    kSaveErrorTitle, platform::Icon::Critical);
  return false;
}

bool frmBatStats::runVisibleSave() {
  // While the grid is locked (filtered totals, or no game picked yet) it
  // holds no game's statistics: nothing is saved from it.
  if (CellsEnabled == 0) return true;
  return !Command1->isHidden() ? Command1_Click() : Command4_Click();
}

bool frmBatStats::Command1_Click() {
  shell::SharedState& s = shell::shared();
  // No game shown (none picked, filtered totals, or a game whose schedule
  // entry has gone): nothing to save into, and no record of game 0.
  if (!state_.maySave()) return true;
  shell::closeGameFilter();
  const GameSheet sheet = currentSheet();
  if (!WorthSaving(sheet)) return true;
  s.StatsRecs.resize(s.StatsCount + 1);
  s.StatsRecs.push_back(NewRecord(CurrentGameId, sheet));
  if (!writeStats(s.StatsRecs, s.StatsCount + 1)) {
    s.StatsRecs.pop_back();
    return false;
  }
  ++s.StatsCount;
  // The record appended is the game shown: the next save updates it.
  CurrentRecord = s.StatsCount;
  setNewSaveShown(false);
  s.ChangesMade = 0;
  // Show the game as stored, unless a game pick is running (it goes on to
  // show the game just picked).
  if (state_.reloadAfterSave(closing_)) pickItem(state_.shownItem());
  s.ChangesMade = 0;
  return true;
}

bool frmBatStats::Command4_Click() {
  shell::SharedState& s = shell::shared();
  if (!state_.maySave()) return true;
  shell::closeGameFilter();
  // Only the record of the game shown is ever written: should the index not
  // name it, the game's record is found again by its id.
  if (CurrentRecord < 1 || CurrentRecord > s.StatsCount || s.StatsRecs[CurrentRecord].GameId != CurrentGameId) {
    int found = 0;
    for (int i = 1; i <= s.StatsCount; ++i)
      if (s.StatsRecs[i].GameId == CurrentGameId) found = i;
    if (found == 0) return Command1_Click();
    CurrentRecord = static_cast<qint16>(found);
  }
  const GameSheet sheet = currentSheet();
  const bool reservedKeeps =
      s.ScreenMode == kStatsScreen && ReservedWorthKeeping(s.StatsRecs[CurrentRecord], playerRows());
  if (!WorthSaving(sheet) && !reservedKeeps) return removeShownRecord();

  const data::GameStatsRecord before = s.StatsRecs[CurrentRecord];
  const std::vector<QString> points = UpdateRecord(s.StatsRecs[CurrentRecord], sheet, RowReserved);
  if (!writeStats(s.StatsRecs, s.StatsCount)) {
    s.StatsRecs[CurrentRecord] = before;
    return false;
  }
  for (int r = 1; r <= playerRows() && r < static_cast<int>(points.size()); ++r) setCell(col::Pts, r, points[r]);
  s.ChangesMade = 0;
  return true;
}

bool frmBatStats::removeShownRecord() {
  shell::SharedState& s = shell::shared();
  if (s.StatsCount > 0) {
    const data::Table<data::GameStatsRecord> before = s.StatsRecs;
    const qint16 countBefore = s.StatsCount;
    RemoveRecord(s.StatsRecs, s.StatsCount, CurrentRecord);
    if (!writeStats(s.StatsRecs, s.StatsCount)) {
      s.StatsRecs = before;
      s.StatsCount = countBefore;
      return false;
    }
    s.ChangesMade = 0;
  }
  setNewSaveShown(true);
  return true;
}

// ---------------------------------------------------------------------------
// Commands

void frmBatStats::Command2_Click() { shell::ShowHelpTopic(kHelpTopic); }

void frmBatStats::cmdprint_Click() {
  shell::SharedState& s = shell::shared();
  if (s.ChangesMade == 1 && runVisibleSave()) s.ChangesMade = 0;
  shell::showStatsPrintDialog();
}

void frmBatStats::Command5_Click() {
  shell::shared().SavedGameIndex = static_cast<qint16>(cboGame->currentIndex());
  shell::showTeamGraph();
}

void frmBatStats::cpgraph_Click() {
  shell::shared().SavedGameIndex = static_cast<qint16>(cboGame->currentIndex());
  shell::showPlayerGraph();
}

void frmBatStats::Command6_Click() {
  shell::SharedState& s = shell::shared();
  if (askToSave() == PendingSave::Failed) return;
  s.SavedFilterIndex = static_cast<qint16>(state_.filterReturnItem());
  selectGameItem(0);
  // Hidden and shown again: to the front, whether the pick opened it or not.
  if (QWidget* filter = shell::findWindow(QStringLiteral("frmFilter"))) filter->hide();
  shell::showGameFilter();
}

void frmBatStats::cmdGNotes_Click() {
  QFont f = cmdGNotes->font();
  if (cmdGNotes->text() == kGameNotes) {
    lblGNotes->show();
    txtGNotes->show();
    f.setBold(true);
    cmdGNotes->setFont(f);
    cmdGNotes->setText(kHideNotes);
  } else if (cmdGNotes->text() == kHideNotes) {
    txtGNotes->hide();
    lblGNotes->hide();
    cmdGNotes->setText(kGameNotes);
    f.setBold(false);
    cmdGNotes->setFont(f);
  }
}

void frmBatStats::ShowFilteredTotals() {
  shell::SharedState& s = shell::shared();
  // Edits typed since the Game Filter opened belong to the game shown: the
  // totals would replace them.
  if (savePendingFigures() == PendingSave::Failed) return;
  state_.totalsShown();
  Wins = Losses = Ties = 0;
  s.FillingTotals = 1;
  setCursor(Qt::WaitCursor);

  // A read-only sheet: every button but the saves and the notes, every box
  // locked, the played boxes off; the next game pick unlocks it.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setEnabled(true);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    e->setEnabled(true);
    e->setReadOnly(true);
  }
  txtGNotes->setEnabled(true);
  txtGNotes->setReadOnly(true);
  CellsEnabled = 0;
  Lhome->setText(data::shownText(s.TeamAdmin.TeamName));
  Laway->clear();
  Command1->hide();
  Command4->hide();
  cmdGNotes->hide();
  // The notes of the game shown before do not belong to the totals.
  hideNotes();
  cpgraph->show();

  const FilteredTotals totals =
      SumFilteredGames(s.GraphGames, s.GraphGameCount, s.StatsRecs, s.StatsCount, RowPlayerId,
                       shell::FilterConditionsOf(pnlfrom->text(), pnlto->text(), pnlCall->text(), Lgametype->text()));
  for (int r = 1; r <= TotalsRow(); ++r) {
    for (int c = 1; c <= col::Count; ++c)
      if (c != col::PlusMinus) setCell(c, r, totals.sheet.cell(r, c));
    ChkGame[r]->setEnabled(false);
  }
  for (int k = 1; k <= 6; ++k) {
    Thome[k]->setText(k <= 5 ? totals.sheet.home[k] : QString());
    taway[k]->setText(k <= 5 ? totals.sheet.away[k] : QString());
  }
  SumOpponentScore();
  SumTeamScore();
  Wins = totals.wins;
  Losses = totals.losses;
  Ties = totals.ties;

  s.ChangesMade = 0;
  s.LoadingGame = 0;
  s.FillingTotals = 0;
  unsetCursor();
}

shell::PageWrite frmBatStats::writeStatsPage() {
  shell::SharedState& s = shell::shared();
  // The page is that of what the grid shows: between a pick of "Game
  // Filter" and the filter's Apply, the game shown before; filtered totals
  // only once they are shown (a "Game Filter" picked before any game shows
  // nothing).
  if (!gamePicked() || (StatsFilterView(*this) && !filterDescriptionShown())) {
    s.EmailPending = 0;
    platform::message(kNoStats);
    return shell::PageWrite::Failed;
  }
  return shell::SaveReportPage(this, QStringLiteral("Save Stats As"), QStringLiteral("PL-") + StatsPageName(*this),
                               [this] { return StatsHtmlLines(*this, shell::shared().TeamName, QDateTime::currentDateTime()); });
}

void frmBatStats::WriteStatsHtml() { writeStatsPage(); }

void frmBatStats::Label10_Change() {
  shell::SharedState& s = shell::shared();
  switch (writeStatsPage()) {
    case shell::PageWrite::Written:
      s.ActiveReport = 4;
      shell::showEmailForm();
      break;
    case shell::PageWrite::Cancelled:
      platform::message(kNoStats);
      break;
    case shell::PageWrite::Failed:
      break;  // the user has been told why
  }
}

}  // namespace stats
