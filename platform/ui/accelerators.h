// Keyboard accelerators and the keyboard state. An accelerator table maps a key with its modifiers (the
// virtual-key codes and FSHIFT/FCONTROL/FALT bytes of the shortcut files) to a command; translating a key-down
// message sends WM_COMMAND to the target when the command's update handler leaves it enabled. The state of
// Shift, Ctrl and Alt comes from a keyboard service that the input layer keeps up to date.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "platform/io/resources.h"
#include "platform/ui/wnd.h"

// An accelerator entry in the system's 6-byte layout (what the shortcut table stores).
struct ACCEL {
  BYTE fVirt;  // FVIRTKEY, FSHIFT, FCONTROL, FALT (FNOINVERT is accepted and ignored)
  WORD key;    // a virtual-key code with FVIRTKEY, else a character
  WORD cmd;
};
static_assert(sizeof(ACCEL) == 6);
using LPACCEL = ACCEL*;
constexpr BYTE FNOINVERT = 0x02;

namespace plat {

// Which keys are down and which lock keys are on.
class KeyboardService {
 public:
  virtual ~KeyboardService() = default;
  // `vk` may be a generic key (VK_SHIFT) or a sided one (VK_LSHIFT).
  virtual bool IsDown(UINT vk) const = 0;
  virtual bool IsToggled(UINT vk) const = 0;

  static KeyboardService& Get();
  // Installs `service` (not owned); null restores the headless one.
  static void Install(KeyboardService* service);
};

// Key states as they were reported: the headless service (fed by the input layer through NoteKeyMessage) and the
// test double.
class RecordedKeyboard : public KeyboardService {
 public:
  bool IsDown(UINT vk) const override;
  bool IsToggled(UINT vk) const override;
  void SetDown(UINT vk, bool down);
  void SetToggled(UINT vk, bool on);
  void Reset();

 private:
  bool m_down[256] = {};
  bool m_toggled[256] = {};
};

// The headless service, which NoteKeyMessage feeds.
RecordedKeyboard& HeadlessKeyboard();
// Keeps the headless state in step with a key message from the input layer (down, up, lock keys toggling).
void NoteKeyMessage(const MSG& msg);
// FSHIFT, FCONTROL and FALT of the keys down now.
BYTE CurrentModifiers();

// A keyboard installed for the life of a test.
class ScopedKeyboard : public RecordedKeyboard {
 public:
  ScopedKeyboard() { KeyboardService::Install(this); }
  ~ScopedKeyboard() override { KeyboardService::Install(nullptr); }
  ScopedKeyboard(const ScopedKeyboard&) = delete;
  ScopedKeyboard& operator=(const ScopedKeyboard&) = delete;
};

// An accelerator table in force. The first entry of a key and modifier combination wins, as in the system.
class Accelerators {
 public:
  Accelerators() = default;
  explicit Accelerators(std::span<const AccelEntry> entries);
  explicit Accelerators(std::span<const ACCEL> entries);
  // The table of accelerator resource `id`; false when there is none.
  bool Load(UINT id);

  // A key-down (WM_KEYDOWN, WM_SYSKEYDOWN) or character (WM_CHAR, WM_SYSCHAR) message that matches an entry is
  // taken: WM_COMMAND (command, 1 in the high word) goes to `target` unless the command's update handler
  // disables it (the key is still taken then). Answers whether the message was taken.
  BOOL Translate(HWND target, const MSG& msg) const;
  // The command of a key with FSHIFT/FCONTROL/FALT modifiers (virtual key) or 0.
  WORD Find(WORD virtualKey, BYTE modifiers) const;

  const std::vector<ACCEL>& Entries() const { return m_entries; }
  bool IsEmpty() const { return m_entries.empty(); }

 private:
  void Index();
  std::vector<ACCEL> m_entries;
  std::unordered_map<DWORD, WORD> m_byKey;  // (flags << 16 | key) -> command
};

// Whether the update handler of `command` that `target` routes to (if any) leaves it enabled.
bool IsCommandEnabled(HWND target, UINT command);

}  // namespace plat

// The system's accelerator handles.
struct HACCEL__ {
  plat::Accelerators table;
};
using HACCEL = HACCEL__*;

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
// Accelerator resource `id` of plat::Resources; null when there is none.
HACCEL LoadAccelerators(UINT id);
BOOL DestroyAcceleratorTable(HACCEL table);
// Copies up to `count` entries (all when `entries` is null, answering the count).
int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count);
int TranslateAccelerator(HWND target, HACCEL table, MSG* msg);

// Key states: the high bit when the key is down, the low bit when a lock key is on.
SHORT GetKeyState(int vk);
SHORT GetAsyncKeyState(int vk);
