#include "platform/fieldbox.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QValidator>

#include "data/codepage.h"
#include "platform/prompts.h"

namespace platform {
namespace {

// The validator of a fitted one-line box. Qt asks it about every change of
// the text: a change the user made (typing, pasting, dropping, the input
// method) is judged against the text before it; a text the program set
// (setText, which leaves nothing to undo) is taken whole and shown from its
// first character. A refused edit is undone by the box itself, before anyone
// hears of it, and the box then reports inputRejected, which beeps.
class FieldValidator : public QValidator {
 public:
  FieldValidator(QLineEdit* box, int width, FieldCheck check)
      : QValidator(box), box_(box), width_(width), check_(std::move(check)), shown_(box->text()) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
    connect(box, &QLineEdit::inputRejected, this, [] { beep(); });
  }

  State validate(QString& input, int& pos) const override {
    if (input == fixed_) {
      // The box is taking the cut-down edit made below: keep its cursor.
      fixed_.clear();
      return Acceptable;
    }
    if (!box_->isUndoAvailable()) {
      // The program set this text: it stays whole, seen from its start.
      pos = 0;
      return Acceptable;
    }
    bool refused = false;
    int cursor = pos;
    const QString kept = fitEdit(shown_, input, width_, &refused, &cursor);
    if (refused) return Invalid;
    if (check_ && !check_(kept, shown_)) return Invalid;
    if (kept != input) {
      // Only part of a paste fits: the box takes that part instead, with the
      // cursor after it.
      pos = cursor;
      fixed_ = kept;
      input = kept;
    }
    return Acceptable;
  }

 private:
  QLineEdit* box_;
  int width_;
  FieldCheck check_;
  QString shown_;  // the text before the change being judged
  mutable QString fixed_;
};

}  // namespace

QString fitEdit(const QString& before, const QString& after, int width, bool* refused, int* cursor) {
  *refused = false;
  // The edit replaced before[prefix, before.size() - suffix) with
  // after[prefix, after.size() - suffix).
  int prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before.at(prefix) == after.at(prefix)) ++prefix;
  int suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
    ++suffix;
  const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
  if (data::cp1252Misfits(inserted) > 0) {
    *refused = true;
    return before;
  }
  // Shortening, or staying within the width, is always allowed: a longer text
  // the program put there can still be edited down.
  if (after.size() <= width || after.size() <= before.size()) return after;
  const int removed = before.size() - prefix - suffix;
  const int room = width - (before.size() - removed);
  if (room <= 0) {
    *refused = true;
    return before;
  }
  const QString part = inserted.left(room);
  if (cursor) *cursor = prefix + static_cast<int>(part.size());
  return after.left(prefix) + part + after.right(suffix);
}

void sizeToText(QLineEdit* box, const QString& sample) {
  // A line edit's size hint is 17 "x" wide plus its margins and frame. The
  // font is the box's as it stands before the size hint styles the box.
  const QFontMetrics fm = box->fontMetrics();
  const int chrome = box->sizeHint().width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
  // A little room for the cursor after the last character.
  box->setMinimumWidth(fm.horizontalAdvance(sample) + std::max(chrome, 0) + 4);
}

void sizeToField(QLineEdit* box, int chars) { sizeToText(box, QString(chars, QLatin1Char('0'))); }

void sizeToText(QLabel* label, const QString& sample) {
  const QMargins m = label->contentsMargins();
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(sample) + m.left() + m.right() +
                         2 * label->frameWidth() + 2 * label->margin() + 12);
}

void fitToField(QLineEdit* box, int width, FieldCheck check) {
  box->setValidator(new FieldValidator(box, width, std::move(check)));
  // The start of a filled box shows; an empty one has its cursor there.
  if (!box->text().isEmpty()) box->setCursorPosition(0);
}

// ---------------------------------------------------------------------------

NotesBox::NotesBox(int width, QWidget* parent) : QPlainTextEdit(parent), width_(width) {
  // Tab goes on to the next control, as from every other box, rather than
  // typing a tab into the notes.
  setTabChangesFocus(true);
}

int NotesBox::storedLength(const QString& text) {
  // A line break is stored as CR LF.
  return static_cast<int>(text.size() + text.count(QLatin1Char('\n')) + text.count(QChar::ParagraphSeparator));
}

QString NotesBox::admit(const QString& text) const {
  if (data::cp1252Misfits(text) > 0) {
    beep();
    return QString();
  }
  const QTextCursor cursor = textCursor();
  const int kept = storedLength(toPlainText()) - storedLength(cursor.selectedText());
  QString out;
  int used = kept;
  for (const QChar ch : text) {
    const int cost = (ch == QLatin1Char('\n') || ch == QChar::ParagraphSeparator) ? 2 : 1;
    if (used + cost > width_) break;
    used += cost;
    out.append(ch);
  }
  if (out.size() < text.size() && out.isEmpty()) beep();
  return out;
}

void NotesBox::keyPressEvent(QKeyEvent* event) {
  QString typed = event->text();
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) typed = QStringLiteral("\n");
  const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\n") ||
                                            typed == QLatin1String("\t")) &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (inserts && !isReadOnly() && !event->matches(QKeySequence::Paste) && admit(typed) != typed) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void NotesBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = event->commitString();
  if (!commit.isEmpty() && admit(commit) != commit) {
    event->setCommitString(QString());
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void NotesBox::insertFromMimeData(const QMimeData* source) {
  if (!source || !source->hasText() || isReadOnly()) return QPlainTextEdit::insertFromMimeData(source);
  QString text = source->text();
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  const QString fits = admit(text);
  if (fits.isEmpty()) return;
  textCursor().insertText(fits);
  ensureCursorVisible();
}

// ---------------------------------------------------------------------------

void CaptionLabel::setText(const QString& text) {
  if (text == QLabel::text()) return;
  QLabel::setText(text);
  emit captionChanged(text);
}

QLabel* labelFor(QWidget* box, const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setBuddy(box);
  return label;
}

void nameControl(QWidget* control, const QString& name) { control->setAccessibleName(name); }

}  // namespace platform
