#include "platform/ui/edit_ctrl.h"

#include <algorithm>
#include <vector>

#include "platform/ui/clipboard.h"

PLAT_IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace plat {
namespace {

constexpr int kNoLimit = 0x7FFFFFFE;

bool IsMultiline(HWND hwnd) { return (hwnd->style & ES_MULTILINE) != 0; }
bool IsReadOnly(HWND hwnd) { return (hwnd->style & ES_READONLY) != 0; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void ClampSelection(HWND hwnd, EditData& d) {
  const int length = hwnd->text.GetLength();
  d.selStart = std::clamp(d.selStart, 0, length);
  d.selEnd = std::clamp(d.selEnd, 0, length);
  if (d.selStart > d.selEnd) std::swap(d.selStart, d.selEnd);
}

void SaveUndo(HWND hwnd, EditData& d) {
  d.undoText = hwnd->text;
  d.undoSelStart = d.selStart;
  d.undoSelEnd = d.selEnd;
  d.canUndo = true;
}

// Lines end at '\n'; a '\r' before it belongs to the break, not to the line.
struct Line {
  int start;
  int length;
};

std::vector<Line> LinesOf(HWND hwnd) {
  const CString& text = hwnd->text;
  const int n = text.GetLength();
  if (!IsMultiline(hwnd)) return {{0, n}};
  std::vector<Line> lines;
  int start = 0;
  const char16_t* s = text.GetString();
  for (int i = 0; i < n; ++i) {
    if (s[i] != u'\n') continue;
    const int end = (i > start && s[i - 1] == u'\r') ? i - 1 : i;
    lines.push_back({start, end - start});
    start = i + 1;
  }
  lines.push_back({start, n - start});
  return lines;
}

int LineIndexOfChar(const std::vector<Line>& lines, int charIndex) {
  for (std::size_t i = lines.size(); i-- > 0;)
    if (charIndex >= lines[i].start) return int(i);
  return 0;
}

// What the edit's styles make of typed or pasted text.
CString FilterInput(HWND hwnd, const CString& input, bool typed) {
  CString out = input;
  if (typed && (hwnd->style & ES_NUMBER)) {
    CString digits;
    for (int i = 0; i < out.GetLength(); ++i)
      if (out[i] >= u'0' && out[i] <= u'9') digits.AppendChar(out[i]);
    out = digits;
  }
  if (hwnd->style & ES_UPPERCASE) out.MakeUpper();
  if (hwnd->style & ES_LOWERCASE) out.MakeLower();
  if (!IsMultiline(hwnd)) {
    // A single-line edit takes text up to the first line break.
    const int cut = out.FindOneOf(u"\r\n");
    if (cut >= 0) out = out.Left(cut);
  }
  return out;
}

enum class Change { None, Changed, Truncated, ChangedAndTruncated };

// Replaces the selection with `insert` within the limit; notifies nobody.
Change ReplaceSelection(HWND hwnd, EditData& d, CString insert, bool saveUndo) {
  ClampSelection(hwnd, d);
  const int length = hwnd->text.GetLength();
  const int room = std::max(0, d.limit - (length - (d.selEnd - d.selStart)));
  bool truncated = false;
  if (insert.GetLength() > room) {
    insert = insert.Left(room);
    truncated = true;
  }
  if (insert.IsEmpty() && d.selStart == d.selEnd) return truncated ? Change::Truncated : Change::None;
  if (saveUndo) SaveUndo(hwnd, d);
  CString text = hwnd->text.Left(d.selStart);
  text += insert;
  text += hwnd->text.Mid(d.selEnd);
  hwnd->text = text;
  d.selStart = d.selEnd = d.selStart + insert.GetLength();
  d.modified = true;
  NotifyPeer(hwnd);
  return truncated ? Change::ChangedAndTruncated : Change::Changed;
}

// The notifications of a change, as the system sends them. The parent may destroy the edit in any of them.
void NotifyChange(HWND hwnd, Change change) {
  if (change == Change::Truncated || change == Change::ChangedAndTruncated) SendCommandToParent(hwnd, EN_MAXTEXT);
  if (change == Change::None || change == Change::Truncated || !IsLiveWindow(hwnd)) return;
  SendCommandToParent(hwnd, EN_UPDATE);
  if (IsLiveWindow(hwnd)) SendCommandToParent(hwnd, EN_CHANGE);
}

bool Undo(HWND hwnd, EditData& d) {
  if (!d.canUndo) return false;
  std::swap(hwnd->text, d.undoText);
  std::swap(d.selStart, d.undoSelStart);
  std::swap(d.selEnd, d.undoSelEnd);
  d.typingRunEnd = -1;
  d.modified = true;
  ClampSelection(hwnd, d);
  NotifyPeer(hwnd);
  NotifyChange(hwnd, Change::Changed);
  return true;
}

void CopySelection(HWND hwnd, EditData& d) {
  ClampSelection(hwnd, d);
  if (d.selStart == d.selEnd || (hwnd->style & ES_PASSWORD)) return;
  SetClipboardText(hwnd->text.Mid(d.selStart, d.selEnd - d.selStart));
}

void DeleteSelection(HWND hwnd, EditData& d) {
  if (IsReadOnly(hwnd)) return;
  d.typingRunEnd = -1;
  NotifyChange(hwnd, ReplaceSelection(hwnd, d, CString(), true));
}

void Paste(HWND hwnd, EditData& d) {
  if (IsReadOnly(hwnd)) return;
  CString text;
  if (!GetClipboardText(text)) return;
  d.typingRunEnd = -1;
  NotifyChange(hwnd, ReplaceSelection(hwnd, d, FilterInput(hwnd, text, false), true));
}

void TypeChar(HWND hwnd, EditData& d, char16_t ch) {
  switch (ch) {
    case 0x03: CopySelection(hwnd, d); return;  // Ctrl+C
    case 0x16: Paste(hwnd, d); return;          // Ctrl+V
    case 0x18:                                  // Ctrl+X
      if (IsReadOnly(hwnd)) return;
      CopySelection(hwnd, d);
      DeleteSelection(hwnd, d);
      return;
    case 0x1A: Undo(hwnd, d); return;  // Ctrl+Z
    default: break;
  }
  if (IsReadOnly(hwnd)) return;
  ClampSelection(hwnd, d);
  if (ch == VK_BACK) {
    if (d.selStart == d.selEnd) {
      if (d.selStart == 0) return;
      const char16_t* s = hwnd->text.GetString();
      const int back =
          d.selStart >= 2 && IsLowSurrogate(s[d.selStart - 1]) && IsHighSurrogate(s[d.selStart - 2]) ? 2 : 1;
      d.selStart -= back;
    }
    DeleteSelection(hwnd, d);
    return;
  }
  CString insert;
  if (ch == u'\r' || ch == u'\t') {
    if (!IsMultiline(hwnd)) return;
    insert = ch == u'\r' ? CString(u"\r\n") : CString(u'\t');
  } else {
    if (ch < 0x20 || ch == 0x7F) return;
    insert = FilterInput(hwnd, CString(ch), true);
    if (insert.IsEmpty()) return;  // refused by ES_NUMBER
  }
  // A run of typed characters is one undo step.
  const bool continuing = d.canUndo && d.selStart == d.selEnd && d.typingRunEnd == d.selStart;
  const Change change = ReplaceSelection(hwnd, d, insert, !continuing);
  if (change == Change::Changed || change == Change::ChangedAndTruncated) d.typingRunEnd = d.selEnd;
  NotifyChange(hwnd, change);
}

void DeleteForward(HWND hwnd, EditData& d) {
  if (IsReadOnly(hwnd)) return;
  ClampSelection(hwnd, d);
  if (d.selStart == d.selEnd) {
    const int length = hwnd->text.GetLength();
    if (d.selEnd >= length) return;
    const char16_t* s = hwnd->text.GetString();
    d.selEnd += d.selEnd + 1 < length && IsHighSurrogate(s[d.selEnd]) && IsLowSurrogate(s[d.selEnd + 1]) ? 2 : 1;
  }
  DeleteSelection(hwnd, d);
}

LRESULT SelectionResult(int start, int end) {
  if (start > 0xFFFF || end > 0xFFFF) return -1;
  return LRESULT(DWORD(start) | (DWORD(end) << 16));
}

}  // namespace

bool EditReplaceAllAsTyped(HWND edit, const CString& text) {
  if (!IsLiveWindow(edit) || IsReadOnly(edit)) return false;
  auto& d = ControlDataOf<EditData>(edit);
  d.selStart = 0;
  d.selEnd = edit->text.GetLength();
  d.typingRunEnd = -1;
  const Change change = ReplaceSelection(edit, d, FilterInput(edit, text, true), true);
  NotifyChange(edit, change);
  return change == Change::Changed || change == Change::ChangedAndTruncated;
}

LRESULT EditWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      ControlDataOf<EditData>(hwnd);
      return 0;
    case WM_SETTEXT: {
      auto& d = ControlDataOf<EditData>(hwnd);
      hwnd->text = lParam ? reinterpret_cast<const char16_t*>(lParam) : u"";
      d.selStart = d.selEnd = 0;
      d.modified = false;
      d.canUndo = false;
      d.typingRunEnd = -1;
      NotifyPeer(hwnd);
      NotifyChange(hwnd, Change::Changed);
      return TRUE;
    }
    case WM_CHAR:
      TypeChar(hwnd, ControlDataOf<EditData>(hwnd), char16_t(wParam));
      return 0;
    case WM_KEYDOWN:
      if (wParam == VK_DELETE) DeleteForward(hwnd, ControlDataOf<EditData>(hwnd));
      return 0;
    case WM_SETFOCUS:
      SendCommandToParent(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      ControlDataOf<EditData>(hwnd).typingRunEnd = -1;
      SendCommandToParent(hwnd, EN_KILLFOCUS);
      return 0;
    case EM_GETSEL: {
      auto& d = ControlDataOf<EditData>(hwnd);
      ClampSelection(hwnd, d);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = DWORD(d.selStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = DWORD(d.selEnd);
      return SelectionResult(d.selStart, d.selEnd);
    }
    case EM_SETSEL: {
      auto& d = ControlDataOf<EditData>(hwnd);
      const int start = int(INT_PTR(wParam));
      const int end = int(lParam);
      if (start == -1) {
        d.selStart = d.selEnd;  // deselect, keep the caret
      } else {
        d.selStart = start;
        d.selEnd = end < 0 ? hwnd->text.GetLength() : end;
      }
      d.typingRunEnd = -1;
      ClampSelection(hwnd, d);
      NotifyPeer(hwnd);
      return 0;
    }
    case EM_REPLACESEL: {
      auto& d = ControlDataOf<EditData>(hwnd);
      d.typingRunEnd = -1;
      const auto* text = reinterpret_cast<const char16_t*>(lParam);
      NotifyChange(hwnd, ReplaceSelection(hwnd, d, CString(text), wParam != 0));
      return 0;
    }
    case EM_LIMITTEXT: {
      const int limit = int(INT_PTR(wParam));
      ControlDataOf<EditData>(hwnd).limit = limit <= 0 ? kNoLimit : limit;
      return 0;
    }
    case EM_GETLIMITTEXT:
      return ControlDataOf<EditData>(hwnd).limit;
    case EM_SETREADONLY:
      if (wParam)
        hwnd->style |= ES_READONLY;
      else
        hwnd->style &= ~DWORD(ES_READONLY);
      NotifyPeer(hwnd);
      return TRUE;
    case EM_GETMODIFY:
      return ControlDataOf<EditData>(hwnd).modified ? TRUE : FALSE;
    case EM_SETMODIFY:
      ControlDataOf<EditData>(hwnd).modified = wParam != 0;
      return 0;
    case EM_CANUNDO:
      return ControlDataOf<EditData>(hwnd).canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
      return Undo(hwnd, ControlDataOf<EditData>(hwnd)) ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER: {
      auto& d = ControlDataOf<EditData>(hwnd);
      d.canUndo = false;
      d.undoText.Empty();
      return 0;
    }
    case EM_GETLINECOUNT:
      return LRESULT(LinesOf(hwnd).size());
    case EM_LINEINDEX: {
      auto& d = ControlDataOf<EditData>(hwnd);
      const auto lines = LinesOf(hwnd);
      int line = int(INT_PTR(wParam));
      if (line < 0) line = LineIndexOfChar(lines, d.selEnd);
      return line < int(lines.size()) ? lines[std::size_t(line)].start : -1;
    }
    case EM_LINEFROMCHAR: {
      auto& d = ControlDataOf<EditData>(hwnd);
      const int index = int(INT_PTR(wParam));
      return LineIndexOfChar(LinesOf(hwnd), index < 0 ? d.selStart : index);
    }
    case EM_LINELENGTH: {
      auto& d = ControlDataOf<EditData>(hwnd);
      const auto lines = LinesOf(hwnd);
      const int index = int(INT_PTR(wParam));
      return lines[std::size_t(LineIndexOfChar(lines, index < 0 ? d.selEnd : index))].length;
    }
    case EM_GETLINE: {
      auto* buffer = reinterpret_cast<char16_t*>(lParam);
      if (!buffer) return 0;
      const auto lines = LinesOf(hwnd);
      const int line = int(INT_PTR(wParam));
      if (line < 0 || line >= int(lines.size())) return 0;
      const int max = int(buffer[0]);  // the caller puts the buffer size there
      const int n = std::min(max, lines[std::size_t(line)].length);
      std::copy_n(hwnd->text.GetString() + lines[std::size_t(line)].start, n, buffer);
      return n;
    }
    case EM_SCROLLCARET:
      return TRUE;
    case WM_COPY:
      CopySelection(hwnd, ControlDataOf<EditData>(hwnd));
      return 0;
    case WM_CUT: {
      if (IsReadOnly(hwnd)) return 0;
      auto& d = ControlDataOf<EditData>(hwnd);
      CopySelection(hwnd, d);
      DeleteSelection(hwnd, d);
      return 0;
    }
    case WM_CLEAR:
      DeleteSelection(hwnd, ControlDataOf<EditData>(hwnd));
      return 0;
    case WM_PASTE:
      Paste(hwnd, ControlDataOf<EditData>(hwnd));
      return 0;
    default:
      return DefaultWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace plat

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  plat::RegisterStandardControls();
  return CWnd::Create(u"Edit", nullptr, style, rect, parent, id);
}

void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, WPARAM(INT_PTR(start)), end); }
void CEdit::SetSel(DWORD selection, BOOL noScroll) {
  SetSel(int(SHORT(LOWORD(selection))), int(SHORT(HIWORD(selection))), noScroll);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = int(s);
  end = int(e);
}

DWORD CEdit::GetSel() const { return DWORD(SendMessage(EM_GETSEL)); }

void CEdit::ReplaceSel(const char16_t* text, BOOL canUndo) {
  SendMessage(EM_REPLACESEL, WPARAM(canUndo), reinterpret_cast<LPARAM>(text ? text : u""));
}

void CEdit::LimitText(int maxChars) { SendMessage(EM_LIMITTEXT, WPARAM(INT_PTR(maxChars))); }
void CEdit::SetLimitText(UINT maxChars) { SendMessage(EM_SETLIMITTEXT, maxChars); }
UINT CEdit::GetLimitText() const { return UINT(SendMessage(EM_GETLIMITTEXT)); }
BOOL CEdit::SetReadOnly(BOOL readOnly) { return BOOL(SendMessage(EM_SETREADONLY, WPARAM(readOnly))); }

int CEdit::GetLineCount() const { return int(SendMessage(EM_GETLINECOUNT)); }
int CEdit::LineIndex(int line) const { return int(SendMessage(EM_LINEINDEX, WPARAM(INT_PTR(line)))); }
int CEdit::LineFromChar(int charIndex) const {
  return int(SendMessage(EM_LINEFROMCHAR, WPARAM(INT_PTR(charIndex))));
}
int CEdit::LineLength(int charIndex) const { return int(SendMessage(EM_LINELENGTH, WPARAM(INT_PTR(charIndex)))); }

int CEdit::GetLine(int line, char16_t* buffer, int maxChars) const {
  if (!buffer || maxChars <= 0) return 0;
  buffer[0] = char16_t(std::min(maxChars, 0xFFFF));
  return int(SendMessage(EM_GETLINE, WPARAM(INT_PTR(line)), reinterpret_cast<LPARAM>(buffer)));
}

int CEdit::GetLine(int line, char16_t* buffer) const {
  return int(SendMessage(EM_GETLINE, WPARAM(INT_PTR(line)), reinterpret_cast<LPARAM>(buffer)));
}

BOOL CEdit::Undo() { return BOOL(SendMessage(EM_UNDO)); }
BOOL CEdit::CanUndo() const { return BOOL(SendMessage(EM_CANUNDO)); }
void CEdit::EmptyUndoBuffer() { SendMessage(EM_EMPTYUNDOBUFFER); }
void CEdit::SetModify(BOOL modified) { SendMessage(EM_SETMODIFY, WPARAM(modified)); }
BOOL CEdit::GetModify() const { return BOOL(SendMessage(EM_GETMODIFY)); }

void CEdit::Clear() { SendMessage(WM_CLEAR); }
void CEdit::Copy() { SendMessage(WM_COPY); }
void CEdit::Cut() { SendMessage(WM_CUT); }
void CEdit::Paste() { SendMessage(WM_PASTE); }
