// Resource tables written as C++ data (UTF-8 sources, u"" literals): strings, dialog templates, menus,
// accelerators and binary resources (PNG bitmaps, icons, cursors). A deliverable registers its tables at start
// with explicit calls; language bundles overlay strings and menus per language.
#pragma once

#include <deque>
#include <initializer_list>
#include <shared_mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

using LANGID = WORD;

// Accelerator flags, with the values the shortcut files store.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

namespace plat {

// The tables keep pointers to their texts and bytes: give them literals and static arrays.

struct StringEntry {
  UINT id;
  const char16_t* text;
};

// A rectangle in dialog units.
struct DluRect {
  int x, y, cx, cy;
};

struct DialogControl {
  const char16_t* kind;  // window class: u"BUTTON", u"EDIT", u"STATIC", u"COMBOBOX", u"LISTBOX", u"SCROLLBAR", ...
  INT id;                // -1 for text nobody addresses
  const char16_t* text;
  DluRect rect;
  DWORD style = 0;
  DWORD exStyle = 0;
  bool hidden = false;  // created without WS_VISIBLE (the template's "NOT WS_VISIBLE")
};

struct DialogTemplate {
  UINT id;
  const char16_t* caption;
  DluRect rect;
  const char16_t* fontFace;
  int fontSize;  // points
  DWORD style;
  DWORD exStyle;
  std::vector<DialogControl> controls = {};
};

// Menu item flags, with the values menus use at run time.
enum MenuItemFlags : UINT {
  kMenuGrayed = 0x0001,
  kMenuInactive = 0x0002,
  kMenuChecked = 0x0008,
  kMenuPopup = 0x0010,  // only needed for a popup that starts empty
  kMenuBarBreak = 0x0020,
  kMenuBreak = 0x0040,
  kMenuHelp = 0x4000,
};

struct MenuItem {
  const char16_t* text = nullptr;  // '&' marks the mnemonic, "\t" starts the accelerator text
  UINT id = 0;
  UINT flags = 0;
  std::vector<MenuItem> items = {};  // the popup's items

  bool IsSeparator() const { return !text && id == 0 && items.empty() && !(flags & kMenuPopup); }
  bool IsPopup() const { return !items.empty() || (flags & kMenuPopup); }
};

struct MenuTemplate {
  UINT id;
  std::vector<MenuItem> items = {};  // the menu bar or the context menu's popups
};

struct AccelEntry {
  BYTE flags;  // FVIRTKEY, FSHIFT, FCONTROL, FALT
  WORD key;    // virtual-key code (with FVIRTKEY) or character
  WORD command;
};

struct AcceleratorTable {
  UINT id;
  std::vector<AccelEntry> entries = {};
};

// Binary resource types.
inline constexpr const char16_t* kResBitmap = u"BITMAP";
inline constexpr const char16_t* kResIcon = u"ICON";
inline constexpr const char16_t* kResCursor = u"CURSOR";

struct ResourceBlob {
  const char16_t* type;  // kResBitmap, kResIcon, kResCursor or a custom name
  UINT id;
  std::span<const BYTE> bytes;  // PNG for bitmaps, icons and cursors
};

struct ResourceTables {
  std::span<const StringEntry> strings = {};
  std::span<const DialogTemplate> dialogs = {};
  std::span<const MenuTemplate> menus = {};
  std::span<const AcceleratorTable> accelerators = {};
  std::span<const ResourceBlob> blobs = {};
};

struct LanguageBundle {
  LANGID language;
  std::span<const StringEntry> strings = {};
  std::span<const MenuTemplate> menus = {};
};

class Resources {
 public:
  // Starts with the class library's own prompts.
  Resources();
  Resources(const Resources&) = delete;
  Resources& operator=(const Resources&) = delete;

  // The tables CString::LoadString reads.
  static Resources& Global();

  // An id registered again replaces the earlier entry. Pointers handed out stay valid for the registry's life.
  void Register(const ResourceTables& tables);
  void RegisterLanguage(const LanguageBundle& bundle);
  // Lookups try this language's bundle first; 0 (the start) means the base tables only.
  void SetActiveLanguage(LANGID language);
  LANGID GetActiveLanguage() const;

  // Absent ids give null (or empty).
  const char16_t* FindString(UINT id) const;
  // As FindString and FindMenu with `language` in place of the active language.
  const char16_t* FindStringIn(LANGID language, UINT id) const;
  const MenuTemplate* FindMenuIn(LANGID language, UINT id) const;
  CString LoadString(UINT id) const;
  const DialogTemplate* FindDialog(UINT id) const;
  const MenuTemplate* FindMenu(UINT id) const;
  const AcceleratorTable* FindAccelerators(UINT id) const;
  std::span<const BYTE> FindBlob(const char16_t* type, UINT id) const;

 private:
  struct Overlay {
    std::unordered_map<UINT, const char16_t*> strings;
    std::unordered_map<UINT, const MenuTemplate*> menus;
  };

  mutable std::shared_mutex m_mutex;
  LANGID m_active = 0;
  std::deque<DialogTemplate> m_dialogStore;  // copies, at stable addresses
  std::deque<MenuTemplate> m_menuStore;
  std::deque<AcceleratorTable> m_accelStore;
  std::unordered_map<UINT, const char16_t*> m_strings;
  std::unordered_map<UINT, const DialogTemplate*> m_dialogs;
  std::unordered_map<UINT, const MenuTemplate*> m_menus;
  std::unordered_map<UINT, const AcceleratorTable*> m_accels;
  std::unordered_map<std::u16string, std::span<const BYTE>> m_blobs;  // by type, NUL, decimal id
  std::unordered_map<LANGID, Overlay> m_languages;
};

// Replaces %1 ... %9 with the arguments, as the class library's prompt formatting did; a number without an
// argument becomes nothing, any other '%' stays.
CString FormatMessageArgs(const CString& pattern, std::initializer_list<CString> args);

}  // namespace plat
