#include "graphs/graphwindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "platform/activation.h"
#include "platform/deactivation.h"
#include "platform/look.h"
#include "shell/mdiform1.h"
#include "shell/shellprocs.h"
#include "shell/statsview.h"

namespace graphs {

GraphWindow::Handler::Handler(GraphWindow* w) : w_(w) {
  ++w->running_;
  if (w->grfDif) w->grfDif->holdScreen();
}

GraphWindow::Handler::~Handler() {
  if (!w_) return;
  // The chart is drawn on the screen once, with what the command drew last.
  if (w_->grfDif) w_->grfDif->releaseScreen();
  if (--w_->running_ == 0 && w_->closeRequested_ && !w_->closed_) shell::closeWindow(w_);
}

GraphWindow::GraphWindow(const QString& name)
    : QWidget(shell::MDIForm1::instance(),
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  shell::registerWindow(this, name);
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(platform::designFont(QStringLiteral("MS Sans Serif"), 8.25));
  platform::setBackgroundColour(this, platform::designColour(kGraphBackColour));
  if (shell::StatsView* v = shell::statsView()) {
    stats_ = v->statsWindow();
    // The Stats Manager going away takes the graph with it: nothing is left
    // for it to read or to give its game back to.
    connect(stats_, &QObject::destroyed, this, [this] { requestClose(); });
  }
  c1.assign(20, nullptr);
  // Another window of the program became active; a prompt over this window
  // does not count, and one a handler of its waits in is looked at again
  // once the handler has returned.
  platform::onDeactivation(this, [this] {
    if (!closed_) Form_Deactivate();
  });
}

shell::StatsView* GraphWindow::source() {
  if (!stats_) return nullptr;
  shell::StatsView* v = shell::statsView();
  if (!v || v->statsWindow() != stats_) {
    requestClose();
    return nullptr;
  }
  return v;
}

void GraphWindow::requestClose() {
  if (closed_) return;
  if (running_ > 0) {
    closeRequested_ = true;
    return;
  }
  shell::closeWindow(this);
}

void GraphWindow::placeTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(platform::twipsRect(left, top, width, height));
}

void GraphWindow::sizeTwips(int width, int height) {
  setFixedSize(platform::twipsToPixels(width), platform::twipsToPixels(height));
  if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

QFrame* GraphWindow::frame(int left, int top, int width, int height) {
  auto* f = new QFrame(this);
  f->setFrameStyle(QFrame::Box | QFrame::Sunken);
  placeTwips(f, left, top, width, height);
  return f;
}

void GraphWindow::makeChart(QWidget* parent, const QString& accessibleName, int left, int top, int width,
                            int height) {
  grfDif = new ChartControl(parent);
  grfDif->setObjectName(QStringLiteral("grfDif"));
  grfDif->setAccessibleName(accessibleName);
  placeTwips(grfDif, left, top, width, height);
}

QPushButton* GraphWindow::button(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  platform::setBackgroundColour(b, platform::designColour(kGraphBackColour));
  b->setAutoDefault(false);
  return b;
}

void GraphWindow::makeStatButtons(std::span<const StatButton> buttons, QWidget* parent, int width) {
  for (const StatButton& s : buttons) {
    QPushButton* b = button(QStringLiteral("c1_%1").arg(s.code), QString::fromLatin1(s.caption), parent);
    placeTwips(b, s.left, 150, width, 255);
    const qint16 code = s.code;
    connect(b, &QPushButton::clicked, this, [this, code] { statClicked(code); });
    c1[code] = b;
    statRow_.push_back(b);
  }
}

void GraphWindow::present() {
  platform::present(this);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
  // A handler of this window is still on the stack (in a prompt or in the
  // Stats Manager's game pick): the window closes when it returns.
  if (running_ > 0) {
    closeRequested_ = true;
    event->ignore();
    return;
  }
  if (!closed_) {
    closed_ = true;
    Handler running(this);
    Form_Unload();
  }
  event->accept();
}

}  // namespace graphs
