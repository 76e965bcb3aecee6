// The fan page's explanation picture painted through the toolkit (run under Xvfb).
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/window.h>

#include "platform/ui/dialog.h"
#include "platform/ui/paint_dc.h"
#include "platform/wx/tests/toolkit_up.h"
#include "platform/wx/window_peer.h"
#include "plintor/base/strings.h"
#include "plintor/objects/sheets/trapezia_sheet.h"

namespace plintor {
namespace {

TEST(TrapeziaPictureOnScreen, ThePagePaintsThePictureAtItsFrame) {
  if (!plat::wx::test::ToolkitUp()) GTEST_SKIP() << "no display";
  RegisterStringTable();
  CTrapezia fan;
  fan.SetFromPoints(0, 0, 3000, 1000, 0);
  fan.m_dTopRadius = 256.041;
  fan.m_dBottomRadius = 512.082;
  fan.m_dCapHeight = 1000.0;
  CTrapeziaSheet sheet(nullptr, &fan, 1, 0);
  std::uint32_t drawn = 0;
  bool shown = false;
  wxTheApp->CallAfter([&] {
    CWnd& page = sheet.m_page;
    CRect place;
    page.GetDlgItem(IDC_FAN_PICTURE)->GetWindowRect(&place);
    page.ScreenToClient(&place);
    // The picture's axis runs down x = 83 from y = 80 to 160 in the marking colour.
    const CPoint axis(place.left + 83, place.top + 120);
    wxWindow* widget = plat::wx::WidgetOf(page.m_hWnd);
    if (widget) {
      widget->Refresh();
      widget->Update();
      plat::wx::test::PumpUntil([&] {
        const plat::Surface* surface = plat::WindowSurface(page.m_hWnd);
        if (!surface || !surface->Contains(axis.x, axis.y)) return false;
        drawn = surface->Row(axis.y)[axis.x] & 0xFFFFFF;
        return drawn == 0xC00000u;
      });
      // What the screen shows there.
      wxBitmap shot(1, 1, 24);
      {
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        const wxPoint at = widget->ClientToScreen(wxPoint(axis.x, axis.y));
        memory.Blit(0, 0, 1, 1, &screen, at.x, at.y);
      }
      const wxImage image = shot.ConvertToImage();
      shown = image.GetRed(0, 0) == 0xC0 && image.GetGreen(0, 0) == 0 && image.GetBlue(0, 0) == 0;
    }
    sheet.EndDialog(IDCANCEL);
  });
  sheet.DoModal();
  EXPECT_EQ(drawn, 0xC00000u);
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace plintor
