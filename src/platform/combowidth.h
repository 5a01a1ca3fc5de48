#pragma once
// Combo boxes whose entries (game lists of a season) may be wider than the
// box: the width the widest entry needs, a drop-down list that shows every
// entry whole, and a box placed by hand that grows into the room beside it.
#include <QComboBox>
#include <QList>

namespace platform {

// The width `combo` needs to show its widest entry whole: the entry's text
// with the style's frame, arrow and margins around it.
int comboWidthForEntries(const QComboBox* combo);

// The drop-down list of `combo` at least as wide as its widest entry needs
// (no wider than the screen leaves for windows), however narrow the box.
// Call it after each fill.
void widenDropDown(QComboBox* combo);

// A combo box placed by hand, in a row with the controls `beside` it on its
// right: the box grows toward the room on its right as far as its widest
// entry needs, the controls beside it move along and keep their gaps, and the
// row ends no further right than `roomRight`; it never gets narrower. Its
// drop-down list is as wide as its widest entry either way. Returns how much
// the box grew.
int widenInRow(QComboBox* combo, const QList<QWidget*>& beside, int roomRight);

}  // namespace platform
