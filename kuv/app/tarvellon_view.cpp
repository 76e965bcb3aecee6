#include "kuv/app/tarvellon_view.h"

#include "platform/gfx/dc.h"

namespace kuv {

PLAT_IMPLEMENT_DYNCREATE(CTarvellonView, CView)

void CTarvellonView::OnDraw(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(&client, RGB(255, 255, 255));
}

}  // namespace kuv
