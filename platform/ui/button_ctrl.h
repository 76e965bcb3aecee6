// Buttons (class "Button"): push buttons, check boxes, radio buttons and group boxes by their BS_ type. A click
// toggles automatic check boxes, checks an automatic radio button and clears the others of its group, then sends
// BN_CLICKED to the parent.
#pragma once

#include "platform/ui/control_support.h"
#include "platform/ui/owner_draw.h"
#include "platform/ui/wnd.h"

enum : UINT {
  BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2, BM_SETSTATE = 0x00F3, BM_SETSTYLE = 0x00F4,
  BM_CLICK = 0x00F5, BM_GETIMAGE = 0x00F6, BM_SETIMAGE = 0x00F7,
};
enum : DWORD { BS_NOTIFY = 0x4000 };

namespace plat {

struct ButtonData : ControlData {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool focused = false;
  UINT imageType = IMAGE_BITMAP;
  void* image = nullptr;  // HBITMAP or HICON, not owned
};

LRESULT ButtonWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A click on the button as the user makes it (no focus change): the check rules of its type, then BN_CLICKED.
// Disabled buttons and group boxes ignore it. Answers whether the click was taken.
bool ClickButton(HWND button);

}  // namespace plat

class CButton : public CWnd {
  PLAT_DECLARE_DYNAMIC(CButton)
 public:
  CButton() = default;

  virtual BOOL Create(const char16_t* caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetCheck() const;
  void SetCheck(int check);
  UINT GetState() const;
  void SetState(BOOL highlight);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  HBITMAP SetBitmap(HBITMAP bitmap);
  HBITMAP GetBitmap() const;
  HICON SetIcon(HICON icon);
  HICON GetIcon() const;

  // Owner-drawn buttons (BS_OWNERDRAW) draw here; by default the parent's WM_DRAWITEM draws.
  virtual void DrawItem(LPDRAWITEMSTRUCT item);
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
