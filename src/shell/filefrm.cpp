#include "shell/filefrm.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "data/fields.h"
#include "data/ini.h"
#include "data/leftovers.h"
#include "data/recordfile.h"
#include "data/records.h"
#include "platform/activation.h"
#include "platform/fieldbox.h"
#include "platform/paths.h"
#include "platform/prompts.h"
#include "platform/tabchain.h"
#include "shell/mdiform1.h"
#include "shell/sharedstate.h"
#include "shell/shellprocs.h"
#include "shell/teamfolders.h"
#include "shell/teamopen.h"
#include "shell/neighbours.h"

namespace shell {
namespace {

const QString kWindowName = QStringLiteral("filefrm");
// 4125 x 2775 twips.
constexpr int kWidth = 275;
constexpr int kHeight = 185;

void setCaption(const QString& caption) {
  if (MDIForm1* m = MDIForm1::instance()) m->setCaption(caption);
}

// Names in a message, joined by ", ": the first ten, then the number of the
// others ("and 26 other files").
QString namedList(const QStringList& items) {
  constexpr qsizetype kNamed = 10;
  QString text = items.mid(0, kNamed).join(QStringLiteral(", "));
  if (items.size() > kNamed) text += QStringLiteral(" and %1 other files").arg(items.size() - kNamed);
  return text;
}

// Files named in a message, in quotes (a lineup file's name begins with a
// blank), by name ignoring case; after ten, the number of the others.
QString quotedFileList(QStringList files) {
  files.sort(Qt::CaseInsensitive);
  for (QString& file : files) file = QLatin1Char('"') + file + QLatin1Char('"');
  return namedList(files);
}

// A data file kept under a hidden name, as the delete and the start name it
// to the coach: its own name and the hidden one, then in brackets why it
// stays hidden, or, for one the next start puts back under a name that is
// not its own, that name.
QString hiddenFileText(const data::HiddenDataFile& f) {
  QString text = QStringLiteral("\"%1\" as \"%2\"").arg(f.own, f.hidden);
  switch (f.why) {
    case data::StaysHidden::No:
      if (!f.backAs.isEmpty()) text += QStringLiteral(" (to come back shortened, as \"%1\")").arg(f.backAs);
      break;
    case data::StaysHidden::NameTaken:
      text += QStringLiteral(" (another file has its name)");
      break;
    case data::StaysHidden::NewerCopy:
      text += QStringLiteral(" (a newer copy takes its name)");
      break;
    case data::StaysHidden::Failed:
      text += QStringLiteral(" (%1)").arg(f.reason);
      break;
    case data::StaysHidden::NewerCopyFailed:
      text += QStringLiteral(" (a newer copy was to take its name but could not: %1)").arg(f.reason);
      break;
  }
  return text;
}

// The files `files` kept under hidden names as a line of a message: by own
// name ignoring case, the copies of one file oldest first; after ten, the
// number of the others. The list starts a line of its own, so that a name
// that begins with a blank is not wrapped apart from its quote.
QString hiddenFileList(QList<data::HiddenDataFile> files) {
  std::sort(files.begin(), files.end(), [](const data::HiddenDataFile& a, const data::HiddenDataFile& b) {
    const int byName = a.own.compare(b.own, Qt::CaseInsensitive);
    if (byName != 0) return byName < 0;
    return data::dataFileAsideNumber(a.hidden) < data::dataFileAsideNumber(b.hidden);
  });
  QStringList named;
  for (const data::HiddenDataFile& f : files) named << hiddenFileText(f);
  return namedList(named) + QLatin1Char('.');
}

// What the coach is told of a delete of team `name` that did not go through:
// that the team is as it was only when every data file is, that it was
// deleted in part only when a data file of the team was removed (old copies
// an earlier delete left hidden are named as such), and every data file
// left under a hidden name, by both its names: those this delete moved apart
// from old copies it did not move, and in a folder with a visible name, those
// the next start puts back apart from those it does not, and why.
QString notDeletedText(const QString& name, const TeamDelete& result) {
  QStringList lines;
  const QString oldCopies = QStringLiteral("Old copies that an earlier delete had kept under hidden names");
  const bool oldCopiesRemoved = !result.removedEarlier.isEmpty();
  if (!result.removed.isEmpty()) {
    lines << QStringLiteral("Removed: %1.").arg(quotedFileList(result.removed));
    if (!result.left.isEmpty()) lines << QStringLiteral("Left: %1.").arg(quotedFileList(result.left));
    if (oldCopiesRemoved)
      lines << oldCopies + QStringLiteral(" were removed too:") << hiddenFileList(result.removedEarlier);
  } else {
    if (result.asItWas)
      lines << (result.hiddenAt.isEmpty() ? QStringLiteral("The team is as it was.")
                                          : QStringLiteral("Its files are as they were."));
    else if (!oldCopiesRemoved)
      lines << QStringLiteral("Nothing was removed.");
    if (oldCopiesRemoved)
      lines << QStringLiteral("Only old copies that an earlier delete had kept under hidden names were removed:")
            << hiddenFileList(result.removedEarlier);
  }
  // The files under hidden names `files`, under `heading`, when there are any.
  const auto listHidden = [&lines](const QString& heading, const QList<data::HiddenDataFile>& files) {
    if (!files.isEmpty()) lines << heading << hiddenFileList(files);
  };
  if (!result.hiddenAt.isEmpty()) {
    // A folder kept hidden is finished at the next start, its data files
    // with it.
    listHidden(QStringLiteral("Kept under hidden names:"), result.leftHidden);
    listHidden(oldCopies + QStringLiteral(" stay so:"), result.keptEarlier);
    const QString hidden = QDir::toNativeSeparators(result.hiddenAt);
    lines << (result.hiddenIsFolder
                  ? QStringLiteral("The folder is kept as %1 until the next start finishes the delete.").arg(hidden)
                  : QStringLiteral("What stood there is kept as %1.").arg(hidden));
  } else {
    // A visible one gets back those the next start can put back.
    const auto comingBack = [](const QList<data::HiddenDataFile>& files, bool back) {
      QList<data::HiddenDataFile> out;
      for (const data::HiddenDataFile& f : files)
        if ((f.why == data::StaysHidden::No) == back) out << f;
      return out;
    };
    listHidden(QStringLiteral("Kept under hidden names until the next start puts them back:"),
               comingBack(result.leftHidden, true));
    listHidden(QStringLiteral("Left under hidden names, which the next start does not put back:"),
               comingBack(result.leftHidden, false));
    listHidden(oldCopies + QStringLiteral(" stay so until the next start puts them back:"),
               comingBack(result.keptEarlier, true));
    listHidden(oldCopies + QStringLiteral(" stay so; the next start does not put them back:"),
               comingBack(result.keptEarlier, false));
  }
  return kNotDeletedText.arg(name,
                             result.removed.isEmpty() ? QStringLiteral("was not deleted")
                                                      : QStringLiteral("was deleted only in part"),
                             QDir::toNativeSeparators(teamFolderOf(name)), result.reason,
                             lines.join(QLatin1Char('\n')));
}

}  // namespace

void tellPutBack(const QList<TidiedFolder>& tidied) {
  QStringList texts;
  bool anyKept = false;
  for (const TidiedFolder& t : tidied) {
    QString text = QStringLiteral("A delete that did not go through had left files in the folder %1 under hidden names.")
                       .arg(QDir::toNativeSeparators(t.folder));
    if (!t.putBack.back.isEmpty())
      text += QStringLiteral("\nBack under their own names:\n%1.").arg(quotedFileList(t.putBack.back));
    if (!t.putBack.backShortened.isEmpty())
      text += QStringLiteral("\nBack under shortened names (their whole names were too long to keep hidden):\n%1.")
                  .arg(quotedFileList(t.putBack.backShortened));
    if (!t.putBack.kept.isEmpty()) {
      text += QStringLiteral("\nLeft under hidden names:\n") + hiddenFileList(t.putBack.kept);
      anyKept = true;
    }
    texts << text;
  }
  if (texts.isEmpty()) return;
  platform::message(texts.join(QStringLiteral("\n\n")), QString(),
                    anyKept ? platform::Icon::Exclamation : platform::Icon::Information);
}

filefrm::filefrm(QWidget* parent) : QWidget(parent) {
  registerWindow(this, kWindowName);
  setWindowTitle(QStringLiteral("Teams"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
  setPalette(pal);

  Label1 = new QLabel(this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setWordWrap(true);
  filelist = new QListWidget(this);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  // The name becomes the team's folder and its stored team name.
  platform::fitToField(Text1, data::TeamAdminRecord().TeamName.Width);
  platform::nameControl(Text1, QStringLiteral("Team Name"));
  platform::nameControl(filelist, QStringLiteral("Teams"));
  filelist->setObjectName(QStringLiteral("filelist"));
  Command1 = new QPushButton(QStringLiteral("Add"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command4 = new QPushButton(QStringLiteral("Apply"), this);
  Command4->setObjectName(QStringLiteral("Command4"));
  Command3 = new QPushButton(QStringLiteral("Delete"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  Command2 = new QPushButton(this);
  lblfile = new QLabel(this);
  txtdir = new QLineEdit(this);
  for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command4),
                     static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command2),
                     static_cast<QWidget*>(lblfile), static_cast<QWidget*>(txtdir)})
    w->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 6, 8, 8);
  layout->setSpacing(5);
  layout->addWidget(Label1);
  layout->addWidget(filelist, 1);
  auto* row = new QHBoxLayout;
  row->setSpacing(5);
  row->addWidget(Text1, 1);
  row->addWidget(Command1);
  row->addStretch();
  row->addWidget(Command4);
  row->addWidget(Command3);
  layout->addLayout(row);

  // An entry counts as chosen only when it is selected: the focus frame that
  // the list puts on its first entry when it gets the focus chooses nothing.
  connect(filelist, &QListWidget::itemSelectionChanged, this, [this] {
    if (selectedEntry()) filelist_Click();
  });
  connect(filelist, &QListWidget::itemDoubleClicked, this, [this] { filelist_DblClick(); });
  connect(Command1, &QPushButton::clicked, this, &filefrm::Command1_Click);
  connect(Command3, &QPushButton::clicked, this, &filefrm::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &filefrm::Command4_Click);
  connect(Text1, &QLineEdit::returnPressed, this, &filefrm::Command1_Click);

  // Reading order: the list, then the row below it.
  platform::chainTabs({filelist, Text1, Command1, Command4, Command3});
}

filefrm* filefrm::instance() { return qobject_cast<filefrm*>(findWindow(kWindowName)); }

filefrm* filefrm::showDialog() {
  filefrm* open = instance();
  if (open && open->mode_ != shared().TeamDialogMode) {
    open->closeDialog();
    open = nullptr;
  }
  if (open) {
    if (QMdiSubWindow* sub = open->frame()) {
      sub->show();
      if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    } else {
      platform::present(open);
    }
    return open;
  }
  auto* dialog = new filefrm;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->Form_Load();
  MDIForm1* main = MDIForm1::instance();
  if (main) {
    // A fixed frame with a close box but no minimise or maximise buttons (the
    // child-window frame draws its close box only along with the system menu).
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(
        dialog, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                    Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setFixedSize(kWidth + 25, kHeight + 25);
    const QRect area = main->mdiArea()->viewport()->rect();
    sub->move(std::max(0, (area.width() - sub->width()) / 2), std::max(0, (area.height() - sub->height()) / 2));
    // Deactivation: another child window of the frame became active.
    connect(main->mdiArea(), &QMdiArea::subWindowActivated, dialog, [dialog, sub](QMdiSubWindow* active) {
      if (active && active != sub)
        QTimer::singleShot(0, dialog, [dialog, sub] {
          if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub) dialog->Form_Deactivate();
        });
    });
    sub->show();
    main->mdiArea()->setActiveSubWindow(sub);
  } else {
    dialog->setWindowFlags(Qt::Dialog);
    dialog->setFixedSize(kWidth + 25, kHeight + 25);
    dialog->show();
  }
  return dialog;
}

QMdiSubWindow* filefrm::frame() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

QListWidgetItem* filefrm::selectedEntry() const {
  QListWidgetItem* item = filelist->currentItem();
  return item && item->isSelected() ? item : nullptr;
}

void filefrm::Form_Load() {
  txtdir->setText(platform::programFolder());
  mode_ = shared().TeamDialogMode;
  switch (shared().TeamDialogMode) {
    case 1:
      Command4->show();
      Label1->setText(kSelectText);
      break;
    case 2:
      Text1->show();
      Command1->show();
      Label1->setText(kAddText);
      break;
    case 3:
      Command3->show();
      Label1->setText(kDeleteText);
      break;
    default:
      break;
  }
  ListTeamFolders();
  if (Text1->isVisibleTo(this)) Text1->setFocus();
}

void filefrm::ListTeamFolders() {
  filelist->blockSignals(true);
  filelist->clear();
  filelist->blockSignals(false);
  filelist->addItems(teamFolderNames());
  if (filelist->count() == 0) {
    Text1->show();
    Command1->show();
    Label1->setText(kGetStartedText);
    Command4->hide();
    Command3->hide();
  }
  txtdir->setText(platform::programFolder());
}

void filefrm::filelist_Click() {
  QListWidgetItem* item = selectedEntry();
  if (!item) return;
  const QString path = teamFolderOf(item->text());
  lblfile->setText(path);
  SelectedFolder = path;
  shared().SelectedTeamName = data::trimBlanks(item->text());
}

void filefrm::filelist_DblClick() {
  filelist_Click();
  OpenTeam();
}

void filefrm::OpenTeam() {
  QListWidgetItem* item = selectedEntry();
  if (!item) return;
  const QString name = item->text();
  if (!isTeamFolder(name)) {
    // The folder went away (or lost its "admin.dah") since the list was made.
    platform::beep();
    platform::message(QStringLiteral("The team folder %1 cannot be opened any more.").arg(name),
                      QStringLiteral("Brellix...Select a Team"), platform::Icon::Exclamation);
    ListTeamFolders();
    return;
  }
  // Managers still open belong to the team open so far: they close (and save,
  // when the user says so) before the new team replaces the tables; one whose
  // save failed keeps its figures, and the team stays open.
  if (!CloseManagerWindows()) return;

  // What a kill left in the team's folder under the program's hidden
  // temporary names goes before the team is read, and data files a delete
  // left hidden take their names back: the team never opens without them
  // unsaid (a start in between may not have run).
  const data::PutBack putBack = data::tidyTeamFolder(teamFolderOf(name));
  if (!putBack.isEmpty()) tellPutBack({TidiedFolder{teamFolderOf(name), putBack}});
  // A team whose files cannot be read is not opened: the dialog stays.
  if (!OpenTeamFolder(name, true)) return;
  loadTeamManager();
  setCaption(kProductTitle + teamKeyOf(name));
  closeDialog();
}

void filefrm::Command1_Click() {
  const QString typed = data::trimBlanks(Text1->text());
  if (typed.isEmpty()) return;
  if (!isSafeFolderName(typed)) {
    platform::beep();
    platform::message(kBadTeamName, kAddTitle, platform::Icon::Exclamation);
    return;
  }
  // "lions" beside "Lions" is Lions: that team opens, unchanged.
  const QString name = folderForNewTeam(typed);
  // A folder or "admin.dah" that exists already is left as it is. "<BACKUP>"
  // is never listed as a team, so nothing is made for it.
  if (name != kBackupFolder) {
    makeTeamFolder(name);
    data::touchFile(teamPathOf(name) + QLatin1String(data::TeamAdminRecord::FileName));
  }
  ListTeamFolders();
  int row = -1;
  for (int i = 0; i < filelist->count(); ++i)
    if (filelist->item(i)->text() == name) {
      row = i;
      break;
    }
  if (row < 0) {
    platform::beep();
    platform::message(QStringLiteral("The team folder %1 could not be made.").arg(name), kAddTitle,
                      platform::Icon::Exclamation);
    return;
  }
  filelist->setCurrentRow(row);
  filelist_Click();
  OpenTeam();
}

void filefrm::Command3_Click() {
  QListWidgetItem* item = selectedEntry();
  if (!item) return;
  const QString name = item->text();
  if (!isOwnSubfolder(name)) {
    // Only a real folder directly under the data root is deleted, never the
    // place a link points to.
    platform::beep();
    platform::message(QStringLiteral("The team folder %1 is a link to another place and is not deleted.").arg(name),
                      kDeleteTitle, platform::Icon::Exclamation);
    return;
  }
  platform::beep();
  // Cancel is the answer Enter gives: a reflexive Enter deletes nothing.
  if (platform::ask(kDeleteQuestion + name, platform::Buttons::OkCancel, platform::Icon::Question, kDeleteTitle,
                    platform::Answer::Cancel) != platform::Answer::Ok)
    return;
  if (!CloseManagerWindows()) return;

  // The folder is looked at again and renamed aside first: when that fails (a
  // read-only disk, a link put in its place meanwhile), nothing has changed
  // and the team stays as it was, open or not.
  const TeamDelete result = deleteTeamFolder(name);
  if (!result.deleted) {
    platform::beep();
    platform::message(notDeletedText(name, result), kDeleteTitle, platform::Icon::Critical);
    ListTeamFolders();
    return;
  }

  ListTeamFolders();
  lblfile->setText(platform::programFolder());
  if (filelist->count() > 0) {
    filelist->setCurrentRow(0);
    filelist_Click();
  }
  WriteIniOrTell(QStringLiteral("TEAMS"), QStringLiteral("TEAMNAME"), QString(), teamsIniFile(),
                 QStringLiteral("No team is open now; the next start opens the team the file still names, "
                                "if it is there."));
  SharedState& s = shared();
  s.NeedTeamSelect = 1;
  s.TeamPath.clear();
  setCaption(kProductTitle);
}

void filefrm::Form_Deactivate() { closeDialog(); }

void filefrm::closeDialog() {
  if (closed_) return;
  closeWindow(this);
}

void filefrm::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    if (filelist->count() == 0) shared().NeedTeamSelect = 1;
  }
  event->accept();
}

}  // namespace shell
