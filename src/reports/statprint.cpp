#include "reports/statprint.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

#include "platform/activation.h"
#include "platform/deactivation.h"
#include "print/printedpage.h"
#include "print/statdefinitions.h"
#include "reports/statprintouts.h"
#include "shell/mdiform1.h"
#include "shell/shellprocs.h"

namespace reports {
namespace {

const QString kWindowName = QStringLiteral("statprint");

// Geometry in pixels (15 twips each): 4680 x 2190 twips, controls of 1245 x
// 525 twips. The options are as wide as their captions need, so the dialog
// grows beyond its designed width rather than cut one.
constexpr int kMinWidth = 312;
constexpr int kHeight = 146;
constexpr int kControlWidth = 83;
constexpr int kControlHeight = 35;
constexpr int kOptionTop = 24;
constexpr int kButtonTop = 88;
constexpr int kOptionGap = 12;

}  // namespace

statprint* statprint::showDialog() {
  if (auto* open = qobject_cast<statprint*>(shell::findWindow(kWindowName))) {
    platform::present(open);
    return open;
  }
  QWidget* owner = shell::findWindow(shell::kMainWindowName);
  auto* dialog = new statprint(owner);
  // Centred on its owner.
  if (owner) dialog->move(owner->geometry().center() - dialog->rect().center());
  print::presentOptionDialog(dialog, dialog->Option1[0]);
  return dialog;
}

statprint::statprint(QWidget* parent)
    : QWidget(parent, print::kOptionDialogFlags) {
  shell::registerWindow(this, kWindowName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Print Stats"));
  buildControls();
  Form_Load();
  platform::onDeactivation(this, [this] { Form_Deactivate(); });
}

statprint::~statprint() = default;

// ---------------------------------------------------------------------------
// Layout

void statprint::buildControls() {
  auto option = [this](const char* name) {
    auto* b = new QRadioButton(this);
    b->setObjectName(QLatin1String(name));
    return b;
  };
  Option1 = {option("Option1_0"), option("Option1_1"), option("Option1_2")};
  Option1[2]->setText(QStringLiteral("Print Stats Definitions"));

  auto button = [this](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    return b;
  };
  Command1 = button("Command1", QStringLiteral("Print"));
  Command2 = button("Command2", QStringLiteral("Exit"));

  setTabOrder(Option1[0], Option1[1]);
  setTabOrder(Option1[1], Command1);
  setTabOrder(Command1, Command2);
  setTabOrder(Command2, Option1[2]);

  connect(Command1, &QPushButton::clicked, this, &statprint::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &statprint::Command2_Click);
}

void statprint::Form_Load() {
  Option1[0]->setText(QStringLiteral("Print Offensive Stats"));
  Option1[1]->setText(QStringLiteral("Print Blank Player Worksheet"));
  // The options side by side, each as wide as its caption; the buttons
  // centred under them at their designed distance.
  int x = 6;
  for (QRadioButton* o : Option1) {
    o->setAccessibleName(o->text());
    const int w = std::max(kControlWidth, o->sizeHint().width());
    o->setGeometry(x, kOptionTop, w, kControlHeight);
    x += w + kOptionGap;
  }
  const int width = std::max(kMinWidth, x - kOptionGap + 6);
  const int buttonsWidth = 2370 / 15 - 780 / 15 + kControlWidth;
  const int left = (width - buttonsWidth) / 2;
  Command1->setGeometry(left, kButtonTop, kControlWidth, kControlHeight);
  Command2->setGeometry(left + (2370 - 780) / 15, kButtonTop, kControlWidth, kControlHeight);
  setFixedSize(width, kHeight);
}

// ---------------------------------------------------------------------------
// Commands and events

void statprint::Command1_Click() {
  {
    const QScopedValueRollback<int> busy(busy_, busy_ + 1);
    // Each option is tested on its own; at most one is selected.
    if (Option1[0]->isChecked()) PrintGameStats(this);
    if (Option1[1]->isChecked()) PrintBlankWorksheet(this);
    if (Option1[2]->isChecked()) print::PrintStatDefinitions(this);
  }
  if (closeAfterRun_ && busy_ == 0) {
    closeAfterRun_ = false;
    QTimer::singleShot(0, this, [this] { shell::closeWindow(this); });
  }
}

void statprint::Command2_Click() {
  if (shell::MDIForm1* main = shell::MDIForm1::instance()) main->setEnabled(true);
  shell::closeWindow(this);
}

void statprint::Form_Deactivate() {
  // The printer dialog and the messages of Print take the activation while
  // Print waits in them: the dialog looks again once Print has returned.
  shell::closeOnDeactivation(this);
}

void statprint::closeEvent(QCloseEvent* event) {
  // Closing the dialog under its running Print would destroy it under the
  // handler: the close waits until Print has returned.
  if (busy_ > 0) {
    closeAfterRun_ = true;
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace reports
