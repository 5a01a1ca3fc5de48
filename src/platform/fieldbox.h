#pragma once
// Boxes that feed record fields, and their labels.
//
// Usage, in a window's layout part:
//   platform::fitToField(Textzip, 20);        // the field's width in characters
//   platform::sizeToField(Textzip, 20);       // wide enough to show all of it
//   QLabel* l = platform::labelFor(Textzip, "Postal/Zip:", parent);  // buddy
//   platform::nameControl(lstTeam, "Player List");  // no visible caption
// and for a multi-line box create a platform::NotesBox instead of a
// QPlainTextEdit. A box fitted to its field:
// - refuses typing and pasting beyond `width` characters (a paste is cut to
//   what fits); text the program sets with setText() is never cut, and may be
//   shortened by the user;
// - refuses, with the system beep, a character Windows-1252 cannot hold
//   ("é" is taken, "Ł" is not), typed, pasted or dropped;
// - shows a text the program sets from its first character (a QLineEdit puts
//   its cursor at the end of a new text, and a narrow box would show the end).
// The control-to-field table that shows and stores a record is FieldMap, in
// platform/fieldmap.h; it fits every box it maps.
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace platform {

// What a box's text must satisfy besides its width: `after` is the text an
// edit of the user would leave, `before` the text before it. Used for numbers
// that must fit their field ("99999" does not fit a 16-bit Integer).
using FieldCheck = std::function<bool(const QString& after, const QString& before)>;

// Fits a one-line box to a record field `width` characters wide; where `check`
// is given, an edit it refuses is refused like one too wide (with the beep).
// The box gets a validator of its own (replacing any other).
void fitToField(QLineEdit* box, int width, FieldCheck check = {});

// The user's edit of a box holding `before` that produced `after`: the text of
// the edit when it is allowed, cut to what fits `width` characters; *refused
// is set when nothing of it may be taken (a character Windows-1252 cannot
// hold, or no room left). When the edit is cut, *cursor (if given) is the
// position just after the part taken. Rules of fitToField without a widget.
QString fitEdit(const QString& before, const QString& after, int width, bool* refused, int* cursor = nullptr);

// Gives a box at least the width that shows `chars` characters of its field
// (measured in digits, whose width is that of ordinary mixed text), or the
// whole of `sample`, in its own font, frame and margins included.
void sizeToField(QLineEdit* box, int chars);
void sizeToText(QLineEdit* box, const QString& sample);
// The same for a label the program fills (a date, an age).
void sizeToText(QLabel* label, const QString& sample);

// A multi-line box fitted to a record field `width` characters wide, where a
// line break is stored as CR LF and so counts two characters. Typing, pasting
// and dropping follow fitToField's rules; setPlainText() is never cut. Tab
// goes on to the next control.
class NotesBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit NotesBox(int width, QWidget* parent = nullptr);
  // The characters the text takes in its record field.
  static int storedLength(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // What of `text` may be inserted in place of the selection; empty with a
  // beep when nothing may.
  QString admit(const QString& text) const;
  int width_;
};

// A label whose caption changes are reported: a birth date picked in the
// calendar is an edit of the record shown. Writers reach it through its own
// type, so setText() here is the one that runs.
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

// Makes the label that stands beside `box`, with `caption` as its text and
// `box` as its buddy, so assistive technology names the box by it.
QLabel* labelFor(QWidget* box, const QString& caption, QWidget* parent);
// Gives a control without a visible caption the name assistive technology
// reads (its caption in the window's design, or failing one its control name).
void nameControl(QWidget* control, const QString& name);

}  // namespace platform
