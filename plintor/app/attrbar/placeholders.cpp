// Stand-ins for the attribute bar's dealings with the main frame and the bitmap resources; the frame and its bars
// replace them. Each records what was asked, so that the panels can be followed.
#include "plintor/app/attrbar/attr_bar.h"

namespace plintor {

// Stand-in: the bar is made as a child of the frame window, with no docking.
BOOL CAttrBar::CreateInFrame() {
  if (m_hWnd) return TRUE;
  return m_pFrame ? CreateEx(m_pFrame) : FALSE;
}

void CAttrBar::RestoreInFrame() {
  ++m_nRestored;
  if (m_hWnd) ShowWindow(SW_SHOW);
}

void CAttrBar::RemoveFromFrame() {
  if (m_hWnd) ++m_nRemoved;
}

// Stand-in: the call is recorded and the picture is left as it is.
BOOL CAttrBar::LoadItemBitmap(UINT bitmapId, UINT controlId, int mode, CBitmap&) {
  m_itemBitmaps.push_back({bitmapId, controlId, mode});
  return TRUE;
}

}  // namespace plintor
