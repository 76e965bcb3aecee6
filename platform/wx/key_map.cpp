#include "platform/wx/key_map.h"

#include <wx/defs.h>

#include <iterator>

#include "platform/ui/ui_constants.h"

namespace plat::wx {
namespace {

struct KeyPair {
  int wx;
  UINT vk;
};

// Keys outside the letter and digit ranges. Where several wx codes give one virtual key, the first is the one
// WxKeyOf answers.
constexpr KeyPair kKeys[] = {
    {WXK_BACK, VK_BACK}, {WXK_TAB, VK_TAB}, {WXK_RETURN, VK_RETURN}, {WXK_ESCAPE, VK_ESCAPE},
    {WXK_SPACE, VK_SPACE}, {WXK_DELETE, VK_DELETE}, {WXK_CANCEL, VK_CANCEL}, {WXK_CLEAR, VK_CLEAR},
    {WXK_SHIFT, VK_SHIFT}, {WXK_CONTROL, VK_CONTROL}, {WXK_ALT, VK_MENU}, {WXK_MENU, VK_MENU},
    {WXK_PAUSE, VK_PAUSE}, {WXK_CAPITAL, VK_CAPITAL}, {WXK_PAGEUP, VK_PRIOR}, {WXK_PAGEDOWN, VK_NEXT},
    {WXK_END, VK_END}, {WXK_HOME, VK_HOME}, {WXK_LEFT, VK_LEFT}, {WXK_UP, VK_UP}, {WXK_RIGHT, VK_RIGHT},
    {WXK_DOWN, VK_DOWN}, {WXK_SELECT, VK_SELECT}, {WXK_PRINT, VK_PRINT}, {WXK_SNAPSHOT, VK_SNAPSHOT},
    {WXK_INSERT, VK_INSERT}, {WXK_HELP, VK_HELP}, {WXK_WINDOWS_LEFT, VK_LWIN}, {WXK_WINDOWS_RIGHT, VK_RWIN},
    {WXK_WINDOWS_MENU, VK_APPS}, {WXK_NUMLOCK, VK_NUMLOCK}, {WXK_SCROLL, VK_SCROLL},
    // The numpad: digits and operators, and its keys acting as navigation with Num Lock off.
    {WXK_NUMPAD0, VK_NUMPAD0}, {WXK_NUMPAD1, VK_NUMPAD1}, {WXK_NUMPAD2, VK_NUMPAD2}, {WXK_NUMPAD3, VK_NUMPAD3},
    {WXK_NUMPAD4, VK_NUMPAD4}, {WXK_NUMPAD5, VK_NUMPAD5}, {WXK_NUMPAD6, VK_NUMPAD6}, {WXK_NUMPAD7, VK_NUMPAD7},
    {WXK_NUMPAD8, VK_NUMPAD8}, {WXK_NUMPAD9, VK_NUMPAD9}, {WXK_NUMPAD_MULTIPLY, VK_MULTIPLY},
    {WXK_MULTIPLY, VK_MULTIPLY}, {WXK_NUMPAD_ADD, VK_ADD}, {WXK_ADD, VK_ADD},
    {WXK_NUMPAD_SEPARATOR, VK_SEPARATOR}, {WXK_SEPARATOR, VK_SEPARATOR}, {WXK_NUMPAD_SUBTRACT, VK_SUBTRACT},
    {WXK_SUBTRACT, VK_SUBTRACT}, {WXK_NUMPAD_DECIMAL, VK_DECIMAL}, {WXK_DECIMAL, VK_DECIMAL},
    {WXK_NUMPAD_DIVIDE, VK_DIVIDE}, {WXK_DIVIDE, VK_DIVIDE}, {WXK_NUMPAD_ENTER, VK_RETURN},
    {WXK_NUMPAD_SPACE, VK_SPACE}, {WXK_NUMPAD_TAB, VK_TAB}, {WXK_NUMPAD_HOME, VK_HOME},
    {WXK_NUMPAD_LEFT, VK_LEFT}, {WXK_NUMPAD_UP, VK_UP}, {WXK_NUMPAD_RIGHT, VK_RIGHT}, {WXK_NUMPAD_DOWN, VK_DOWN},
    {WXK_NUMPAD_PAGEUP, VK_PRIOR}, {WXK_NUMPAD_PAGEDOWN, VK_NEXT}, {WXK_NUMPAD_END, VK_END},
    {WXK_NUMPAD_BEGIN, VK_CLEAR}, {WXK_NUMPAD_INSERT, VK_INSERT}, {WXK_NUMPAD_DELETE, VK_DELETE},
    {WXK_NUMPAD_F1, VK_F1}, {WXK_NUMPAD_F2, VK_F2}, {WXK_NUMPAD_F3, VK_F3}, {WXK_NUMPAD_F4, VK_F4},
    // Punctuation, unshifted first, then the shifted characters of the same key.
    {';', VK_OEM_1}, {'=', VK_OEM_PLUS}, {',', VK_OEM_COMMA}, {'-', VK_OEM_MINUS}, {'.', VK_OEM_PERIOD},
    {'/', VK_OEM_2}, {'`', VK_OEM_3}, {'[', VK_OEM_4}, {'\\', VK_OEM_5}, {']', VK_OEM_6}, {'\'', VK_OEM_7},
    {':', VK_OEM_1}, {'+', VK_OEM_PLUS}, {'<', VK_OEM_COMMA}, {'_', VK_OEM_MINUS}, {'>', VK_OEM_PERIOD},
    {'?', VK_OEM_2}, {'~', VK_OEM_3}, {'{', VK_OEM_4}, {'|', VK_OEM_5}, {'}', VK_OEM_6}, {'"', VK_OEM_7},
    {')', '0'}, {'!', '1'}, {'@', '2'}, {'#', '3'}, {'$', '4'}, {'%', '5'}, {'^', '6'}, {'&', '7'}, {'*', '8'},
    {'(', '9'},
};

constexpr int kFunctionKeys = 24;  // F1 ... F24, consecutive in both code sets

}  // namespace

UINT VirtualKeyOf(int code) {
  if (code >= 'A' && code <= 'Z') return UINT(code);
  if (code >= 'a' && code <= 'z') return UINT(code - 'a' + 'A');
  if (code >= '0' && code <= '9') return UINT(code);
  if (code >= WXK_F1 && code < WXK_F1 + kFunctionKeys) return VK_F1 + UINT(code - WXK_F1);
  for (const KeyPair& k : kKeys)
    if (k.wx == code) return k.vk;
  return 0;
}

int WxKeyOf(UINT vk) {
  if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return int(vk);
  if (vk >= VK_F1 && vk < VK_F1 + kFunctionKeys) return WXK_F1 + int(vk - VK_F1);
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return k.wx;
  return WXK_NONE;
}

bool IsExtendedKey(int code) {
  switch (code) {
    case WXK_INSERT: case WXK_DELETE: case WXK_HOME: case WXK_END: case WXK_PAGEUP: case WXK_PAGEDOWN:
    case WXK_LEFT: case WXK_UP: case WXK_RIGHT: case WXK_DOWN: case WXK_NUMPAD_ENTER: case WXK_NUMPAD_DIVIDE:
    case WXK_NUMLOCK: case WXK_SNAPSHOT: case WXK_WINDOWS_LEFT: case WXK_WINDOWS_RIGHT: case WXK_WINDOWS_MENU:
      return true;
    default:
      return false;
  }
}

}  // namespace plat::wx
