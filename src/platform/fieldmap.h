#pragma once
// The control-to-field table of a window: which control shows which field of a
// record. Declared once, it both shows a record and stores the controls back,
// and fits every text box to its field (platform/fieldbox.h).
//
// Usage:
//   platform::FieldMap<data::PlayerRecord> map;   // a member of the window
//   map.text(Textnamefirst, &data::PlayerRecord::FirstName, 12)   // typing width
//      .text(Textcity, &data::PlayerRecord::City)                 // field width
//      .notes(Textplayernotes, &data::PlayerRecord::PlayerNotes)
//      .caption(Lblbirth, &data::PlayerRecord::BirthDate)
//      .check(Chjersey, &data::PlayerRecord::EqJersey, -1)
//      .row(showKind, storeKind);   // any other control, with its own rule
//   map.show(rec);    // each box shows its field (data::shownText)
//   map.store(rec);   // each field takes its box, blank-trimmed
// Fields the table does not name are left as they are by store().
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>
#include <vector>

#include "data/fields.h"
#include "platform/fieldbox.h"

namespace platform {

// Multi-line text as the record keeps it (CR LF line ends) and as a box shows
// it (LF).
QString notesForRecord(const QString& shown);
QString notesForScreen(const QString& stored);

template <class R>
class FieldMap {
 public:
  // A one-line box: shows the field trimmed, stores the box's text trimmed.
  // Typing is limited to `typingWidth` characters (the field's width when 0).
  template <int N>
  FieldMap& text(QLineEdit* box, data::FixedText<N> R::*field, int typingWidth = 0) {
    const int width = typingWidth > 0 ? typingWidth : N;
    fitToField(box, width);
    boxes_.push_back({box, width});
    // The box shows its text from the start also when the record shown holds
    // what the box holds already (after a save): Qt leaves the cursor at the
    // end of a text set again unchanged, and a long text then shows its end.
    rows_.push_back({[box, field](const R& r) {
                       box->setText(data::shownText(r.*field));
                       box->setCursorPosition(0);
                     },
                     [box, field](R& r) { (r.*field).set(data::trimBlanks(box->text())); }});
    return *this;
  }
  // A multi-line box (a NotesBox made as wide as the field): line ends are
  // CR LF in the record.
  template <int N>
  FieldMap& notes(QPlainTextEdit* box, data::FixedText<N> R::*field) {
    rows_.push_back({[box, field](const R& r) {
                       const QString shown = notesForScreen(data::shownText(r.*field));
                       if (box->toPlainText() != shown) box->setPlainText(shown);
                     },
                     [box, field](R& r) {
                       (r.*field).set(data::trimBlanks(notesForRecord(box->toPlainText())));
                     }});
    return *this;
  }
  // A label the program fills (a picked date, a computed age): shown trimmed,
  // stored as it shows.
  template <int N>
  FieldMap& caption(CaptionLabel* label, data::FixedText<N> R::*field) {
    rows_.push_back({[label, field](const R& r) { label->setText(data::shownText(r.*field)); },
                     [label, field](R& r) { (r.*field).set(label->text()); }});
    return *this;
  }
  // A check box: checked exactly when the field holds `onValue`; stored as
  // `onValue` when checked, 0 otherwise.
  FieldMap& check(QCheckBox* box, qint16 R::*field, qint16 onValue) {
    rows_.push_back({[box, field, onValue](const R& r) { box->setChecked(r.*field == onValue); },
                     [box, field, onValue](R& r) { r.*field = box->isChecked() ? onValue : 0; }});
    return *this;
  }
  // A flag: checked when the field is not 0; stored as 1 or 0.
  FieldMap& flag(QCheckBox* box, qint16 R::*field) {
    rows_.push_back({[box, field](const R& r) { box->setChecked(r.*field != 0); },
                     [box, field](R& r) { r.*field = box->isChecked() ? 1 : 0; }});
    return *this;
  }

  // Any other control (a pair of score boxes, an option group, a date label):
  // how it shows the record and how it stores into it; either may be empty.
  FieldMap& row(std::function<void(const R&)> show, std::function<void(R&)> store) {
    if (!show) show = [](const R&) {};
    if (!store) store = [](R&) {};
    rows_.push_back({std::move(show), std::move(store)});
    return *this;
  }

  // Gives every one-line box at least the width that shows all it may hold
  // (boxes of more than `atMost` characters get the width of `atMost`).
  void sizeBoxes(int atMost = 1000) const {
    for (const auto& [box, width] : boxes_) sizeToField(box, std::min(width, atMost));
  }

  void show(const R& rec) const {
    for (const Row& row : rows_) row.show(rec);
  }
  void store(R& rec) const {
    for (const Row& row : rows_) row.store(rec);
  }

 private:
  struct Row {
    std::function<void(const R&)> show;
    std::function<void(R&)> store;
  };
  std::vector<Row> rows_;
  std::vector<std::pair<QLineEdit*, int>> boxes_;
};

}  // namespace platform
