#pragma once
// A drop-down list sized to its widest item, as a QComboBox sizes itself by
// default (its size adjust policy AdjustToContentsOnFirstShow), measured
// without laying out the text of every item.
//
// QComboBox works its size hints out by laying out and measuring the text of
// each item, once for the size hint and again for the minimum size hint, and
// again when it is first shown: a list of 300 games costs several hundred
// text layouts each time its window opens. ContentsCombo gives the same
// hints (the same width and height, at the same moments) but first ranks
// the items by the sum of their characters' advances, which needs no layout,
// and lays out only the items that can still be the widest.
//
// Usage: create a ContentsCombo where a QComboBox of many items would be, and
// fill it as usual.
#include <QComboBox>
#include <QStringList>

class QFont;
class QPaintDevice;

namespace platform {

// The widest of `texts` as QFontMetrics(font, device).boundingRect(text)
// measures it; -1 for no texts.
int widestTextWidth(const QFont& font, const QPaintDevice* device, const QStringList& texts);

class ContentsCombo : public QComboBox {
  Q_OBJECT
 public:
  explicit ContentsCombo(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QSize contentsHint() const;

  mutable QSize sizeHint_;
  mutable QSize minimumHint_;
  bool shownOnce_ = false;
};

}  // namespace platform
