// The close handshake between dialogs or property pages and their numeric fields. A field that checks its value
// when it loses the focus clears its parent's close-allowed flag when the value fails; the parent's next OK or
// Apply then only sets the flag again and stays open, so the user sees the message before anything closes.
#pragma once

class CWnd;

namespace plintor {

// A window that keeps the flag: the dialog and page bases here, and the pages of the object kinds.
class ICloseAllowed {
 public:
  virtual ~ICloseAllowed() = default;
  virtual int GetCloseAllowed() const = 0;
  virtual void ClearCloseAllowed() = 0;
  virtual void SetCloseAllowed() = 0;
};

// The flag itself, 1 while closing is allowed.
class CCloseAllowedFlag : public ICloseAllowed {
 public:
  int m_bCanClose = 1;

  int GetCloseAllowed() const override { return m_bCanClose; }
  void ClearCloseAllowed() override { m_bCanClose = 0; }
  void SetCloseAllowed() override { m_bCanClose = 1; }
};

// A field that checks its value when it loses the focus.
class ILeaveCheckedField {
 public:
  virtual ~ILeaveCheckedField() = default;
};

// The flag `wnd` keeps, or null.
ICloseAllowed* CloseAllowedOf(CWnd* wnd);

// What OK or Apply of `owner` runs before it closes: a field of the owner that has the focus and checks itself on
// leaving gives up the focus to the owner, so that its check runs now whichever way the press arrived. True when
// the owner may close; otherwise the flag is set again for the next press. A check that already failed (the press
// itself took the focus from the field) is not run a second time.
bool PassCloseHandshake(CWnd& owner, ICloseAllowed& flag);

}  // namespace plintor
