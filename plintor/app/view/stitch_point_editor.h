// The view's stitch-point editor, which works on the design as one long sequence of stitches. Declared so far with
// what the drawing context reads: how the editor brings the current stitch into view, and the current stitch.
#pragma once

#include "plintor/stitch/stitchpos.h"

namespace plintor {

class CStitchPointEditor {
 public:
  // 0 centre the current stitch, 1 only when it lies outside the window, 2 to 4 show its object.
  int m_nScrollMode = 1;
  CStitchPos* m_pCurPos = nullptr;  // the current stitch, or null
};

}  // namespace plintor
