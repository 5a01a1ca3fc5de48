// The focus can be seen on every control of every window: each window opened
// on the largest team the way the program opens it, and in it every control
// that Tab reaches grabbed without the focus and with it. The focused look
// must differ from the other, at a contrast of 3:1 or more, in at least as
// many pixels as a one-pixel outline round the control has. And no button
// looks chosen (drawn as the default) unless Return presses it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "data/ini.h"
#include "graphs/frmimage.h"
#include "graphs/graphrules.h"
#include "graphs/graphwindow.h"
#include "largeteam.h"
#include "lineup/frmlineup.h"
#include "platform/savefiledialog.h"
#include "reports/frmfilter.h"
#include "schedule/calendarmonth.h"
#include "schedule/frmcal.h"
#include "schedule/frmschedule.h"
#include "shell/help.h"
#include "shell/mdiform1.h"
#include "shell/shellfixture.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "stats/frmbatstats.h"
#include "support/scriptedprompts.h"
#include "team/frmteam.h"

namespace {

// Relative luminance and contrast ratio as the web's accessibility rules
// define them, from the sRGB channels.
double luminance(QRgb c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels of a one-pixel outline round the control.
int outlinePixels(const QWidget* c) { return 2 * c->width() + 2 * c->height() - 4; }

std::string describe(const QWidget* c) {
  QString text;
  if (auto* b = qobject_cast<const QAbstractButton*>(c)) text = b->text();
  return QStringLiteral("%1 %2 \"%3\" %4x%5")
      .arg(QString::fromLatin1(c->metaObject()->className()), c->objectName(), text)
      .arg(c->width())
      .arg(c->height())
      .toStdString();
}

// The controls of `window` that Tab reaches, as it stands: shown, enabled,
// taking the focus themselves (the inner box of a combo box hands it on).
std::vector<QWidget*> tabStops(QWidget* window) {
  std::vector<QWidget*> out;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);  // a window that is one control (the help page)
  for (QWidget* w : widgets) {
    if ((w != window && !w->isVisibleTo(window)) || !w->isEnabled() || w->focusProxy()) continue;
    if (!(w->focusPolicy() & Qt::TabFocus)) continue;
    out.push_back(w);
  }
  return out;
}

// The control as it is seen: its place in `window` grabbed, with what the
// window paints beneath it (a band's gradient under a see-through control).
// A manager window is grabbed whole, not as far as the main window shows it.
QImage seen(QWidget* control, QWidget* window) {
  const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
  return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// The control of `window` grabbed as it looks in its active window, without
// the focus and with it.
struct FocusGrabs {
  QImage without, with;
};
FocusGrabs grabsAroundFocus(QWidget* control, QWidget* window) {
  QApplication::setActiveWindow(control->window());
  // As after the coach's Tab: the style's marks of a focus reached by the
  // keyboard are drawn.
  control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  if (control->hasFocus()) control->clearFocus();
  FocusGrabs grabs;
  grabs.without = seen(control, window);
  control->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(control->hasFocus()) << describe(control);
  grabs.with = seen(control, window);
  EXPECT_EQ(grabs.with.size(), grabs.without.size());
  return grabs;
}

// The pixels of `control` whose colours without the focus and with it
// contrast 3:1 or more.
int pixelsChangedByFocus(QWidget* control, QWidget* window) {
  const FocusGrabs grabs = grabsAroundFocus(control, window);
  int changed = 0;
  for (int y = 0; y < std::min(grabs.with.height(), grabs.without.height()); ++y)
    for (int x = 0; x < std::min(grabs.with.width(), grabs.without.width()); ++x)
      if (contrast(grabs.with.pixel(x, y), grabs.without.pixel(x, y)) >= 3.0) ++changed;
  return changed;
}

// A list, table, tree or multi-line box with an edge round it.
bool isFramedView(const QWidget* c) {
  const auto* area = qobject_cast<const QAbstractScrollArea*>(c);
  return area && (qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
                  qobject_cast<const QTextEdit*>(c)) &&
         area->frameShape() != QFrame::NoFrame;
}

// The pixels of the rectangle `inset` pixels inside the image's edge, and
// how many of them contrast 3:1 or more between `a` and `b`.
struct Outline {
  int pixels = 0, contrasting = 0, differing = 0;
};
Outline outlineAt(const QImage& a, const QImage& b, int inset) {
  Outline o;
  const QRect r = a.rect().adjusted(inset, inset, -inset, -inset);
  auto visit = [&](int x, int y) {
    ++o.pixels;
    if (contrast(a.pixel(x, y), b.pixel(x, y)) >= 3.0) ++o.contrasting;
    if (a.pixel(x, y) != b.pixel(x, y)) ++o.differing;
  };
  for (int x = r.left(); x <= r.right(); ++x) visit(x, r.top()), visit(x, r.bottom());
  for (int y = r.top() + 1; y < r.bottom(); ++y) visit(r.left(), y), visit(r.right(), y);
  return o;
}

// A focused list, table, tree or multi-line box has the ring of every other
// control, two pixels wide, all of it standing out 3:1 from the panel it
// covers; its edge is kept as it is, so the control's outline stands out
// from what lies round it (the Team Manager's dark band) as well focused as
// not.
void expectTwoPixelRingInsideTheEdge(QWidget* c, QWidget* window, const std::string& name) {
  const FocusGrabs grabs = grabsAroundFocus(c, window);
  EXPECT_EQ(outlineAt(grabs.with, grabs.without, 0).differing, 0) << name << ": the edge, " << describe(c);
  for (int inset : {1, 2}) {
    const Outline ring = outlineAt(grabs.with, grabs.without, inset);
    EXPECT_EQ(ring.contrasting, ring.pixels) << name << ": the ring " << inset << " pixels in, " << describe(c);
  }
}

// A check box or option button: the ring goes round the whole control, two
// pixels wide, clear of what the control draws itself (its square or circle
// with the outline, its text): each of those pixels looks the same focused
// as not. What the control draws is told from the window grabbed with the
// control hidden (its room kept).
void expectRingClearOfWhatTheControlDraws(QWidget* c, QWidget* window, const std::string& name) {
  if (c->hasFocus()) c->clearFocus();
  const QSizePolicy policy = c->sizePolicy();
  QSizePolicy keepRoom = policy;
  keepRoom.setRetainSizeWhenHidden(true);
  c->setSizePolicy(keepRoom);
  c->hide();
  const QImage beneath = seen(c, window);
  c->show();
  c->setSizePolicy(policy);
  const FocusGrabs grabs = grabsAroundFocus(c, window);
  int drawn = 0, changed = 0;
  for (int y = 0; y < beneath.height(); ++y)
    for (int x = 0; x < beneath.width(); ++x)
      if (grabs.without.pixel(x, y) != beneath.pixel(x, y)) {
        ++drawn;
        if (grabs.with.pixel(x, y) != grabs.without.pixel(x, y)) ++changed;
      }
  EXPECT_GT(drawn, 0) << name << ": " << describe(c);
  EXPECT_EQ(changed, 0) << name << ": the ring over what the control draws, " << describe(c);
  for (int inset : {0, 1}) {
    const Outline ring = outlineAt(grabs.with, grabs.without, inset);
    EXPECT_EQ(ring.contrasting, ring.pixels) << name << ": the ring " << inset << " pixels in, " << describe(c);
  }
}

// While `control` has the focus, the buttons of its window drawn as the
// default: each must be the one Return presses then (the focused button;
// in a dialog, with the focus elsewhere, the dialog's default button).
void expectOnlyTheButtonReturnPressesLooksChosen(QWidget* window, QWidget* control) {
  auto* focusedButton = qobject_cast<QPushButton*>(control);
  const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(window) || !b->isDefault() || b == focusedButton) continue;
    EXPECT_TRUE(dialog && !focusedButton) << describe(b) << " looks chosen while the focus is on " << describe(control);
  }
}

// Every control of `window` as a table of cases.
void expectFocusSeenOnEveryControl(QWidget* window, const std::string& name) {
  ASSERT_TRUE(window) << name;
  const std::vector<QWidget*> controls = tabStops(window);
  EXPECT_FALSE(controls.empty()) << name;
  for (QWidget* c : controls) {
    EXPECT_GE(pixelsChangedByFocus(c, window), outlinePixels(c)) << name << ": " << describe(c);
    if (isFramedView(c)) expectTwoPixelRingInsideTheEdge(c, window, name);
    if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))
      expectRingClearOfWhatTheControlDraws(c, window, name);
    expectOnlyTheButtonReturnPressesLooksChosen(window, c);
  }
}

// The screen as the program last painted it: a control's place in its
// window's backing store once the pending paints are done. A grab paints the
// control afresh, so a ring left on the screen would not show in one.
QImage onScreen(QWidget* control) {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  QWidget* top = control->window();
  const QPoint at = control->mapTo(top, QPoint(0, 0));
  return top->screen()
      ->grabWindow(top->winId(), at.x(), at.y(), control->width(), control->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// The pixels whose colours in `a` and `b` contrast 3:1 or more, leaving out
// those in `covered`.
int contrastingPixels(const QImage& a, const QImage& b, const QRegion& covered = QRegion()) {
  int changed = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (!covered.contains(QPoint(x, y)) && contrast(a.pixel(x, y), b.pixel(x, y)) >= 3.0) ++changed;
  return changed;
}

// The window `name` that pressing `button` opens.
QWidget* openedBy(QAbstractButton* button, const char* name) {
  button->click();
  return shell::findWindow(QLatin1String(name));
}

class FocusRing : public shell_testing::ShellTest {
 public:
  void SetUp() override {
    ShellTest::SetUp();
    // The largest team, named in "Teams.ini": the program opens it at start
    // with the Team Manager.
    ASSERT_FALSE(largeteam::makeLargestTeam(root(), QStringLiteral("Largest")).isEmpty());
    data::WriteIni(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), shell::teamKeyOf(QStringLiteral("Largest")),
                   shell::teamsIniFile());
    startProgram();
    ASSERT_TRUE(main);
  }
  void TearDown() override {
    dialog.reset();  // before the main window, its parent, goes
    ShellTest::TearDown();
  }
  using ShellTest::main;
  using ShellTest::root;

  template <typename T>
  T* window(const char* name) {
    return qobject_cast<T*>(shell::findWindow(QLatin1String(name)));
  }
  team::frmTeam* teamManager() {
    auto* w = window<team::frmTeam>("frmTeam");
    if (w) w->Timer1_Timer();
    return w;
  }
  schedule::frmSchedule* scheduleManager() {
    main->mnuSchedule_Click();
    auto* w = window<schedule::frmSchedule>("frmSchedule");
    if (w) w->Timer1_Timer();
    return w;
  }
  // Window > Stats Manager, and the first game picked from its list.
  stats::frmBatStats* statsManager() {
    main->mnuStats_Click();
    auto* w = window<stats::frmBatStats>("frmBatStats");
    if (!w) return nullptr;
    w->Timer1_Timer();
    settle();
    w->cboGame->setCurrentIndex(1);
    emit w->cboGame->activated(1);
    return w;
  }
  // Window > Lineup Manager, and the first game picked.
  lineup::frmLineup* lineupManager() {
    main->mnuLineup_Click();
    auto* w = window<lineup::frmLineup>("frmLineup");
    if (!w) return nullptr;
    w->Timer1_Timer();
    settle();
    w->Combo1->setCurrentIndex(0);
    w->Combo1_Click();
    return w;
  }
  // A graph picture in the reports folder, chosen with View Reports/Graphs.
  QWidget* graphImage() {
    const QString path = root() + QStringLiteral("/graph.jpg");
    QImage picture(800, 500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_TRUE(picture.save(path, "JPG"));
    prompts.file(path);
    main->mnuviewhtm_Click();
    return shell::findWindow(QStringLiteral("frmimage"));
  }

  // One of Qt's dialogs, made as the program's prompts make it, shown
  // without waiting (the tests never wait in a dialog).
  QWidget* showDialog(QDialog* d) {
    dialog.reset(d);
    d->show();
    return d;
  }

  testing_support::ScriptedPrompts prompts;
  QPrinter printer;
  std::unique_ptr<QDialog> dialog;
};

// Where the focus was hardest to see: the Stats Manager's Filter on its blue
// band and Save on grey, and the calendar's days, of every colour a day
// takes, and its month bar. And the Stats Manager's notes, shown over its
// grid by Game Notes.
TEST_F(FocusRing, FilterOnTheBlueBandSaveOnGreyAndEveryKindOfCalendarDayShowTheFocus) {
  stats::frmBatStats* stats = statsManager();
  ASSERT_TRUE(stats);
  QPushButton* filter = stats->Command6;
  const QRect f = filter->geometry();
  EXPECT_EQ(filter->parentWidget()->grab(QRect(f.left() - 3, f.center().y(), 1, 1)).toImage().pixelColor(0, 0),
            QColor(0, 0, 192));
  QPushButton* save = stats->Command1->isVisible() ? stats->Command1 : stats->Command4;
  ASSERT_TRUE(save->isVisible());
  EXPECT_EQ(save->text(), "Save");
  for (QPushButton* b : {filter, save}) EXPECT_GE(pixelsChangedByFocus(b, stats), outlinePixels(b)) << describe(b);
  // The game's notes, over the grid.
  stats->cmdGNotes->click();
  ASSERT_TRUE(stats->txtGNotes->isVisible());
  EXPECT_GE(pixelsChangedByFocus(stats->txtGNotes, stats), outlinePixels(stats->txtGNotes));
  ASSERT_TRUE(isFramedView(stats->txtGNotes));
  expectTwoPixelRingInsideTheEdge(stats->txtGNotes, stats, "StatsManager");

  scheduleManager()->Command2->click();  // View Calendar
  auto* cal = qobject_cast<schedule::frmCal*>(shell::findWindow(QStringLiteral("frmCal")));
  ASSERT_TRUE(cal);
  // Back month by month (as the month bar's Left key goes) to one with a
  // practice and a game.
  auto cellOf = [cal](const QColor& colour) -> schedule::DayCell* {
    for (schedule::DayCell* c : cal->pnlday)
      if (c->isEnabled() && c->colour() == colour) return c;
    return nullptr;
  };
  for (int back = 0; back < 36 && !(cellOf(schedule::kPracticeColour) && cellOf(schedule::kGameColour)); ++back)
    cal->hscrDate->triggerAction(QAbstractSlider::SliderSingleStepSub);
  schedule::DayCell* plain = cellOf(schedule::kPlainColour);
  ASSERT_TRUE(plain);
  // Today, as the Today button shows it, on a plain day of that month.
  cal->showToday(QDate(cal->shownMonth().year, cal->shownMonth().month, plain->text().toInt()));
  for (const QColor& colour : {schedule::kPlainColour, schedule::kPracticeColour, schedule::kGameColour,
                               schedule::kTodayColour}) {
    schedule::DayCell* day = cellOf(colour);
    ASSERT_TRUE(day) << colour.name().toStdString();
    EXPECT_GE(pixelsChangedByFocus(day, cal), outlinePixels(day)) << colour.name().toStdString();
  }
  EXPECT_GE(pixelsChangedByFocus(cal->hscrDate, cal), outlinePixels(cal->hscrDate));
}

// The Graph Image window is no dialog: Return presses the button with the
// focus, and no other. With the focus on Select Graph, Ok is drawn as any
// button of its caption and size is, not as the chosen one; Return presses
// Select Graph.
TEST_F(FocusRing, GraphImageDrawsOkPlainWhileReturnPressesSelectGraph) {
  auto* w = qobject_cast<graphs::frmimage*>(graphImage());
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  w->Command2->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(w->Command2->hasFocus());
  EXPECT_FALSE(w->Command1->isDefault());
  QPushButton plainOk(w->Command1->text(), w);
  plainOk.setGeometry(w->Command1->geometry());
  EXPECT_EQ(w->Command1->grab().toImage(), plainOk.grab().toImage());

  prompts.file(QString());  // the coach cancels Select Graph's dialog
  QTest::keyClick(w->Command2, Qt::Key_Return);
  ASSERT_EQ(prompts.fileDialogs.size(), 2u);  // View Reports/Graphs', then Select Graph's
  EXPECT_EQ(prompts.fileDialogs[1].filter, "Graph Files (*.jpg)");
  EXPECT_EQ(shell::findWindow(QStringLiteral("frmimage")), w);
}

// The Game Filter's opponent box is one box to the coach, the list's arrow
// and the text typed in it: Tab to it puts the ring round the whole box, on
// the screen, and Tab on takes it away.
TEST_F(FocusRing, TheGameFiltersOpponentBoxHasTheRingRoundTheWholeBox) {
  auto* f = qobject_cast<reports::frmFilter*>(openedBy(statsManager()->Command6, "frmFilter"));
  ASSERT_TRUE(f);
  settle();
  QApplication::setActiveWindow(f);
  f->setAttribute(Qt::WA_KeyboardFocusChange);
  f->Command3d3->setFocus(Qt::TabFocusReason);  // To, beside the box
  const QImage without = onScreen(f->Combo1);
  QTest::keyClick(f->Command3d3, Qt::Key_Tab);
  ASSERT_TRUE(f->pnlall->hasFocus());
  const QImage with = onScreen(f->Combo1);
  for (int inset : {0, 1}) {
    const Outline ring = outlineAt(with, without, inset);
    EXPECT_EQ(ring.contrasting, ring.pixels) << "the ring " << inset << " pixels in";
  }
  // One ring: none round the text field inside it (whose selected text is
  // highlighted from its second row and column on).
  const QRect field = f->pnlall->geometry().translated(-f->Combo1->pos());
  EXPECT_EQ(outlineAt(with.copy(field), without.copy(field), 0).contrasting, 0) << "a ring round the text field";
  QTest::keyClick(f->pnlall, Qt::Key_Tab);
  ASSERT_TRUE(f->Command3d1->hasFocus());  // All Teams, beside the box
  EXPECT_EQ(contrastingPixels(onScreen(f->Combo1), without), 0);
}

// The help window, opened with the Team Manager's Help button while that
// button has the focus, has the focus itself once it is active, and the
// screen shows the ring of every multi-line box: two pixels inside its edge,
// all of it standing out 3:1 from the page.
TEST_F(FocusRing, TheHelpWindowHasTheFocusAndItsRingWhenItOpens) {
  team::frmTeam* team = teamManager();
  ASSERT_TRUE(team);
  QApplication::setActiveWindow(team->window());
  team->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  team->Command7->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(team->Command7->hasFocus());
  QTest::keyClick(team->Command7, Qt::Key_Space);
  QTextBrowser* help = shell::helpBrowser();
  ASSERT_TRUE(help);
  QApplication::setActiveWindow(help);  // as the window manager activates it
  EXPECT_TRUE(help->hasFocus());
  const QImage shown = onScreen(help);
  const QRgb page = help->palette().color(QPalette::Base).rgb();
  QImage plain(shown.size(), QImage::Format_RGB32);
  plain.fill(page);
  for (int inset : {1, 2}) {
    const Outline ring = outlineAt(shown, plain, inset);
    EXPECT_EQ(ring.contrasting, ring.pixels) << "the ring " << inset << " pixels in";
  }
}

struct WindowCase {
  const char* name;
  std::function<QWidget*(FocusRing&)> open;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class FocusOnEveryWindow : public FocusRing, public testing::WithParamInterface<WindowCase> {};

TEST_P(FocusOnEveryWindow, EveryControlShowsTheFocusAndOnlyWhatReturnPressesLooksChosen) {
  QWidget* w = GetParam().open(*this);
  settle();
  expectFocusSeenOnEveryControl(w, GetParam().name);
}

const WindowCase kWindows[] = {
    {"TeamManager", [](FocusRing& t) -> QWidget* { return t.teamManager(); }},
    {"TeamPrintDialog",
     [](FocusRing& t) -> QWidget* { return openedBy(t.teamManager()->Command3, "FrmPrint"); }},
    {"EmailDialog",
     [](FocusRing& t) -> QWidget* { return openedBy(t.teamManager()->Command8, "email2"); }},
    {"CalendarForABirthDate",
     [](FocusRing& t) -> QWidget* { return openedBy(t.teamManager()->cmdcal, "frmCal"); }},
    {"ScheduleManager", [](FocusRing& t) -> QWidget* { return t.scheduleManager(); }},
    {"CalendarOfTheSchedule",
     [](FocusRing& t) -> QWidget* { return openedBy(t.scheduleManager()->Command2, "frmCal"); }},
    {"StatsManager", [](FocusRing& t) -> QWidget* { return t.statsManager(); }},
    {"GameFilter",
     [](FocusRing& t) -> QWidget* { return openedBy(t.statsManager()->Command6, "frmFilter"); }},
    {"PrintStatsDialog",
     [](FocusRing& t) -> QWidget* { return openedBy(t.statsManager()->cmdprint, "statprint"); }},
    {"TeamGraph",
     [](FocusRing& t) -> QWidget* { return openedBy(t.statsManager()->Command5, "frmGDif"); }},
    {"PlayerGraph",
     [](FocusRing& t) -> QWidget* { return openedBy(t.statsManager()->cpgraph, "playergraph"); }},
    {"LineupManager", [](FocusRing& t) -> QWidget* { return t.lineupManager(); }},
    {"LineupSummary",
     [](FocusRing& t) -> QWidget* {
       t.lineupManager()->Command4_Click();
       return shell::findWindow(QStringLiteral("frmLSummary"));
     }},
    {"TeamsDialog",
     [](FocusRing& t) -> QWidget* {
       t.main->mnuts_Click();
       t.main->Timer2();
       return shell::findWindow(QStringLiteral("filefrm"));
     }},
    {"Backup",
     [](FocusRing& t) -> QWidget* {
       t.main->mnubt_Click();
       return shell::findWindow(QStringLiteral("copydat"));
     }},
    {"Restore",
     [](FocusRing& t) -> QWidget* {
       t.main->mnuit_Click();
       return shell::findWindow(QStringLiteral("restore"));
     }},
    {"AboutBox",
     [](FocusRing& t) -> QWidget* {
       t.main->mnuAbout_Click();
       return shell::findWindow(QStringLiteral("Ormund"));
     }},
    {"Help",
     [](FocusRing& t) -> QWidget* {
       t.main->mnuContents_Click();
       return shell::helpBrowser() ? shell::helpBrowser()->window() : nullptr;
     }},
    {"GraphImage", [](FocusRing& t) -> QWidget* { return t.graphImage(); }},
    // The prompts' message box, file and printer dialogs.
    {"MessageBox",
     [](FocusRing& t) -> QWidget* {
       auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Brellix"), QStringLiteral("Save changes?"),
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, t.main);
       box->setDefaultButton(QMessageBox::Cancel);
       return t.showDialog(box);
     }},
    {"OpenDialog",
     [](FocusRing& t) -> QWidget* {
       return t.showDialog(new QFileDialog(t.main, QStringLiteral("View htm"), t.root(), QStringLiteral("Graph Files (*.jpg)")));
     }},
    {"SaveDialog",
     [](FocusRing& t) -> QWidget* {
       return t.showDialog(new platform::SaveFileDialog(t.main, QStringLiteral("Save Graph"), t.root(),
                                                        QStringLiteral("JPG - JPEG picture (*.jpg)")));
     }},
    {"PrinterDialog",
     [](FocusRing& t) -> QWidget* {
       return t.showDialog(new QPrintDialog(&t.printer, t.main));
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, FocusOnEveryWindow, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

struct GraphCase {
  const char* name;
  QPushButton* (stats::frmBatStats::*opener);
  const char* window;
};
void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

class ChartFocus : public FocusRing, public testing::WithParamInterface<GraphCase> {};

// The ring on the screen comes and goes with the focus, on both graphs'
// charts: given the focus, Tab on to the next button, a stat button
// clicked, and Shift+Tab back to the chart. The buttons that lie over the
// chart's corner (and show a ring of their own when focused) are left out.
TEST_P(ChartFocus, TheScreenShowsTheRingWhileTheChartHasTheFocusAndOnlyThen) {
  auto* w = qobject_cast<graphs::GraphWindow*>(openedBy(statsManager()->*GetParam().opener, GetParam().window));
  ASSERT_TRUE(w);
  settle();
  QApplication::setActiveWindow(w);
  w->setAttribute(Qt::WA_KeyboardFocusChange);
  QWidget* chart = w->grfDif->focusProxy();
  ASSERT_TRUE(chart);
  QRegion buttons;
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->isVisible()) buttons += QRect(b->mapTo(w, QPoint(0, 0)) - chart->mapTo(w, QPoint(0, 0)), b->size());
  QPushButton* stat = w->c1[graphs::statcode::Pts];
  ASSERT_TRUE(stat);
  stat->setFocus(Qt::TabFocusReason);
  const QImage without = onScreen(chart);
  const int ring = outlinePixels(chart);

  chart->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(chart->hasFocus());
  EXPECT_GE(contrastingPixels(onScreen(chart), without, buttons), ring) << "focused";
  QTest::keyClick(chart, Qt::Key_Tab);
  EXPECT_FALSE(chart->hasFocus());
  EXPECT_EQ(contrastingPixels(onScreen(chart), without, buttons), 0) << "after Tab";
  QTest::mouseClick(stat, Qt::LeftButton);
  EXPECT_EQ(contrastingPixels(onScreen(chart), without, buttons), 0) << "after the stat click";
  for (int i = 0; i < 5 && !chart->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_TRUE(chart->hasFocus());
  EXPECT_GE(contrastingPixels(onScreen(chart), without, buttons), ring) << "focused again";
}

const GraphCase kGraphs[] = {
    {"TeamGraph", &stats::frmBatStats::Command5, "frmGDif"},
    {"PlayerGraph", &stats::frmBatStats::cpgraph, "playergraph"},
};
INSTANTIATE_TEST_SUITE_P(Graphs, ChartFocus, testing::ValuesIn(kGraphs),
                         [](const testing::TestParamInfo<GraphCase>& info) { return std::string(info.param.name); });

}  // namespace
