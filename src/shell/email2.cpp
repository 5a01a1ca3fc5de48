/*
 * Lists the head coach, both assistants and every player as check boxes and starts a mail message
 * to the ticked addresses. OpenEmailForm closes any open copy and builds a new dialog; Form_Load
 * sets the button captions for the shared ActiveReport, adds one row per EmailRows entry and lays
 * them out. Ticking a box runs c1_Click, which enables the compose button while any box is
 * checked. cmdPrint_Click collects the checked addresses, keeps those isMailAddress accepts,
 * stores them in the shared state, hands them to the desktop's mail program with the report page
 * where there is one, and closes the dialog. Rows count from 1, because element 0 of c1 and l1 is
 * a hidden template.
 */
#include "shell/email2.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "data/fields.h"
#include "platform/activation.h"
#include "platform/desktop.h"
#include "platform/prompts.h"
#include "platform/tabchain.h"
#include "shell/artwork.h"
#include "shell/mdiform1.h"
#include "shell/reportfiles.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"

namespace shell {
namespace {

const QString kWindowName = QStringLiteral("email2");

// Places in pixels (15 twips each).
constexpr int kBoxLeft = 4;          // 60 twips
constexpr int kBoxWidth = 165;       // 2475 twips, widened for longer names
constexpr int kRowHeight = 19;       // 285 twips
constexpr int kButtonGap = 33;       // from the boxes to the buttons
constexpr int kButtonWidth = 83;     // 1245 twips, widened for longer captions
constexpr int kButtonHeight = 31;    // 465 twips
constexpr int kRightMargin = 14;
// The window's height in the table of rows counts its title bar and borders.
constexpr int kFrameHeight = 25;

// Integer division: 285 twips gives 19 pixels, and a negative value rounds toward zero, so -180
// gives -12.
constexpr int px(int twips) { return twips / 15; }

// Runs when the desktop reports that the mail program opened without the page attached.
void attachByHandMessage(const QString& page) {
  platform::laterMessage(QStringLiteral("The mail program was opened without the page attached. Please attach ") +
                             page + QStringLiteral(" to the message by hand."),
                         kEmailTitle, platform::Icon::Information);
}

}  // namespace

// The three staff rows always come first, even when a name or an address is empty. Players
// 1..playerCount follow, with the count capped at the table's last index, so a count larger than
// the table reads nothing past it.
std::vector<EmailRow> EmailRows(const data::TeamAdminRecord& admin, const data::Table<data::PlayerRecord>& players,
                                int playerCount) {
  std::vector<EmailRow> rows;
  rows.push_back({data::shownText(admin.HeadCoach), data::shownText(admin.HeadEmail)});
  rows.push_back({data::shownText(admin.Assist1), data::shownText(admin.Assist1Email)});
  rows.push_back({data::shownText(admin.Assist2), data::shownText(admin.Assist2Email)});
  const int count = std::min<int>(playerCount, static_cast<int>(players.size()) - 1);
  for (int k = 1; k <= count; ++k) {
    const data::PlayerRecord& p = players[k];
    // Two blanks go between first and last name and the result is trimmed, so a player with only a
    // last name gets no leading blanks.
    rows.push_back({data::trimBlanks(data::shownText(p.FirstName) + QStringLiteral("  ") + data::shownText(p.LastName)),
                    data::shownText(p.Email)});
  }
  return rows;
}

// Up to seven rows the window keeps 2610 twips. From eight rows on it is the row count plus two,
// times 285: 10 rows give 3420 twips.
int EmailWindowHeightTwips(int n) { return n >= 8 ? (n + 2) * 285 : 2610; }

email2::email2(QWidget* parent) : TransientWindow(kWindowName, parent) {
  setWindowTitle(kEmailTitle);
  setSilverBackground(this);
  // Rows without an address stay readable: dark grey, not the faint grey
  // disabled text has on the silver background.
  QPalette pal = palette();
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, QColor(0x60, 0x60, 0x60));
  setPalette(pal);

  // Element 0 of each row array is the hidden template.
  c1.push_back(new QCheckBox(this));
  c1[0]->setObjectName(QStringLiteral("c1"));
  // The template sits 12 pixels above the top edge and stays disabled and hidden.
  c1[0]->setGeometry(kBoxLeft, px(-180), kBoxWidth, kRowHeight);
  c1[0]->setEnabled(false);
  c1[0]->hide();
  l1.push_back(new QLabel(this));
  l1[0]->setObjectName(QStringLiteral("l1"));
  l1[0]->hide();

  auto button = [this](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QLatin1String(name));
    return b;
  };
  Command1 = button("Command1", "&Select All");
  Command2 = button("Command2", "&Deselect all");
  cmdPrint = button("cmdPrint", "&Compose email");
  Command3 = button("Command3", "&Preview Schedule");
  // Compose stays disabled until a box is checked.
  cmdPrint->setEnabled(false);
  Command3->hide();

  connect(Command1, &QPushButton::clicked, this, &email2::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &email2::Command2_Click);
  connect(cmdPrint, &QPushButton::clicked, this, &email2::cmdPrint_Click);
  connect(Command3, &QPushButton::clicked, this, &email2::Command3_Click);
}

email2* email2::instance() { return qobject_cast<email2*>(findWindow(kWindowName)); }

email2* email2::OpenEmailForm() {
  // Built anew at every opening.
  if (email2* open = instance()) closeWindow(open);
  auto* dialog = new email2(MDIForm1::instance());
  dialog->Form_Load();
  // Centred on the primary screen's available area only when a primary screen exists.
  if (QScreen* screen = QGuiApplication::primaryScreen())
    dialog->move(screen->availableGeometry().center() - dialog->rect().center());
  platform::present(dialog);
  return dialog;
}

void email2::Form_Load() {
  const SharedState& s = shared();
  // Only reports 2 and 4 show the preview button. Any other value keeps the default compose
  // caption and leaves the preview button hidden.
  if (s.ActiveReport == 2) {
    cmdPrint->setText(QStringLiteral("email Schedule"));
    Command3->setText(QStringLiteral("Preview Schedule"));
    Command3->show();
  } else if (s.ActiveReport == 4) {
    cmdPrint->setText(QStringLiteral("email Stats"));
    Command3->setText(QStringLiteral("Preview Stats"));
    Command3->show();
  }
  // c1_Click ignores toggles while Loading is 1.
  Loading = 1;
  for (const EmailRow& row : EmailRows(s.TeamAdmin, s.PlayerRecs, s.PlayerCount)) addRow(row);
  Loading = 0;
  // Laid out after every row exists, so the widest caption sets the column's width.
  layoutRows();

  // Tab: down the rows, their column reached at its top (so the dialog opens
  // on the first person), then the buttons beside it from the top.
  std::vector<QWidget*> tabs(c1.begin() + 1, c1.end());
  tabs.insert(tabs.end(), {Command1, Command2, cmdPrint, Command3});
  platform::chainTabs(tabs);
}

void email2::addRow(const EmailRow& row) {
  // The new row's index is the current size, so the first row added after the template gets 1.
  const int k = static_cast<int>(c1.size());
  auto* box = new QCheckBox(row.caption, this);
  box->setObjectName(QStringLiteral("c1_%1").arg(k));
  // A row with an empty caption still gets an accessible name from its index.
  if (row.caption.isEmpty()) box->setAccessibleName(QStringLiteral("c1(%1)").arg(k));
  box->setToolTip(row.address);
  // A row without an address cannot be checked, and Select All and Deselect all skip it.
  box->setEnabled(!row.address.isEmpty());
  auto* address = new QLabel(row.address, this);
  address->setObjectName(QStringLiteral("l1_%1").arg(k));
  // The label stays hidden: it only carries the address that cmdPrint_Click reads.
  address->hide();
  c1.push_back(box);
  l1.push_back(address);
  box->show();
  connect(box, &QCheckBox::toggled, this, [this] { c1_Click(); });
}

void email2::layoutRows() {
  const int n = rowCount();
  int boxWidth = kBoxWidth;
  // Every box gets the widest caption's width, never less than kBoxWidth.
  for (int k = 1; k <= n; ++k) boxWidth = std::max(boxWidth, c1[k]->sizeHint().width());
  for (int k = 1; k <= n; ++k) c1[k]->setGeometry(kBoxLeft, px(EmailRowTopTwips(k)), boxWidth, kRowHeight);

  int buttonWidth = kButtonWidth;
  for (QPushButton* b : {Command1, Command2, cmdPrint, Command3})
    buttonWidth = std::max(buttonWidth, b->sizeHint().width());
  const int buttonsLeft = kBoxLeft + boxWidth + kButtonGap;
  // Button tops in twips, 480 apart.
  const int tops[] = {240, 720, 1200, 1680};
  QPushButton* buttons[] = {Command1, Command2, cmdPrint, Command3};
  for (int i = 0; i < 4; ++i) buttons[i]->setGeometry(buttonsLeft, px(tops[i]), buttonWidth, kButtonHeight);

  // The twips height counts the title bar and borders, so kFrameHeight is taken off to get the
  // fixed client size.
  setFixedSize(buttonsLeft + buttonWidth + kRightMargin, px(EmailWindowHeightTwips(n)) - kFrameHeight);
}

void email2::c1_Click() {
  if (Loading == 1) return;
  bool any = false;
  // The loop stops at the first checked box.
  for (int k = 1; k <= rowCount() && !any; ++k) any = c1[k]->isChecked();
  cmdPrint->setEnabled(any);
}

void email2::Command1_Click() {
  for (int k = 1; k <= rowCount(); ++k)
    if (c1[k]->isEnabled()) c1[k]->setChecked(true);
}

void email2::Command2_Click() {
  for (int k = 1; k <= rowCount(); ++k)
    if (c1[k]->isEnabled()) c1[k]->setChecked(false);
}

void email2::Command3_Click() {
  // Opens the shared ReportFile as a document.
  openReportDocument(shared().ReportFile);
}

void email2::cmdPrint_Click() {
  SharedState& s = shared();
  QStringList addresses;
  QStringList leftOut;
  for (int k = 1; k <= rowCount(); ++k) {
    const QString address = l1[k]->text();
    // Unchecked rows and empty addresses are skipped; the others are sorted by isMailAddress into
    // the kept list and the left-out list.
    if (!c1[k]->isChecked() || address.isEmpty()) continue;
    (platform::isMailAddress(address) ? addresses : leftOut) << address;
  }
  if (!leftOut.isEmpty())
    platform::message(QStringLiteral("Not an e-mail address, left out:\n") + leftOut.join(QLatin1Char('\n')),
                      kEmailTitle, platform::Icon::Exclamation);
  // When no valid address remains, no mail program starts and the dialog stays open.
  if (addresses.isEmpty()) return;
  s.MailRecipients = addresses.join(QLatin1Char(','));

  setCursor(Qt::WaitCursor);
  const QString page = s.ReportFile;
  // What the desktop reports comes after the dialog has closed: the messages
  // need nothing of it.
  platform::MailOutcome outcome;
  outcome.noMailProgram = [] {
    platform::laterMessage(kNoMailProgram, kComposeTitle, platform::Icon::Exclamation);
  };
  // Report 1 or an empty page path composes without attachment. A path that is not a file composes
  // without it and says so at once. Otherwise the page is attached, and a later message asks for
  // it to be attached by hand if the desktop could not.
  if (s.ActiveReport == 1 || page.isEmpty()) {
    platform::composeMail(addresses, QString(), outcome);
  } else if (!QFileInfo(page).isFile()) {
    platform::composeMail(addresses, QString(), outcome);
    platform::message(QStringLiteral("The page ") + page +
                          QStringLiteral(" could not be found: the mail program was opened without it."),
                      kEmailTitle, platform::Icon::Exclamation);
  } else {
    // The page is captured by value, since the outcome may be reported after this dialog has
    // closed.
    outcome.withoutAttachment = [page] { attachByHandMessage(page); };
    platform::composeMail(addresses, page, outcome);
  }
  // Every path that reaches the mail program ends here, with the cursor put back and the dialog
  // closed.
  unsetCursor();
  closeWindow(this);
}

}  // namespace shell
