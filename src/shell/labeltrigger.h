#pragma once
// A hidden label on a window whose numeric caption another window raises by
// one to ask that window to run one of its commands.
#include <QLabel>

#include <functional>

namespace shell {

class LabelTrigger : public QLabel {
  Q_OBJECT
 public:
  explicit LabelTrigger(QWidget* parent = nullptr, const QString& caption = QStringLiteral("1"));
  // What runs when the caption changes.
  void setCommand(std::function<void()> command) { command_ = std::move(command); }
  // Sets the caption to the decimal text of its numeric value plus 1 ("1"
  // becomes "2"), which runs the command.
  void trigger();
  void setCaption(const QString& caption);

 private:
  std::function<void()> command_;
};

// Raises the trigger label `label` (no effect when it is null).
void Trigger(LabelTrigger* label);

}  // namespace shell
