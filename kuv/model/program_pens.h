// The program-wide pens (solid, width 1) and brushes (solid) that the design content's drawing routines pick by
// position. They are built once before any window and deleted at the very end of the run.
#pragma once

#include "platform/gfx/gdi_objects.h"

namespace kuv {

class ProgramPens {
 public:
  static constexpr int kPenCount = 16;
  static constexpr int kBrushCount = 6;

  ProgramPens();
  ~ProgramPens();
  ProgramPens(const ProgramPens&) = delete;
  ProgramPens& operator=(const ProgramPens&) = delete;

  // Pen 1 to 16 and brush 1 to 6 of the set in force; null for another position or when no set is built.
  static CPen* Pen(int position);
  static CBrush* Brush(int position);

 private:
  CPen m_pens[kPenCount];
  CBrush m_brushes[kBrushCount];
};

}  // namespace kuv
