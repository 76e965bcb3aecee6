#include "platform/ui/tool_tip.h"

#include <algorithm>
#include <utility>

PLAT_IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace plat {
namespace {

constexpr int kDefaultTextUnits = 80;  // what the system assumes a TOOLINFO's text buffer holds

bool IsStringId(const char16_t* text) { return text && reinterpret_cast<UINT_PTR>(text) < 0x10000; }

void SetText(ToolTipTool& tool, const char16_t* text, void* hinst) {
  tool.callback = text == LPSTR_TEXTCALLBACK;
  tool.text.Empty();
  if (tool.callback || !text) return;
  if (hinst && IsStringId(text))
    tool.text.LoadString(UINT(reinterpret_cast<UINT_PTR>(text)));
  else if (!IsStringId(text))
    tool.text = text;
}

void Fill(ToolTipTool& tool, const TOOLINFO& from) {
  tool.flags = from.uFlags;
  tool.hwnd = from.hwnd;
  tool.id = from.uId;
  tool.rect = from.rect;
  tool.hinst = from.hinst;
  tool.param = from.lParam;
  SetText(tool, from.lpszText, from.hinst);
}

void Read(const ToolTipTool& tool, TOOLINFO& to) {
  to.uFlags = tool.flags;
  to.hwnd = tool.hwnd;
  to.uId = tool.id;
  to.rect = tool.rect;
  to.hinst = tool.hinst;
  to.lParam = tool.param;
  if (tool.callback)
    to.lpszText = LPSTR_TEXTCALLBACK;
  else if (to.lpszText && to.lpszText != LPSTR_TEXTCALLBACK && !IsStringId(to.lpszText))
    CopyTextOut(tool.text, to.lpszText, kDefaultTextUnits);
}

int FindTool(const ToolTipData& d, HWND hwnd, UINT_PTR id) {
  for (std::size_t i = 0; i < d.tools.size(); ++i)
    if (d.tools[i].hwnd == hwnd && d.tools[i].id == id) return int(i);
  return -1;
}

int FindTool(const ToolTipData& d, const TOOLINFO* info) { return info ? FindTool(d, info->hwnd, info->uId) : -1; }

// The tool under `point` of window `hwnd`: a tool that is the window itself, or an area of it.
int ToolAt(const ToolTipData& d, HWND hwnd, POINT point) {
  for (std::size_t i = 0; i < d.tools.size(); ++i) {
    const ToolTipTool& tool = d.tools[i];
    if (tool.flags & TTF_IDISHWND) {
      if (reinterpret_cast<HWND>(tool.id) == hwnd) return int(i);
    } else if (tool.hwnd == hwnd && tool.rect.PtInRect(point)) {
      return int(i);
    }
  }
  return -1;
}

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }

void Relay(HWND hwnd, const MSG& msg) {
  auto& d = ControlDataOf<ToolTipData>(hwnd);
  d.lastRelayed = msg;
  if (!IsMouseMessage(msg.message)) return;
  // A click hides the tip until the mouse moves on.
  const int tool = msg.message == WM_MOUSEMOVE
                       ? ToolAt(d, msg.hwnd, CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)))
                       : -1;
  if (std::exchange(d.currentTool, tool) != tool) NotifyPeer(hwnd);
}

void SetDelay(ToolTipData& d, int which, int ms) {
  if (which == TTDT_AUTOMATIC) {
    if (ms < 0) ms = 500;
    d.delays[TTDT_AUTOMATIC] = d.delays[TTDT_INITIAL] = ms;
    d.delays[TTDT_AUTOPOP] = ms * 10;
    d.delays[TTDT_RESHOW] = ms / 5;
    return;
  }
  static constexpr int defaults[4] = {500, 100, 5000, 500};
  if (which > TTDT_AUTOMATIC && which <= TTDT_INITIAL) d.delays[which] = ms < 0 ? defaults[which] : ms;
}

}  // namespace

CString ToolTipTextOf(HWND tooltip, int index) {
  auto* d = FindControlData<ToolTipData>(tooltip);
  if (!d || index < 0 || index >= int(d->tools.size())) return {};
  const ToolTipTool tool = d->tools[std::size_t(index)];
  if (!tool.callback) return tool.text;
  NMTTDISPINFO request{};
  request.hdr.hwndFrom = tooltip;
  request.hdr.idFrom = tool.id;
  request.hdr.code = TTN_GETDISPINFO;
  request.hinst = tool.hinst;
  request.uFlags = tool.flags;
  request.lParam = tool.param;
  ::SendMessage(tool.hwnd, WM_NOTIFY, WPARAM(tool.id), reinterpret_cast<LPARAM>(&request));
  const char16_t* text = request.lpszText;
  if (!text || text == LPSTR_TEXTCALLBACK) return CString(request.szText);
  if (IsStringId(text)) {
    CString loaded;
    loaded.LoadString(UINT(reinterpret_cast<UINT_PTR>(text)));
    return loaded;
  }
  return CString(text);
}

LRESULT ToolTipWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<ToolTipData>(hwnd);
      return 0;
    case TTM_ADDTOOL: {
      const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
      if (!info) return FALSE;
      ToolTipTool tool;
      Fill(tool, *info);
      ControlDataOf<ToolTipData>(hwnd).tools.push_back(std::move(tool));
      NotifyPeer(hwnd);
      return TRUE;
    }
    case TTM_DELTOOL: {
      auto& d = ControlDataOf<ToolTipData>(hwnd);
      const int index = FindTool(d, reinterpret_cast<const TOOLINFO*>(lParam));
      if (index < 0) return 0;
      d.tools.erase(d.tools.begin() + index);
      if (d.currentTool == index)
        d.currentTool = -1;
      else if (d.currentTool > index)
        --d.currentTool;
      NotifyPeer(hwnd);
      return 0;
    }
    case TTM_NEWTOOLRECT:
    case TTM_UPDATETIPTEXT:
    case TTM_SETTOOLINFO: {
      const auto* info = reinterpret_cast<const TOOLINFO*>(lParam);
      auto& d = ControlDataOf<ToolTipData>(hwnd);
      const int index = FindTool(d, info);
      if (index < 0) return 0;
      ToolTipTool& tool = d.tools[std::size_t(index)];
      if (message == TTM_NEWTOOLRECT)
        tool.rect = info->rect;
      else if (message == TTM_UPDATETIPTEXT)
        SetText(tool, info->lpszText, info->hinst ? info->hinst : tool.hinst);
      else
        Fill(tool, *info);
      NotifyPeer(hwnd);
      return 0;
    }
    case TTM_GETTOOLINFO: {
      auto* info = reinterpret_cast<TOOLINFO*>(lParam);
      const auto& d = ControlDataOf<ToolTipData>(hwnd);
      const int index = FindTool(d, info);
      if (index < 0) return FALSE;
      Read(d.tools[std::size_t(index)], *info);
      return TRUE;
    }
    case TTM_ENUMTOOLS: {
      auto* info = reinterpret_cast<TOOLINFO*>(lParam);
      const auto& d = ControlDataOf<ToolTipData>(hwnd);
      if (!info || wParam >= d.tools.size()) return FALSE;
      Read(d.tools[wParam], *info);
      return TRUE;
    }
    case TTM_GETCURRENTTOOL: {
      const auto& d = ControlDataOf<ToolTipData>(hwnd);
      if (d.currentTool < 0) return FALSE;
      if (auto* info = reinterpret_cast<TOOLINFO*>(lParam)) Read(d.tools[std::size_t(d.currentTool)], *info);
      return TRUE;
    }
    case TTM_HITTEST: {
      auto* info = reinterpret_cast<TTHITTESTINFO*>(lParam);
      if (!info) return FALSE;
      const auto& d = ControlDataOf<ToolTipData>(hwnd);
      const int index = ToolAt(d, info->hwnd, info->pt);
      if (index < 0) return FALSE;
      Read(d.tools[std::size_t(index)], info->ti);
      return TRUE;
    }
    case TTM_GETTEXT: {
      auto* info = reinterpret_cast<TOOLINFO*>(lParam);
      if (!info || !info->lpszText || info->lpszText == LPSTR_TEXTCALLBACK) return 0;
      const int index = FindTool(ControlDataOf<ToolTipData>(hwnd), info);
      const int units = wParam ? int(wParam) : kDefaultTextUnits;
      return CopyTextOut(index < 0 ? CString() : ToolTipTextOf(hwnd, index), info->lpszText, units);
    }
    case TTM_GETTOOLCOUNT:
      return LRESULT(ControlDataOf<ToolTipData>(hwnd).tools.size());
    case TTM_ACTIVATE:
      ControlDataOf<ToolTipData>(hwnd).active = wParam != 0;
      NotifyPeer(hwnd);
      return 0;
    case TTM_SETDELAYTIME:
      SetDelay(ControlDataOf<ToolTipData>(hwnd), int(INT_PTR(wParam)), SHORT(LOWORD(lParam)));
      return 0;
    case TTM_GETDELAYTIME: {
      const int which = int(INT_PTR(wParam));
      return which >= 0 && which <= TTDT_INITIAL ? ControlDataOf<ToolTipData>(hwnd).delays[which] : 0;
    }
    case TTM_SETMAXTIPWIDTH:
      return std::exchange(ControlDataOf<ToolTipData>(hwnd).maxWidth, int(lParam));
    case TTM_GETMAXTIPWIDTH:
      return ControlDataOf<ToolTipData>(hwnd).maxWidth;
    case TTM_RELAYEVENT:
      if (lParam) Relay(hwnd, *reinterpret_cast<const MSG*>(lParam));
      return 0;
    case TTM_POP:
      if (std::exchange(ControlDataOf<ToolTipData>(hwnd).currentTool, -1) != -1) NotifyPeer(hwnd);
      return 0;
    case TTM_UPDATE:
      NotifyPeer(hwnd);
      return 0;
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  plat::RegisterStandardControls();
  return CWnd::CreateEx(0, TOOLTIPS_CLASS, nullptr, DWORD(WS_POPUP) | DWORD(TTS_NOPREFIX) | style, 0, 0, 0, 0,
                        parent ? parent->m_hWnd : nullptr, nullptr);
}

// A tool of a whole window is named by the window's handle and answers through the window's parent.
TOOLINFO CToolTipCtrl::Identify(CWnd* wnd, UINT_PTR id) const {
  TOOLINFO info;
  HWND hwnd = wnd ? wnd->m_hWnd : nullptr;
  if (id == 0) {
    HWND parent = ::GetParent(hwnd);
    info.hwnd = parent ? parent : hwnd;
    info.uFlags = TTF_IDISHWND;
    info.uId = reinterpret_cast<UINT_PTR>(hwnd);
  } else {
    info.hwnd = hwnd;
    info.uId = id;
  }
  return info;
}

void CToolTipCtrl::Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, WPARAM(activate)); }

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const char16_t* text, LPCRECT rect, UINT_PTR id) {
  if (!wnd || !wnd->m_hWnd) return FALSE;
  TOOLINFO info = Identify(wnd, id);
  info.uFlags |= TTF_SUBCLASS;
  if (rect)
    info.rect = *rect;
  else if (id != 0)
    wnd->GetClientRect(&info.rect);
  info.lpszText = const_cast<char16_t*>(text);
  return BOOL(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, UINT textId, LPCRECT rect, UINT_PTR id) {
  CString text;
  text.LoadString(textId);
  return AddTool(wnd, text.GetString(), rect, id);
}

void CToolTipCtrl::DelTool(CWnd* wnd, UINT_PTR id) {
  TOOLINFO info = Identify(wnd, id);
  SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(const char16_t* text, CWnd* wnd, UINT_PTR id) {
  TOOLINFO info = Identify(wnd, id);
  info.lpszText = const_cast<char16_t*>(text);
  SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(UINT textId, CWnd* wnd, UINT_PTR id) {
  CString text;
  text.LoadString(textId);
  UpdateTipText(text.GetString(), wnd, id);
}

void CToolTipCtrl::SetToolRect(CWnd* wnd, UINT_PTR id, LPCRECT rect) {
  if (!rect) return;
  TOOLINFO info = Identify(wnd, id);
  info.rect = *rect;
  SendMessage(TTM_NEWTOOLRECT, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd, UINT_PTR id) const {
  text.Empty();
  const auto* d = plat::FindControlData<plat::ToolTipData>(m_hWnd);
  if (!d) return;
  const TOOLINFO key = Identify(wnd, id);
  for (std::size_t i = 0; i < d->tools.size(); ++i) {
    if (d->tools[i].hwnd == key.hwnd && d->tools[i].id == key.uId) {
      text = plat::ToolTipTextOf(m_hWnd, int(i));
      return;
    }
  }
}

BOOL CToolTipCtrl::GetToolInfo(CToolInfo& info, CWnd* wnd, UINT_PTR id) const {
  const TOOLINFO key = Identify(wnd, id);
  static_cast<TOOLINFO&>(info) = key;
  info.lpszText = info.szText;
  return BOOL(SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(static_cast<TOOLINFO*>(&info))));
}

void CToolTipCtrl::SetToolInfo(const TOOLINFO* info) {
  SendMessage(TTM_SETTOOLINFO, 0, reinterpret_cast<LPARAM>(info));
}
int CToolTipCtrl::GetToolCount() const { return int(SendMessage(TTM_GETTOOLCOUNT)); }
void CToolTipCtrl::SetDelayTime(UINT delay) {
  SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, MAKELPARAM(WORD(delay), 0));
}
void CToolTipCtrl::SetDelayTime(DWORD duration, int time) {
  SendMessage(TTM_SETDELAYTIME, duration, MAKELPARAM(WORD(SHORT(time)), 0));
}
int CToolTipCtrl::GetDelayTime(DWORD duration) const { return int(SendMessage(TTM_GETDELAYTIME, duration)); }
int CToolTipCtrl::SetMaxTipWidth(int width) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
int CToolTipCtrl::GetMaxTipWidth() const { return int(SendMessage(TTM_GETMAXTIPWIDTH)); }
void CToolTipCtrl::RelayEvent(MSG* msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }
void CToolTipCtrl::Update() { SendMessage(TTM_UPDATE); }
