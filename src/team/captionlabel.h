#pragma once
// A label that reports changes of its caption, as the birth-date and age
// labels of the Team Manager must: a new birth date picked in the calendar is
// an edit of the player. Writers reach it through its own type, so setText()
// here is the one that runs.
#include <QLabel>

namespace team {

class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

  // Sets the caption; emits captionChanged when the text differs.
  void setText(const QString& text);
  void clear() { setText(QString()); }

 signals:
  void captionChanged(const QString& text);
};

}  // namespace team
