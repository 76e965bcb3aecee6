// Message and command tables. A class declares a table with DECLARE_MESSAGE_MAP() and fills it between
// BEGIN_MESSAGE_MAP(cls, base) and END_MESSAGE_MAP(); each entry unpacks the message's arguments and calls the
// member with its usual signature. Lookups walk the class's table, then its base class's.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/object.h"
#include "platform/base/types.h"
#include "platform/ui/ui_constants.h"

class CCmdTarget;
class CCmdUI;

namespace plat {

enum class EntryKind : BYTE {
  End,
  Message,        // a window message by number
  Command,        // WM_COMMAND (menu, accelerator or control notification `code`) for ids firstId..lastId
  CommandEx,      // the same, the handler says whether it handled it
  UpdateUI,       // the update handler of commands firstId..lastId
  Notify,         // WM_NOTIFY `code` from controls firstId..lastId
  ControlReflect, // a notification a control sends its parent, handled by the control itself
  NotifyReflect,
};

// Calls the handler. `id` is the command or control id, `extra` the CCmdUI* or the NMHDR*, `result` the message
// result. Answers whether the message counts as handled.
using EntryThunk = bool (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, UINT id, void* extra,
                            LRESULT* result);

struct MessageEntry {
  EntryKind kind;
  UINT message;  // the message number (Message) or notification code (Command, Notify, reflections)
  UINT firstId;
  UINT lastId;
  EntryThunk call;
};

struct MessageMap {
  const MessageMap* (*base)();  // null for the root
  const MessageEntry* entries;
};

// Finds the first entry of `kind` matching; walks base tables.
const MessageEntry* FindEntry(const MessageMap* map, EntryKind kind, UINT message, UINT id);

}  // namespace plat

// Command codes of OnCmdMsg besides control notification codes.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
constexpr int CN_NOTIFY = int(0x004E0000);  // combined with the notification code in the low word

// WM_NOTIFY routed through OnCmdMsg carries this as pExtra.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

class CCmdTarget : public CObject {
  PLAT_DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // Routes a command (nCode CN_COMMAND or a control notification), an update request (CN_UPDATE_COMMAND_UI with
  // the CCmdUI* in pExtra) or a notification (CN_NOTIFY | code, AFX_NOTIFY* in pExtra) to this object's table.
  // Classes that pass commands on (frames to views and documents) override it. A non-null pHandlerInfo only asks
  // whether a handler exists: nothing runs.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);

  // Waiting cursor around long work (shown by the cursor service).
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 protected:
  static const plat::MessageMap* GetThisMessageMap();
  virtual const plat::MessageMap* GetMessageMap() const { return GetThisMessageMap(); }
  friend class CWnd;
};

// The state of one user-interface item (menu entry, tool-bar button, control) for an update handler.
class CCmdUI {
 public:
  virtual ~CCmdUI() = default;

  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);  // 0 clear, 1 checked, 2 indeterminate
  virtual void SetRadio(BOOL on = TRUE);
  virtual void SetText(const char16_t* text);
  // Lets the next target in the route see the request too.
  void ContinueRouting() { m_bContinueRouting = TRUE; }

  // Asks `target` for the item's state; disables the item when nobody handles it and `disableIfNoHandler`.
  // Returns whether a handler ran.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  UINT m_nID = 0;
  UINT m_nIndex = 0;
  UINT m_nIndexMax = 0;
  class CMenu* m_pMenu = nullptr;
  class CWnd* m_pOther = nullptr;
  BOOL m_bEnableChanged = FALSE;
  BOOL m_bContinueRouting = FALSE;

  // What the handlers asked for, for models and tests to read.
  BOOL m_bEnabled = TRUE;
  int m_nCheck = 0;
  BOOL m_bTextSet = FALSE;
  CString m_strText;
};

#define DECLARE_MESSAGE_MAP()                                   \
 protected:                                                     \
  static const plat::MessageMap* GetThisMessageMap();           \
  const plat::MessageMap* GetMessageMap() const override;       \
                                                                \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                              \
  const plat::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); }  \
  const plat::MessageMap* theClass::GetThisMessageMap() {                                   \
    using ThisClass [[maybe_unused]] = theClass;                                            \
    using TheBaseClass = baseClass;                                                         \
    static const plat::MessageEntry entries[] = {
#define END_MESSAGE_MAP()                                                  \
  {plat::EntryKind::End, 0, 0, 0, nullptr}                                 \
  }                                                                        \
  ;                                                                        \
  static const plat::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                             \
  }

// One entry; `body` sees self (ThisClass*), wParam, lParam, id, extra and result, and may `return false`.
#define PLAT_MAP_ENTRY(kind, message, firstId, lastId, body)                                                     \
  {plat::EntryKind::kind, UINT(message), UINT(firstId), UINT(lastId),                                            \
   [](CCmdTarget* target, WPARAM wParam, LPARAM lParam, UINT id, void* extra, LRESULT* result) -> bool {       \
     auto* self = static_cast<ThisClass*>(target);                                                               \
     (void)self, (void)wParam, (void)lParam, (void)id, (void)extra, (void)result;                                \
     body;                                                                                                       \
     return true;                                                                                                \
   }},

// Commands and update handlers
#define ON_COMMAND(id, fn) PLAT_MAP_ENTRY(Command, CN_COMMAND, id, id, self->fn())
#define ON_COMMAND_RANGE(id1, id2, fn) PLAT_MAP_ENTRY(Command, CN_COMMAND, id1, id2, self->fn(id))
#define ON_COMMAND_EX(id, fn) PLAT_MAP_ENTRY(CommandEx, CN_COMMAND, id, id, return self->fn(id) != 0)
#define ON_COMMAND_EX_RANGE(id1, id2, fn) PLAT_MAP_ENTRY(CommandEx, CN_COMMAND, id1, id2, return self->fn(id) != 0)
#define ON_UPDATE_COMMAND_UI(id, fn) PLAT_MAP_ENTRY(UpdateUI, 0, id, id, self->fn(static_cast<CCmdUI*>(extra)))
#define ON_UPDATE_COMMAND_UI_RANGE(id1, id2, fn) \
  PLAT_MAP_ENTRY(UpdateUI, 0, id1, id2, self->fn(static_cast<CCmdUI*>(extra)))

// Control notifications through WM_COMMAND
#define ON_CONTROL(code, id, fn) PLAT_MAP_ENTRY(Command, code, id, id, self->fn())
#define ON_CONTROL_RANGE(code, id1, id2, fn) PLAT_MAP_ENTRY(Command, code, id1, id2, self->fn(id))
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_BN_DOUBLECLICKED(id, fn) ON_CONTROL(BN_DOUBLECLICKED, id, fn)
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_UPDATE(id, fn) ON_CONTROL(EN_UPDATE, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_CBN_EDITUPDATE(id, fn) ON_CONTROL(CBN_EDITUPDATE, id, fn)
#define ON_CBN_DROPDOWN(id, fn) ON_CONTROL(CBN_DROPDOWN, id, fn)
#define ON_CBN_CLOSEUP(id, fn) ON_CONTROL(CBN_CLOSEUP, id, fn)
#define ON_CBN_KILLFOCUS(id, fn) ON_CONTROL(CBN_KILLFOCUS, id, fn)
#define ON_CBN_SETFOCUS(id, fn) ON_CONTROL(CBN_SETFOCUS, id, fn)
#define ON_CBN_SELENDOK(id, fn) ON_CONTROL(CBN_SELENDOK, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
#define ON_STN_CLICKED(id, fn) ON_CONTROL(STN_CLICKED, id, fn)
#define ON_STN_DBLCLK(id, fn) ON_CONTROL(STN_DBLCLK, id, fn)

// WM_NOTIFY
#define ON_NOTIFY(code, id, fn)                   \
  PLAT_MAP_ENTRY(Notify, code, id, id, self->fn(static_cast<NMHDR*>(extra), result))
#define ON_NOTIFY_RANGE(code, id1, id2, fn) \
  PLAT_MAP_ENTRY(Notify, code, id1, id2, self->fn(id, static_cast<NMHDR*>(extra), result))
#define ON_NOTIFY_EX(code, id, fn) \
  PLAT_MAP_ENTRY(Notify, code, id, id, return self->fn(id, static_cast<NMHDR*>(extra), result) != 0)
#define ON_NOTIFY_EX_RANGE(code, id1, id2, fn) \
  PLAT_MAP_ENTRY(Notify, code, id1, id2, return self->fn(id, static_cast<NMHDR*>(extra), result) != 0)

// Reflected to the control that sent them
#define ON_CONTROL_REFLECT(code, fn) PLAT_MAP_ENTRY(ControlReflect, code, 0, 0xFFFFFFFF, self->fn())
#define ON_CONTROL_REFLECT_EX(code, fn) PLAT_MAP_ENTRY(ControlReflect, code, 0, 0xFFFFFFFF, return self->fn() != 0)
#define ON_NOTIFY_REFLECT(code, fn) \
  PLAT_MAP_ENTRY(NotifyReflect, code, 0, 0xFFFFFFFF, self->fn(static_cast<NMHDR*>(extra), result))
#define ON_NOTIFY_REFLECT_EX(code, fn) \
  PLAT_MAP_ENTRY(NotifyReflect, code, 0, 0xFFFFFFFF, return self->fn(static_cast<NMHDR*>(extra), result) != 0)

// Any message by number: LRESULT fn(WPARAM, LPARAM)
#define ON_MESSAGE(message, fn) PLAT_MAP_ENTRY(Message, message, 0, 0, *result = self->fn(wParam, lParam))
