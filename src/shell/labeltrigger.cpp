/*
 * A hidden label whose changed caption runs a stored command; trigger adds one to its number.
 */
#include "shell/labeltrigger.h"

#include "data/textnum.h"

namespace shell {

LabelTrigger::LabelTrigger(QWidget* parent, const QString& caption) : QLabel(caption, parent) { hide(); }

void LabelTrigger::setCaption(const QString& caption) {
  // An unchanged caption runs nothing.
  if (caption == text()) return;
  setText(caption);
  if (command_) command_();
}

void LabelTrigger::trigger() {
  const double value = data::numberOfText(text());
  // The new caption always differs, so the command runs.
  setCaption(QString::number(static_cast<qint64>(value) + 1));
}

void Trigger(LabelTrigger* label) {
  if (label) label->trigger();
}

}  // namespace shell
