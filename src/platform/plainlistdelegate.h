#pragma once
// The item delegate of a list of plain text lines (the Team Manager's player
// list, the Schedule Manager's list). A list in list mode keeps no item
// rectangles: each time it paints, scrolls to or lays out a line it asks the
// delegate for the line's size again, and each answer lays the line's text
// out anew (three times or so per line while the window opens, again at
// every repaint). This delegate remembers the answer for a plain text line:
// the same text, font, state and style at the same resolution always measure
// the same. Lines with an icon, a check box, wrapped text or a size of their
// own are measured as before.
//
// Painting a line the standard way lays its text out three times (to place
// it, to see whether it must be cut short, to draw it). A plain line of text
// that fits, in a list whose selection covers the whole line, is laid out
// once here and drawn as the style draws it: the background and selection by
// the style, the text in the same place with the same pen, the focus frame
// last. Any other line is painted by the standard delegate.
//
// A plain line in a list drawn on one colour (no style sheet, no alternating
// colours) drawn a second time is drawn into a picture that is kept for the
// same line in the same look, so a window opened again or scrolled back draws
// its lines as pictures.
#include <QFont>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStyledItemDelegate>

namespace platform {

class PlainListDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Lets go of every line's kept picture (and of the lines seen once).
  static void forgetLinePictures();

 private:
  // The focus frame over a line, as the style draws it.
  void drawFocus(QPainter* painter, const QStyleOptionViewItem& opt) const;

  struct Key {
    QString text;
    QFont font;
    const void* style = nullptr;
    int state = 0;
    int features = 0;
    QSize decorationSize;
    int alignment = 0;
    int elide = 0;
    int dpi = 0;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& k, size_t seed) { return qHashMulti(seed, k.text, k.state, k.features); }

  mutable QHash<Key, QSize> sizes_;
};

}  // namespace platform
