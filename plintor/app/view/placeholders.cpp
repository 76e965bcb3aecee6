// Stand-ins for the scrolling of the view core, which other code already calls; the view core replaces them. They
// only keep the scroll position (the library build draws at scroll position (0, 0) whatever it holds).
#include "plintor/app/view/drawing_view.h"

namespace plintor {

// Stand-in: no centring of a small page, no ruler update and no repaint.
void CDrawingView::ScrollToPos(int x, int y, double, int) { ScrollToDevicePosition(CPoint(x, y)); }

// Stand-in: a page narrower (lower) than the client area starts at scroll position 0; nothing is invalidated.
void CDrawingView::CenterSmallPage(POINT pageSizePx) {
  CRect client(0, 0, 0, 0);
  GetClientRect(&client);
  CPoint scroll = GetDeviceScrollPosition();
  if (pageSizePx.x < client.Width()) scroll.x = 0;
  if (pageSizePx.y < client.Height()) scroll.y = 0;
  ScrollToDevicePosition(scroll);
}

}  // namespace plintor
