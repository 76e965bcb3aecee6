#include "platform/ui/owner_draw.h"

#include "platform/ui/wnd.h"

namespace plat {

namespace detail {
thread_local bool t_ownerDrawLeft = false;
}

void LeaveOwnerDrawToParent() { detail::t_ownerDrawLeft = true; }

UINT OwnerDrawTypeOf(HWND control) {
  if (!IsLiveWindow(control)) return 0;
  const CString& name = control->className;
  struct Kind {
    const char16_t* className;
    UINT type;
  };
  static constexpr Kind kinds[] = {{u"Button", ODT_BUTTON},          {u"Static", ODT_STATIC},
                                   {u"ComboBox", ODT_COMBOBOX},      {u"ListBox", ODT_LISTBOX},
                                   {u"SysListView32", ODT_LISTVIEW}, {u"SysTabControl32", ODT_TAB}};
  for (const Kind& k : kinds)
    if (name.CompareNoCase(k.className) == 0) return k.type;
  return 0;
}

namespace {

// The control's object first (its member or a reflection entry), then the parent.
void Route(HWND control, UINT message, UINT id, LPARAM record) {
  LRESULT result = 0;
  if (CWnd* self = CWnd::FromHandlePermanent(control); self && self->OnChildNotify(message, id, record, &result))
    return;
  if (!IsLiveWindow(control)) return;
  if (HWND parent = ::GetParent(control)) ::SendMessage(parent, message, WPARAM(id), record);
}

}  // namespace

void SendDrawItem(HWND control, DRAWITEMSTRUCT& item) {
  if (!IsLiveWindow(control)) return;
  item.CtlType = OwnerDrawTypeOf(control);
  item.CtlID = control->id;
  item.hwndItem = control;
  Route(control, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

void SendMeasureItem(HWND control, MEASUREITEMSTRUCT& item) {
  if (!IsLiveWindow(control)) return;
  item.CtlType = OwnerDrawTypeOf(control);
  item.CtlID = control->id;
  Route(control, WM_MEASUREITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

}  // namespace plat
