// A dialog-like parent for control tests: it records the notifications its controls send and answers WM_NOTIFY
// codes as a test tells it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/ui/controls.h"

namespace plat::test {

constexpr UINT kEditId = 1001;

class ParentProbe : public CWnd {
 public:
  struct Command {
    UINT id;
    UINT code;
  };
  struct Scroll {
    UINT code;
    UINT pos;
  };

  std::vector<Command> commands;
  std::vector<NMHDR> notifications;
  std::vector<NMLISTVIEW> itemChanges;  // LVN_ITEMCHANGED
  std::vector<NMUPDOWN> deltas;         // UDN_DELTAPOS
  std::vector<Scroll> vscrolls;
  std::vector<UINT> drawnItems;         // WM_DRAWITEM
  std::map<UINT, LRESULT> answers;      // WM_NOTIFY code -> result
  CString tipText;                      // the answer to TTN_GETDISPINFO
  int editChanges = 0;

  // The codes `id` sent through WM_COMMAND, in order.
  std::vector<UINT> CodesFrom(UINT id) const {
    std::vector<UINT> codes;
    for (const Command& c : commands)
      if (c.id == id) codes.push_back(c.code);
    return codes;
  }
  std::vector<UINT> NotifyCodes() const {
    std::vector<UINT> codes;
    for (const NMHDR& h : notifications) codes.push_back(h.code);
    return codes;
  }
  void Clear() {
    commands.clear();
    notifications.clear();
    itemChanges.clear();
    deltas.clear();
    vscrolls.clear();
    drawnItems.clear();
  }

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back({LOWORD(wParam), HIWORD(wParam)});
    return CWnd::OnCommand(wParam, lParam);
  }

  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    notifications.push_back(*header);
    if (header->code == LVN_ITEMCHANGED) itemChanges.push_back(*reinterpret_cast<const NMLISTVIEW*>(lParam));
    if (header->code == UDN_DELTAPOS) deltas.push_back(*reinterpret_cast<const NMUPDOWN*>(lParam));
    if (header->code == TTN_GETDISPINFO)
      CopyTextOut(tipText, reinterpret_cast<NMTTDISPINFO*>(lParam)->szText, 80);
    if (auto it = answers.find(header->code); it != answers.end()) {
      *result = it->second;
      return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
  }

  void OnEditChange() { ++editChanges; }
  void OnVScroll(UINT code, UINT pos, CScrollBar*) { vscrolls.push_back({code, pos}); }
  void OnDrawItem(int, LPDRAWITEMSTRUCT item) { drawnItems.push_back(item->itemID); }

  DECLARE_MESSAGE_MAP()
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterStandardControls();
    ASSERT_TRUE(parent.CreateEx(0, nullptr, u"dialog", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  }

  HWND Make(const char16_t* className, DWORD style, UINT id, const char16_t* text = u"") {
    return CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 200, 120, parent.m_hWnd,
                          reinterpret_cast<HMENU>(UINT_PTR(id)), nullptr);
  }

  CString TextOf(HWND hwnd) const {
    CString text;
    CWnd::FromHandle(hwnd)->GetWindowText(text);
    return text;
  }

  ParentProbe parent;
};

}  // namespace plat::test
