// Owner-drawn controls: the records of WM_DRAWITEM and WM_MEASUREITEM, and how a screen peer asks for one item to
// be drawn or measured. The control's own C++ object gets the first say (its DrawItem/MeasureItem member, or a
// reflection entry of its table); when it leaves the item alone the parent's WM_DRAWITEM/WM_MEASUREITEM handles it.
#pragma once

#include "platform/base/geometry.h"
#include "platform/ui/hwnd.h"
#include "platform/ui/ui_constants.h"

class CDC;

// Kinds of owner-drawn control (CtlType)
enum : UINT { ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4, ODT_STATIC = 5, ODT_HEADER = 100,
              ODT_TAB = 101, ODT_LISTVIEW = 102 };
// What to draw (itemAction)
enum : UINT { ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4 };
// The item's state (itemState)
enum : UINT { ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8, ODS_FOCUS = 0x10,
              ODS_DEFAULT = 0x20, ODS_HOTLIGHT = 0x40, ODS_INACTIVE = 0x80, ODS_NOACCEL = 0x100,
              ODS_NOFOCUSRECT = 0x200, ODS_COMBOBOXEDIT = 0x1000 };

struct tagDRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  CDC* pDC = nullptr;  // the device context to draw on, given by the peer
  RECT rcItem{0, 0, 0, 0};
  DWORD_PTR itemData = 0;
};
using DRAWITEMSTRUCT = tagDRAWITEMSTRUCT;

struct tagMEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  DWORD_PTR itemData = 0;
};
using MEASUREITEMSTRUCT = tagMEASUREITEMSTRUCT;

namespace plat {

// The ODT_* kind of a control window (0 for windows that are not owner-drawn controls).
UINT OwnerDrawTypeOf(HWND control);

// Fills the control fields of the record (kind, id, handle) and has the item drawn.
void SendDrawItem(HWND control, DRAWITEMSTRUCT& item);
// Fills the control fields and has the item measured; the record's sizes come back filled.
void SendMeasureItem(HWND control, MEASUREITEMSTRUCT& item);

// The control wrappers' default DrawItem/MeasureItem call this to pass the item on to the parent.
void LeaveOwnerDrawToParent();
namespace detail {
extern thread_local bool t_ownerDrawLeft;
}
// Runs `draw` (the object's member) and answers whether it kept the item (did not leave it to the parent).
template <class F>
bool OwnerDrawKept(F&& draw) {
  const bool outer = detail::t_ownerDrawLeft;
  detail::t_ownerDrawLeft = false;
  draw();
  const bool kept = !detail::t_ownerDrawLeft;
  detail::t_ownerDrawLeft = outer;
  return kept;
}

}  // namespace plat

// The control handles its own draw/measure requests: void DrawItem(LPDRAWITEMSTRUCT), void
// MeasureItem(LPMEASUREITEMSTRUCT). For CWnd-derived controls without those virtual members.
#define ON_WM_DRAWITEM_REFLECT()                                                        \
  PLAT_MAP_ENTRY(ControlReflect, WM_DRAWITEM | 0xBC000000u, 0, 0xFFFFFFFF,             \
                 (self->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)), *result = TRUE))
#define ON_WM_MEASUREITEM_REFLECT()                                                     \
  PLAT_MAP_ENTRY(ControlReflect, WM_MEASUREITEM | 0xBC000000u, 0, 0xFFFFFFFF,          \
                 (self->MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)), *result = TRUE))
