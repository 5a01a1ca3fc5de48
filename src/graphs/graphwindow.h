#pragma once
// What the team graph and the player graph share: a top-level window beside
// the main window with the chart `grfDif` and a row of stat buttons `c1`, the
// Stats Manager it reads (held weakly: when the Stats Manager is gone, the
// graph closes), and closing when another window of the program becomes
// active, but never while one of its own handlers is still running, for
// instance waiting in the Stats Manager's save question or in a dialog (a
// deactivation then is looked at again once the handler has returned).
#include <QPointer>
#include <QWidget>

#include <span>
#include <vector>

#include "graphs/chartcontrol.h"
#include "graphs/graphrules.h"

class QFrame;
class QPushButton;

namespace shell {
class StatsView;
}

namespace graphs {

class GraphWindow : public QWidget {
  Q_OBJECT
 public:
  ChartControl* grfDif = nullptr;
  // Stat button of code k (0..19); nullptr for codes without a button.
  std::vector<QPushButton*> c1;

  // Another window of the program became active (the window's own rule
  // decides whether it closes).
  virtual void Form_Deactivate() = 0;
  // Closes the window now, or as soon as the running handler returns.
  void requestClose();
  // The Stats Manager the window reads, while it is still open; nullptr once
  // it has gone (the window then closes).
  shell::StatsView* source();

 protected:
  // Registers the window under `name` as a child dialog of the main window and
  // takes the open Stats Manager as its source.
  explicit GraphWindow(const QString& name);

  // Counts a running handler; a close asked for meanwhile happens when the
  // outermost one ends. The chart's screen is held while it runs, so that a
  // command that redraws several times draws on the screen once.
  class Handler {
   public:
    explicit Handler(GraphWindow* w);
    ~Handler();
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

   private:
    QPointer<GraphWindow> w_;
  };

  // Places a control and sizes the window in twips, as designed.
  static void placeTwips(QWidget* w, int left, int top, int width, int height);
  void sizeTwips(int width, int height);
  // A frame on the window, and the chart `grfDif` in it (twips).
  QFrame* frame(int left, int top, int width, int height);
  void makeChart(QWidget* parent, const QString& accessibleName, int left, int top, int width, int height);
  // A button in the design's grey.
  QPushButton* button(const QString& name, const QString& caption, QWidget* parent);
  // Makes the stat buttons of `buttons` in `parent` at top 150 with `width`
  // twips; each runs statClicked(code).
  void makeStatButtons(std::span<const StatButton> buttons, QWidget* parent, int width);
  // The stat buttons from left to right, as the Tab order takes them.
  const std::vector<QWidget*>& statRow() const { return statRow_; }
  virtual void statClicked(qint16 code) = 0;
  // Shows the window in front.
  void present();

  // What the window does on every closing (after its handlers have ended).
  virtual void Form_Unload() {}

  void closeEvent(QCloseEvent* event) override;

  bool closed() const { return closed_; }

 private:
  QPointer<QWidget> stats_;
  std::vector<QWidget*> statRow_;
  int running_ = 0;
  bool closeRequested_ = false;
  bool closed_ = false;
};

// The grey of the graph windows and their buttons, &H00C0C0C0&.
inline constexpr quint32 kGraphBackColour = 0x00C0C0C0;

}  // namespace graphs
