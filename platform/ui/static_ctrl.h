// Static controls (class "Static"): a text, picture or frame by its SS_ style; with SS_NOTIFY a click sends
// STN_CLICKED to the parent.
#pragma once

#include "platform/ui/control_support.h"
#include "platform/ui/owner_draw.h"
#include "platform/ui/wnd.h"

enum : UINT { STM_SETICON = 0x0170, STM_GETICON = 0x0171, STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173 };

namespace plat {

struct StaticData : ControlData {
  UINT imageType = IMAGE_BITMAP;
  void* image = nullptr;  // HBITMAP or HICON, not owned
};

LRESULT StaticWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A user's click (or double click): STN_CLICKED / STN_DBLCLK when the static has SS_NOTIFY. Answers whether a
// notification went out.
bool ClickStatic(HWND control, bool doubleClick = false);

}  // namespace plat

class CStatic : public CWnd {
  PLAT_DECLARE_DYNAMIC(CStatic)
 public:
  CStatic() = default;

  virtual BOOL Create(const char16_t* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;

  // SS_OWNERDRAW statics draw here; by default the parent's WM_DRAWITEM draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
