#pragma once
// The fonts of the Schedule Manager's list and of the heading above it.
#include <QFont>

namespace schedule {

// The fixed-pitch font of the list's lines and of the heading whose words
// stand above the list's columns.
QFont fixedFont();
// The list's font: fixedFont() drawn without text shaping. A fixed-pitch
// font has neither kerning nor ligatures, so every glyph stands where
// shaping would put it and the lines look the same; shaping each visible
// line as the list paints was most of the time its painting took.
QFont listFont();

}  // namespace schedule
