// The tool tip control (class "tooltips_class32"): the tools it knows (a window, or an area of a window, with a
// text or a request for one), its delays and width. Showing the tip is the screen peer's business; the control
// keeps the state, and RelayEvent only records which tool the mouse is over.
#pragma once

#include <vector>

#include "platform/ui/control_support.h"
#include "platform/ui/wnd.h"

inline constexpr char16_t TOOLTIPS_CLASS[] = u"tooltips_class32";

enum : DWORD { TTS_ALWAYSTIP = 0x01, TTS_NOPREFIX = 0x02, TTS_NOANIMATE = 0x10, TTS_NOFADE = 0x20, TTS_BALLOON = 0x40 };
enum : UINT {
  TTF_IDISHWND = 0x0001, TTF_CENTERTIP = 0x0002, TTF_RTLREADING = 0x0004, TTF_SUBCLASS = 0x0010,
  TTF_TRACK = 0x0020, TTF_ABSOLUTE = 0x0080, TTF_TRANSPARENT = 0x0100, TTF_PARSELINKS = 0x1000,
};
enum : int { TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3 };
enum : UINT {
  TTM_ACTIVATE = WM_USER + 1, TTM_SETDELAYTIME = WM_USER + 3, TTM_RELAYEVENT = WM_USER + 7,
  TTM_GETTOOLCOUNT = WM_USER + 13, TTM_GETDELAYTIME = WM_USER + 21, TTM_SETMAXTIPWIDTH = WM_USER + 24,
  TTM_GETMAXTIPWIDTH = WM_USER + 25, TTM_POP = WM_USER + 28, TTM_UPDATE = WM_USER + 29,
  TTM_ADDTOOL = WM_USER + 50, TTM_DELTOOL = WM_USER + 51, TTM_NEWTOOLRECT = WM_USER + 52,
  TTM_GETTOOLINFO = WM_USER + 53, TTM_SETTOOLINFO = WM_USER + 54, TTM_HITTEST = WM_USER + 55,
  TTM_GETTEXT = WM_USER + 56, TTM_UPDATETIPTEXT = WM_USER + 57, TTM_ENUMTOOLS = WM_USER + 58,
  TTM_GETCURRENTTOOL = WM_USER + 59,
};
constexpr UINT TTN_GETDISPINFOW = TTN_GETDISPINFO;
constexpr UINT TTN_NEEDTEXTW = TTN_NEEDTEXT;

struct TOOLINFO {
  UINT cbSize = sizeof(TOOLINFO);
  UINT uFlags = 0;
  HWND hwnd = nullptr;  // the window the tool belongs to, which answers its text requests
  UINT_PTR uId = 0;     // an id, or (TTF_IDISHWND) the tool window's handle
  RECT rect{0, 0, 0, 0};
  void* hinst = nullptr;
  char16_t* lpszText = nullptr;  // a text, LPSTR_TEXTCALLBACK, or with hinst a string id
  LPARAM lParam = 0;
  void* lpReserved = nullptr;
};
using TTTOOLINFO = TOOLINFO;

struct TTHITTESTINFO {
  HWND hwnd = nullptr;
  POINT pt{0, 0};
  TOOLINFO ti;
};

// TTN_GETDISPINFO: the owner puts the text in lpszText (a string or, with hinst, a string id) or szText.
struct NMTTDISPINFO {
  NMHDR hdr;
  char16_t* lpszText;
  char16_t szText[80];
  void* hinst;
  UINT uFlags;
  LPARAM lParam;
};
using TOOLTIPTEXT = NMTTDISPINFO;
using TOOLTIPTEXTW = NMTTDISPINFO;
using LPNMTTDISPINFO = NMTTDISPINFO*;

// A tool description with room for its text.
class CToolInfo : public TOOLINFO {
 public:
  char16_t szText[256] = {};
};

namespace plat {

struct ToolTipTool {
  UINT flags = 0;
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  CRect rect;
  CString text;
  bool callback = false;
  void* hinst = nullptr;
  LPARAM param = 0;
};

struct ToolTipData : ControlData {
  std::vector<ToolTipTool> tools;
  bool active = true;
  int delays[4] = {500, 100, 5000, 500};  // by TTDT_*: automatic, reshow, auto-pop, initial
  int maxWidth = -1;
  int currentTool = -1;  // the tool under the mouse, from the relayed messages
  MSG lastRelayed;
};

LRESULT ToolTipWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The text the tip of tool `index` shows: its own, or the answer of its window to TTN_GETDISPINFO.
CString ToolTipTextOf(HWND tooltip, int index);

}  // namespace plat

class CToolTipCtrl : public CWnd {
  PLAT_DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  CToolTipCtrl() = default;

  virtual BOOL Create(CWnd* parent, DWORD style = 0);

  void Activate(BOOL activate);
  // A tool for `wnd` as a whole (id 0) or for the area `rect` of it under `id`.
  BOOL AddTool(CWnd* wnd, const char16_t* text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr, UINT_PTR id = 0);
  BOOL AddTool(CWnd* wnd, UINT textId, LPCRECT rect = nullptr, UINT_PTR id = 0);
  void DelTool(CWnd* wnd, UINT_PTR id = 0);
  void UpdateTipText(const char16_t* text, CWnd* wnd, UINT_PTR id = 0);
  void UpdateTipText(UINT textId, CWnd* wnd, UINT_PTR id = 0);
  void SetToolRect(CWnd* wnd, UINT_PTR id, LPCRECT rect);
  void GetText(CString& text, CWnd* wnd, UINT_PTR id = 0) const;
  BOOL GetToolInfo(CToolInfo& info, CWnd* wnd, UINT_PTR id = 0) const;
  void SetToolInfo(const TOOLINFO* info);
  int GetToolCount() const;
  void SetDelayTime(UINT delay);
  void SetDelayTime(DWORD duration, int time);
  int GetDelayTime(DWORD duration) const;
  int SetMaxTipWidth(int width);
  int GetMaxTipWidth() const;
  void RelayEvent(MSG* msg);
  void Pop();
  void Update();

 private:
  TOOLINFO Identify(CWnd* wnd, UINT_PTR id) const;
};
