// Selects a pen and a raster operation on the editing state's current DC for one drawing, and restores both.
#pragma once

#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"

namespace kuv {

class ScopedDrawMode {
 public:
  // Nothing is selected without a current DC; a null pen keeps the DC's pen.
  ScopedDrawMode(tagDocEditState& state, CPen* pen, int rop2) : m_dc(state.m_pCurDC) {
    if (m_dc == nullptr) return;
    m_oldRop = m_dc->SetROP2(rop2);
    if (pen != nullptr) m_oldPen = m_dc->SelectObject(pen);
  }
  ~ScopedDrawMode() {
    if (m_dc == nullptr) return;
    if (m_oldPen != nullptr) m_dc->SelectObject(m_oldPen);
    m_dc->SetROP2(m_oldRop);
  }
  ScopedDrawMode(const ScopedDrawMode&) = delete;
  ScopedDrawMode& operator=(const ScopedDrawMode&) = delete;

  bool HasDC() const { return m_dc != nullptr; }

 private:
  CDC* m_dc;
  CPen* m_oldPen = nullptr;
  int m_oldRop = 0;
};

}  // namespace kuv
