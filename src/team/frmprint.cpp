/*
 * Offers the Team Manager's printouts in one dialog at a time and prints the one chosen.
 * showDialog raises the window registered under kWindowName, or builds one centred on the primary
 * screen. The constructor makes closing destroy that window and closes it when the printout ends
 * or another window becomes active. PrintRoster joins the chosen option, the admin heading and the
 * shared roster in one PrintRosterPages call.
 */
#include "team/frmprint.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "platform/activation.h"
#include "platform/deactivation.h"
#include "print/printedpage.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "team/frmteam.h"
#include "team/rosterprint.h"

namespace team {
namespace {

// Registered by the constructor and looked up by showDialog, so a second request raises the open
// dialog.
const QString kWindowName = QStringLiteral("FrmPrint");

// Geometry in pixels (15 twips each). The option captions are as wide as
// they need to be, so neither is cut.
constexpr int kMinWidth = 322;
constexpr int kHeight = 96;

// The admin band as shown; the stored record when the Team Manager is gone.
RosterHeading headingShown() {
  RosterHeading h;
  // While the Team Manager is open its boxes are read, so admin edits not yet saved still reach
  // the printout; only the name, coach and assistant boxes are used.
  if (auto* team = qobject_cast<frmTeam*>(shell::findWindow(QStringLiteral("frmTeam")))) {
    h.teamName = team->Textteamname->text();
    h.headCoach = team->Textheadcoach->text();
    h.headPhone = team->Textheadphone->text();
    h.assistant1 = team->Textass1->text();
    h.assistant1Phone = team->Textass1phone->text();
    h.assistant2 = team->Textass2->text();
    h.assistant2Phone = team->Textass2phone->text();
    return h;
  }
  // Without that window the stored admin record is used, each field passed through shownText.
  const data::TeamAdminRecord& a = shell::shared().TeamAdmin;
  h.teamName = data::shownText(a.TeamName);
  h.headCoach = data::shownText(a.HeadCoach);
  h.headPhone = data::shownText(a.HeadPhone);
  h.assistant1 = data::shownText(a.Assist1);
  h.assistant1Phone = data::shownText(a.Assist1Phone);
  h.assistant2 = data::shownText(a.Assist2);
  h.assistant2Phone = data::shownText(a.Assist2Phone);
  return h;
}

}  // namespace

FrmPrint* FrmPrint::showDialog() {
  if (auto* open = qobject_cast<FrmPrint*>(shell::findWindow(kWindowName))) {
    platform::present(open);
    return open;
  }
  auto* dialog = new FrmPrint(shell::findWindow(shell::kMainWindowName));
  // Without a primary screen the dialog stays where the window system puts it.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    dialog->move(screen->availableGeometry().center() - dialog->rect().center());
  print::presentOptionDialog(dialog, dialog->Option1[0]);
  return dialog;
}

FrmPrint::FrmPrint(QWidget* parent)
    : QWidget(parent, print::kOptionDialogFlags) {
  shell::registerWindow(this, kWindowName);
  // Closing destroys the dialog, so the next showDialog finds no window and builds a fresh one.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Brellix 2000... Print "));
  buildControls();
  print::setPrintDialog(this, [this] { shell::closeWindow(this); });
  platform::onDeactivation(this, [this] { Form_Deactivate(); });
}

FrmPrint::~FrmPrint() = default;

// ---------------------------------------------------------------------------
// Layout

void FrmPrint::buildControls() {
  auto option = [this](const char* name, const QString& caption) {
    auto* b = new QRadioButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(caption);
    return b;
  };
  Option1 = {option("Option1_0", QStringLiteral("Print Team Contact List Only")),
             option("Option1_1", QStringLiteral("Print All Player Information"))};
  // Each option keeps at least its design width and grows to fit its text. For example, hints of
  // 117 and 97 put the second option at max(198, 46 + 117 + 24) = 198 and make the dialog max(322,
  // 198 + 97 + 30) = 325 wide.
  const int w0 = qMax(117, Option1[0]->sizeHint().width());
  const int w1 = qMax(97, Option1[1]->sizeHint().width());
  Option1[0]->setGeometry(46, 24, w0, 27);
  const int x1 = qMax(198, 46 + w0 + 24);
  Option1[1]->setGeometry(x1, 24, w1, 27);
  const int width = qMax(kMinWidth, x1 + w1 + 30);

  auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    return b;
  };
  cmdPrint = button("cmdPrint", QStringLiteral("Print"));
  cmdCancel = button("cmdCancel", QStringLiteral("Cancel"));
  // The two buttons keep their distance and stand centred under the options.
  const int buttonsLeft = (width - (178 - 76 + 75)) / 2;
  // At width 325 the buttons span 177 pixels from (325 - 177) / 2 = 74, so Cancel starts at 176.
  cmdPrint->setGeometry(buttonsLeft, 62, 75, 25);
  cmdCancel->setGeometry(buttonsLeft + 178 - 76, 62, 75, 25);
  setFixedSize(width, kHeight);

  setTabOrder(Option1[0], Option1[1]);
  setTabOrder(Option1[1], cmdPrint);
  setTabOrder(cmdPrint, cmdCancel);

  connect(cmdPrint, &QPushButton::clicked, this, &FrmPrint::cmdPrint_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &FrmPrint::cmdCancel_Click);
}

// ---------------------------------------------------------------------------
// Commands and events

void FrmPrint::cmdPrint_Click() { PrintRoster(); }

// Goes through closeWindow, as the printout's end and deactivation do.
void FrmPrint::cmdCancel_Click() { shell::closeWindow(this); }

void FrmPrint::Form_Deactivate() {
  // The printer dialog and messages of Print take the activation while Print
  // waits in them; the printout closes the dialog itself when it ends.
  shell::closeOnDeactivation(this);
}

void FrmPrint::PrintRoster() {
  const shell::SharedState& s = shell::shared();
  // Any state but the first option checked, none checked included, prints the player sheets.
  const RosterPrintout printout =
      Option1[0]->isChecked() ? RosterPrintout::ContactList : RosterPrintout::PlayerSheets;
  // The players come from the shared roster in memory, the heading from headingShown.
  PrintRosterPages(this, printout, headingShown(), s.PlayerRecs, s.PlayerCount);
}

}  // namespace team
