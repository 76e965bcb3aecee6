#include "platform/ui/cmd_target.h"

#include "platform/ui/cursor_service.h"

PLAT_IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace plat {

const MessageEntry* FindEntry(const MessageMap* map, EntryKind kind, UINT message, UINT id) {
  for (; map; map = map->base ? map->base() : nullptr) {
    for (const MessageEntry* e = map->entries; e && e->kind != EntryKind::End; ++e) {
      if (e->kind != kind && !(kind == EntryKind::Command && e->kind == EntryKind::CommandEx)) continue;
      if (e->message != message) continue;
      if (id < e->firstId || id > e->lastId) continue;
      return e;
    }
  }
  return nullptr;
}

}  // namespace plat

const plat::MessageMap* CCmdTarget::GetThisMessageMap() {
  static const plat::MessageEntry entries[] = {{plat::EntryKind::End, 0, 0, 0, nullptr}};
  static const plat::MessageMap map = {nullptr, entries};
  return &map;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  const plat::MessageMap* map = GetMessageMap();
  if (nCode == CN_UPDATE_COMMAND_UI) {
    auto* ui = static_cast<CCmdUI*>(pExtra);
    // Walk every matching table entry: an update handler that continues routing gives the next one its turn.
    for (; map; map = map->base ? map->base() : nullptr) {
      for (const plat::MessageEntry* e = map->entries; e && e->kind != plat::EntryKind::End; ++e) {
        if (e->kind != plat::EntryKind::UpdateUI || nID < e->firstId || nID > e->lastId) continue;
        ui->m_bContinueRouting = FALSE;
        e->call(this, 0, 0, nID, ui, nullptr);
        return !ui->m_bContinueRouting;
      }
    }
    return FALSE;
  }
  if ((nCode & 0xFFFF0000) == CN_NOTIFY) {
    auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
    const UINT code = UINT(nCode & 0xFFFF) | ((nCode & 0x8000) ? 0xFFFF0000u : 0u);
    if (const auto* e = plat::FindEntry(map, plat::EntryKind::Notify, code, nID)) {
      LRESULT dummy = 0;
      return e->call(this, 0, 0, nID, notify ? notify->pNMHDR : nullptr,
                     notify && notify->pResult ? notify->pResult : &dummy);
    }
    return FALSE;
  }
  const auto* e = plat::FindEntry(map, plat::EntryKind::Command, UINT(nCode), nID);
  if (!e) return FALSE;
  if (pHandlerInfo) return TRUE;  // a query: is there a handler? Do not run it.
  return e->call(this, 0, 0, nID, nullptr, nullptr);
}

void CCmdTarget::BeginWaitCursor() { plat::CursorService::BeginWait(); }
void CCmdTarget::EndWaitCursor() { plat::CursorService::EndWait(); }
void CCmdTarget::RestoreWaitCursor() { plat::CursorService::RestoreWait(); }

void CCmdUI::Enable(BOOL on) {
  m_bEnabled = on;
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check) { m_nCheck = check; }

void CCmdUI::SetRadio(BOOL on) { m_nCheck = on ? 1 : 0; }

void CCmdUI::SetText(const char16_t* text) {
  m_strText = text;
  m_bTextSet = TRUE;
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  m_bEnableChanged = FALSE;
  BOOL handled = target && target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  // Without an update handler an item is enabled when a command handler exists for it.
  if (!handled && disableIfNoHandler && !m_bEnableChanged) {
    bool hasCommand = false;
    if (target) {
      // A non-null handler-info pointer asks whether a handler exists without running it.
      hasCommand = target->OnCmdMsg(m_nID, CN_COMMAND, nullptr, this) != 0;
    }
    Enable(hasCommand);
  }
  return handled;
}
