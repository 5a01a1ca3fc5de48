#pragma once
// A cell of the Stats Manager's game grid: a frameless line edit that keeps
// its background colour itself.
//
// The grid has about 500 cells. Giving each a palette of its own costs more
// than building the cell's other settings together, so the cell keeps its
// colour as a member: it fills its whole rectangle with it, and the style
// draws the inside of the box in it through the cell's style option. The
// cell looks as a line edit whose palette has that colour as its window, base
// and button colour in every colour group, with its background not filled by
// Qt.
//
// The cell fills its own background rather than letting Qt fill it: Qt takes
// a box whose background it fills for opaque, and to repaint the window works
// out the region around every opaque box, which for the 500 cells costs more
// than painting them; a cell that fills its own background is painted over
// the window's, which looks the same.
#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace stats {

class GridCell : public QLineEdit {
 public:
  explicit GridCell(QWidget* parent = nullptr);

  // Sets the background colour; the cell is repainted only when it changes.
  // Until it is set, the cell is filled with its palette's base.
  void setColour(const QColor& colour);

  // True when the cell shows nothing but its background: disabled (so
  // without focus, caret or input method text), empty and without a
  // placeholder, in a style whose frameless box is its base colour alone
  // and without a style sheet.
  bool showsOnlyBackground() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void initStyleOption(QStyleOptionFrame* option) const override;

 private:
  QColor colour_;
  bool coloured_ = false;
  // The style option's palette: the cell's own with the colour put in,
  // made again when the cell's palette or the colour changes.
  mutable QPalette panel_;
  mutable qint64 panelKey_ = 0;
  mutable bool panelMade_ = false;
};

// Cells made ahead. Qt's line edit constructor (13 connections made by
// signature each) is four tenths of the Stats Manager's opening, so the cells
// of the next grid are made while the program is idle, a few at a time from
// the event loop, and the window takes them as it builds its grid: fresh
// cells, never shown, frameless, centred, without text margins and disabled,
// as the grid sets every cell. A window built while none wait makes its own.

// A cell made ahead, moved into `parent`; else one made now.
GridCell* takeGridCell(QWidget* parent);
// Makes cells ahead until `count` wait, while the program is idle.
void makeGridCellsAhead(int count);
// How many cells wait now.
int gridCellsWaiting();

}  // namespace stats
