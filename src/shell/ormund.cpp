/*
 * Builds the About box as a fixed-size dialog-style window holding a picture, a read-only notice,
 * a two-line rule and an Ok button. showAbout reuses the window registered as "Ormund" or builds
 * and centres a new one, then presents it. Ok and deactivation both end in shell helpers that
 * close the box, and the box is deleted once closed.
 */
#include "shell/ormund.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "platform/activation.h"
#include "platform/deactivation.h"
#include "shell/artwork.h"
#include "shell/shellprocs.h"

namespace shell {
namespace {

// Window geometry in pixels (15 twips each).
constexpr int kWidth = 460;
constexpr int kHeight = 342;
constexpr int kPictureWidth = 443;
constexpr int kPictureHeight = 237;


}  // namespace

// Only the host of this URL is used here, in the notice text.
QUrl makerWebSite() {
  QUrl url;
  url.setScheme(QStringLiteral("https"));
  url.setHost(QStringLiteral("www.brellix.example"));
  url.setPath(QStringLiteral("/"));
  return url;
}

Ormund::Ormund(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  // Registering under "Ormund" is what lets showAbout find an open box instead of building a
  // second one.
  registerWindow(this, QStringLiteral("Ormund"));
  // Each close frees the box, so the next showAbout builds a fresh one.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("About Brellix"));
  setFixedSize(kWidth, kHeight);
  setSilverBackground(this);

  Image1 = new TitlePicture(this);
  Image1->setGeometry(0, 6, kPictureWidth, kPictureHeight);
  // The picture sits at (window width - picture width) / 2.5 from the left.
  Image1->move(static_cast<int>((kWidth - kPictureWidth) / 2.5), 6);

  Text1 = new QPlainTextEdit(this);
  Text1->setGeometry(20, 254, 420, 44);
  Text1->setFrameShape(QFrame::NoFrame);
  Text1->setReadOnly(true);
  QFont notice(QStringLiteral("MS Sans Serif"));
  notice.setPointSizeF(8.25);
  Text1->setFont(notice);
  Text1->setStyleSheet(QStringLiteral("background: transparent;"));
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Text1->setPlainText(QStringLiteral("Brellix 4.15: rosters, schedules, lineups and game statistics for coaches.\n"
                                     "Web site: %1    E-mail: %2")
                          .arg(makerWebSite().host(), kMakerEmail));

  // A dark line with a light one directly below it forms the rule above the button.
  Line1 = new QFrame(this);
  Line1->setGeometry(20, 302, 428, 1);
  Line1->setStyleSheet(QStringLiteral("background: #808080;"));
  Line2 = new QFrame(this);
  Line2->setGeometry(20, 303, 428, 1);
  Line2->setStyleSheet(QStringLiteral("background: #E0E0E0;"));

  Command1 = new QPushButton(QStringLiteral("&Ok"), this);
  Command1->setGeometry(365, 312, 83, 24);
  // Not drawn as the default: the box is no dialog, and Return presses Ok
  // only when Ok has the focus (with the notice focused it presses nothing).
  connect(Command1, &QPushButton::clicked, this, &Ormund::Command1_Click);
  platform::onDeactivation(this, [this] { Form_Deactivate(); });
}

Ormund* Ormund::showAbout() {
  // A window registered under this name that is not an Ormund casts to nullptr and a new box is
  // built.
  auto* box = qobject_cast<Ormund*>(findWindow(QStringLiteral("Ormund")));
  if (!box) {
    box = new Ormund;
    if (QScreen* screen = QGuiApplication::primaryScreen())
      box->move(screen->availableGeometry().center() - box->rect().center());
  }
  // Clearing a minimised or maximised state makes an open box reappear at its fixed size.
  box->setWindowState(Qt::WindowNoState);
  platform::present(box);
  return box;
}

void Ormund::Command1_Click() { closeWindow(this); }

void Ormund::Form_Deactivate() { closeOnDeactivation(this); }

}  // namespace shell
