#pragma once
// A drop-down list sized to its widest item, as a QComboBox sizes itself by
// default (its size adjust policy AdjustToContentsOnFirstShow), with its
// items measured once for each fill.
//
// QComboBox lays out and measures the text of every item once for its size
// hint, again for its minimum size hint and again when it is first shown,
// and widening its drop-down list to the widest item measures them once more.
// ContentsCombo gives the same hints at the same moments from one
// measurement of its items, made when first needed after they change.
//
// Usage: create a ContentsCombo where a QComboBox of many items would be, and
// fill it as usual.
#include <QComboBox>
#include <QList>
#include <QStringList>

class QFont;
class QPaintDevice;

namespace platform {

// The widest of `texts` as QFontMetrics(font, device).boundingRect(text)
// measures it; -1 for no texts.
int widestTextWidth(const QFont& font, const QPaintDevice* device, const QStringList& texts);

// The width `combo` needs to show its widest entry whole: the entry's text
// with the style's frame, arrow and margins around it.
int comboWidthForEntries(const QComboBox* combo);

// The drop-down list of `combo` at least as wide as its widest entry needs
// (no wider than the screen leaves for windows), however narrow the box.
void widenDropDown(QComboBox* combo);

// A combo box placed by hand, in a row with the controls `beside` it on its
// right: the box grows toward the room on its right as far as its widest
// entry needs, the controls beside it move along and keep their gaps, and the
// row ends no further right than `roomRight`; it never gets narrower. Its
// drop-down list is as wide as its widest entry either way. Returns how much
// the box grew.
int widenInRow(QComboBox* combo, const QList<QWidget*>& beside, int roomRight);

class ContentsCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit ContentsCombo(QWidget* parent = nullptr);

  // The width of the widest item's text, measured once after the items or
  // the font change.
  int widestEntryWidth() const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The drop-down list at least `width` wide. The list is made when first
  // needed (making it costs more than filling the box with a season of
  // games): until then the width waits and is set as the list first opens.
  void setDropDownMinimumWidth(int width);
  void showPopup() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QSize contentsHint() const;

  mutable int widest_ = -1;  // -1 until measured for the items there are
  mutable QSize sizeHint_;
  mutable QSize minimumHint_;
  bool shownOnce_ = false;
  int dropDownWidth_ = -1;  // waiting for the list to be made; -1 for none
};

}  // namespace platform
