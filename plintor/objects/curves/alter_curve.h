// The alteration curve: two curves with equal node counts whose marked node pairs give the cross lines of a
// column.
//
// Only the smallest shape that the region kernel's calls need is declared so far: the two cross-line operations,
// on a plain class. The curve object itself (its curves, drawing, editing and storage) comes with its own
// build; the bodies in placeholders.cpp stand in until then and report no cross lines.
#pragma once

namespace plintor {

struct tagKERNEL_DIRLINE;

class CAlterCurve {
 public:
  // The number of inner node positions at which both curves have a marked node.
  int CountCrossLines() const;
  // Writes each such node pair as a direction line at lines[index] and advances index; limit -1 means none.
  // 0 when the limit was reached, otherwise non-zero when any line was written.
  int WriteCrossLines(tagKERNEL_DIRLINE* lines, int& index, int limit) const;
};

}  // namespace plintor
