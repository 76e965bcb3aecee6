#include "platform/ui/accelerators.h"

#include <algorithm>
#include <unordered_set>

namespace plat {
namespace {

KeyboardService*& InstalledKeyboard() {
  static KeyboardService* service = nullptr;
  return service;
}

std::unordered_set<HACCEL>& LiveTables() {
  static auto* tables = new std::unordered_set<HACCEL>;
  return *tables;
}

// The generic key and its two sides.
bool AnySide(const bool* down, UINT generic, UINT left, UINT right) {
  return down[generic] || down[left] || down[right];
}

constexpr DWORD LookupKey(BYTE flags, WORD key) { return (DWORD(flags) << 16) | key; }

// Character accelerators tell only Alt apart (the character itself carries Shift and Ctrl).
BYTE NormalFlags(BYTE flags) {
  return (flags & FVIRTKEY) ? BYTE(flags & (FVIRTKEY | FSHIFT | FCONTROL | FALT)) : BYTE(flags & FALT);
}

}  // namespace

bool RecordedKeyboard::IsDown(UINT vk) const {
  switch (vk) {
    case VK_SHIFT: return AnySide(m_down, VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
    case VK_CONTROL: return AnySide(m_down, VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
    case VK_MENU: return AnySide(m_down, VK_MENU, VK_LMENU, VK_RMENU);
    default: return vk < 256 && m_down[vk];
  }
}

bool RecordedKeyboard::IsToggled(UINT vk) const { return vk < 256 && m_toggled[vk]; }

void RecordedKeyboard::SetDown(UINT vk, bool down) {
  if (vk < 256) m_down[vk] = down;
}

void RecordedKeyboard::SetToggled(UINT vk, bool on) {
  if (vk < 256) m_toggled[vk] = on;
}

void RecordedKeyboard::Reset() {
  std::fill(std::begin(m_down), std::end(m_down), false);
  std::fill(std::begin(m_toggled), std::end(m_toggled), false);
}

RecordedKeyboard& HeadlessKeyboard() {
  static auto* keyboard = new RecordedKeyboard;
  return *keyboard;
}

KeyboardService& KeyboardService::Get() {
  KeyboardService* installed = InstalledKeyboard();
  return installed ? *installed : HeadlessKeyboard();
}

void KeyboardService::Install(KeyboardService* service) { InstalledKeyboard() = service; }

void NoteKeyMessage(const MSG& msg) {
  RecordedKeyboard& keyboard = HeadlessKeyboard();
  const UINT vk = UINT(msg.wParam & 0xFF);
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const bool repeat = (msg.lParam & (LPARAM(1) << 30)) != 0;
      if (!repeat && (vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL))
        keyboard.SetToggled(vk, !keyboard.IsToggled(vk));
      keyboard.SetDown(vk, true);
      break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP:
      keyboard.SetDown(vk, false);
      break;
    default:
      break;
  }
}

BYTE CurrentModifiers() {
  const KeyboardService& keyboard = KeyboardService::Get();
  BYTE flags = 0;
  if (keyboard.IsDown(VK_SHIFT)) flags |= FSHIFT;
  if (keyboard.IsDown(VK_CONTROL)) flags |= FCONTROL;
  if (keyboard.IsDown(VK_MENU)) flags |= FALT;
  return flags;
}

Accelerators::Accelerators(std::span<const AccelEntry> entries) {
  m_entries.reserve(entries.size());
  for (const AccelEntry& e : entries) m_entries.push_back({e.flags, e.key, e.command});
  Index();
}

Accelerators::Accelerators(std::span<const ACCEL> entries) : m_entries(entries.begin(), entries.end()) { Index(); }

bool Accelerators::Load(UINT id) {
  const AcceleratorTable* table = Resources::Global().FindAccelerators(id);
  if (!table) return false;
  *this = Accelerators(std::span<const AccelEntry>(table->entries));
  return true;
}

void Accelerators::Index() {
  m_byKey.clear();
  m_byKey.reserve(m_entries.size());
  for (const ACCEL& e : m_entries) m_byKey.emplace(LookupKey(NormalFlags(e.fVirt), e.key), e.cmd);
}

WORD Accelerators::Find(WORD virtualKey, BYTE modifiers) const {
  auto it = m_byKey.find(LookupKey(NormalFlags(BYTE(modifiers | FVIRTKEY)), virtualKey));
  return it == m_byKey.end() ? WORD(0) : it->second;
}

BOOL Accelerators::Translate(HWND target, const MSG& msg) const {
  if (!IsLiveWindow(target) || m_byKey.empty()) return FALSE;
  DWORD key = 0;
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      BYTE modifiers = CurrentModifiers();
      // The system marks keys pressed with Alt held in the message itself.
      if (msg.message == WM_SYSKEYDOWN && (msg.lParam & (LPARAM(1) << 29))) modifiers |= FALT;
      key = LookupKey(NormalFlags(BYTE(FVIRTKEY | modifiers)), WORD(msg.wParam));
      break;
    }
    case WM_CHAR:
    case WM_SYSCHAR:
      key = LookupKey(msg.message == WM_SYSCHAR ? FALT : 0, WORD(msg.wParam));
      break;
    default:
      return FALSE;
  }
  auto it = m_byKey.find(key);
  if (it == m_byKey.end()) return FALSE;
  const UINT command = it->second;
  if (IsCommandEnabled(target, command)) SendMessage(target, WM_COMMAND, MAKEWPARAM(WORD(command), 1), 0);
  return TRUE;
}

bool IsCommandEnabled(HWND target, UINT command) {
  CWnd* wnd = CWnd::FromHandlePermanent(target);
  if (!wnd) return true;
  CCmdUI state;
  state.m_nID = command;
  wnd->OnCmdMsg(command, CN_UPDATE_COMMAND_UI, &state, nullptr);
  return state.m_bEnabled != 0;
}

}  // namespace plat

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (!entries || count <= 0) return nullptr;
  auto* table = new HACCEL__{plat::Accelerators(std::span<const ACCEL>(entries, std::size_t(count)))};
  plat::LiveTables().insert(table);
  return table;
}

HACCEL LoadAccelerators(UINT id) {
  plat::Accelerators accelerators;
  if (!accelerators.Load(id)) return nullptr;
  auto* table = new HACCEL__{std::move(accelerators)};
  plat::LiveTables().insert(table);
  return table;
}

BOOL DestroyAcceleratorTable(HACCEL table) {
  if (!plat::LiveTables().erase(table)) return FALSE;
  delete table;
  return TRUE;
}

int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count) {
  if (!plat::LiveTables().count(table)) return 0;
  const auto& all = table->table.Entries();
  if (!entries) return int(all.size());
  const int n = std::min(count, int(all.size()));
  std::copy_n(all.begin(), std::max(n, 0), entries);
  return std::max(n, 0);
}

int TranslateAccelerator(HWND target, HACCEL table, MSG* msg) {
  if (!msg || !plat::LiveTables().count(table)) return 0;
  return table->table.Translate(target, *msg);
}

SHORT GetKeyState(int vk) {
  const plat::KeyboardService& keyboard = plat::KeyboardService::Get();
  const UINT key = UINT(vk);
  return SHORT((keyboard.IsDown(key) ? 0x8000 : 0) | (keyboard.IsToggled(key) ? 1 : 0));
}

SHORT GetAsyncKeyState(int vk) {
  return SHORT(plat::KeyboardService::Get().IsDown(UINT(vk)) ? 0x8000 : 0);
}
