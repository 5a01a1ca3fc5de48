#pragma once
// The text a schedule field shows: cut at the first NUL (a field never written
// holds NULs), blanks trimmed.
#include "data/fields.h"

namespace schedule {

template <int N>
QString fieldText(const data::FixedText<N>& field) {
  QString s = field.raw();
  const int nul = s.indexOf(QChar(0));
  if (nul >= 0) s.truncate(nul);
  return data::trimBlanks(s);
}

}  // namespace schedule
