// The edit control (class "Edit"): its text is the window text; selection, limit, modified flag and one level of
// undo live in its EditData. Typing (WM_CHAR) and every change send EN_UPDATE then EN_CHANGE to the parent.
#pragma once

#include "platform/ui/control_support.h"
#include "platform/ui/wnd.h"

enum : UINT {
  EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_SCROLLCARET = 0x00B7, EM_GETMODIFY = 0x00B8, EM_SETMODIFY = 0x00B9,
  EM_GETLINECOUNT = 0x00BA, EM_LINEINDEX = 0x00BB, EM_LINELENGTH = 0x00C1, EM_REPLACESEL = 0x00C2,
  EM_GETLINE = 0x00C4, EM_LIMITTEXT = 0x00C5, EM_SETLIMITTEXT = 0x00C5, EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7,
  EM_LINEFROMCHAR = 0x00C9, EM_EMPTYUNDOBUFFER = 0x00CD, EM_SETREADONLY = 0x00CF, EM_GETLIMITTEXT = 0x00D5,
};

namespace plat {

struct EditData : ControlData {
  int selStart = 0;  // selStart <= selEnd; the caret is at selEnd
  int selEnd = 0;
  int limit = 30000;
  bool modified = false;
  bool canUndo = false;
  CString undoText;
  int undoSelStart = 0;
  int undoSelEnd = 0;
  int typingRunEnd = -1;  // where the current run of typed characters ends: one undo step for the whole run
};

LRESULT EditWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Replaces the whole text as the user typing it would: the edit's filters apply (read-only, ES_NUMBER, case
// styles, limit), then EN_UPDATE and EN_CHANGE. Answers whether the text changed.
bool EditReplaceAllAsTyped(HWND edit, const CString& text);

}  // namespace plat

class CEdit : public CWnd {
  PLAT_DECLARE_DYNAMIC(CEdit)
 public:
  CEdit() = default;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void SetSel(DWORD selection, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  DWORD GetSel() const;
  void ReplaceSel(const char16_t* text, BOOL canUndo = FALSE);
  // 0 lifts the limit.
  void LimitText(int maxChars = 0);
  void SetLimitText(UINT maxChars);
  UINT GetLimitText() const;
  BOOL SetReadOnly(BOOL readOnly = TRUE);

  // Lines (multiline edits; a single-line edit has one line)
  int GetLineCount() const;
  int LineIndex(int line = -1) const;
  int LineFromChar(int charIndex = -1) const;
  int LineLength(int charIndex = -1) const;
  // Copies up to `maxChars` units of the line, without a terminator; returns the units copied.
  int GetLine(int line, char16_t* buffer, int maxChars) const;
  // The buffer's first unit holds its size, as the system's call expects.
  int GetLine(int line, char16_t* buffer) const;

  BOOL Undo();
  BOOL CanUndo() const;
  void EmptyUndoBuffer();
  void SetModify(BOOL modified = TRUE);
  BOOL GetModify() const;

  void Clear();
  void Copy();
  void Cut();
  void Paste();
};
