// The clipboard: byte blocks per format behind a replaceable service (headless: a store inside the process; the
// window layer shares them with the desktop). Private formats are registered by name and keep their names, so
// another program (or another instance) finds them. Text goes as CF_UNICODETEXT (UTF-16, NUL-terminated) and
// CF_TEXT (the ANSI code page, NUL-terminated); either one is made from the other when only one was put there.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/gfx/metafile.h"
#include "platform/ui/wnd.h"

// Standard formats
enum : UINT {
  CF_TEXT = 1, CF_BITMAP = 2, CF_METAFILEPICT = 3, CF_DIB = 8, CF_UNICODETEXT = 13, CF_ENHMETAFILE = 14,
};
// Registered formats take ids from here on.
constexpr UINT kFirstRegisteredClipboardFormat = 0xC000;

namespace plat {

class ClipboardService {
 public:
  virtual ~ClipboardService() = default;
  // Around the changes made between OpenClipboard and CloseClipboard (a service may publish at the end).
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  virtual void Clear() = 0;
  virtual void Put(UINT format, std::vector<BYTE> bytes) = 0;
  virtual bool Get(UINT format, std::vector<BYTE>& bytes) const = 0;
  virtual bool Has(UINT format) const = 0;
  virtual std::vector<UINT> Formats() const = 0;
};

// Blocks kept in the process: the headless service, and a clipboard of its own for a test.
class InProcessClipboard : public ClipboardService {
 public:
  void Clear() override { m_blocks.clear(); }
  void Put(UINT format, std::vector<BYTE> bytes) override { m_blocks[format] = std::move(bytes); }
  bool Get(UINT format, std::vector<BYTE>& bytes) const override;
  bool Has(UINT format) const override { return m_blocks.count(format) != 0; }
  std::vector<UINT> Formats() const override;

 private:
  std::map<UINT, std::vector<BYTE>> m_blocks;
};

// Installs the service (not owned); null restores the headless one.
void SetClipboardService(ClipboardService* service);
ClipboardService& GetClipboardService();

// An empty clipboard of its own for the life of a test.
class ScopedClipboard : public InProcessClipboard {
 public:
  ScopedClipboard() { SetClipboardService(this); }
  ~ScopedClipboard() override { SetClipboardService(nullptr); }
  ScopedClipboard(const ScopedClipboard&) = delete;
  ScopedClipboard& operator=(const ScopedClipboard&) = delete;
};

// The registered name of a format (empty for standard formats and unknown ids).
CString ClipboardFormatName(UINT format);

// Text in both text formats: opens, empties, puts and closes. False when the clipboard is open elsewhere.
bool SetClipboardText(const CString& text);
// The clipboard's text (from CF_UNICODETEXT, else CF_TEXT); false when there is none.
bool GetClipboardText(CString& text);

// The text formats' blocks.
std::vector<BYTE> UnicodeTextBlock(std::u16string_view text);
std::vector<BYTE> AnsiTextBlock(std::u16string_view text);
CString TextFromUnicodeBlock(std::span<const BYTE> block);
CString TextFromAnsiBlock(std::span<const BYTE> block);

}  // namespace plat

// The same id for the same name (names compare without case) for the life of the process; 0 for an empty name.
UINT RegisterClipboardFormat(const char16_t* name);
int GetClipboardFormatName(UINT format, char16_t* buffer, int maxChars);

// The clipboard is open for one window (or for none, with a null owner) at a time.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
HWND GetOpenClipboardWindow();
// Open only: takes every block away.
BOOL EmptyClipboard();
// Open only: puts `bytes` under `format`, replacing a block of that format; blocks of other formats stay.
BOOL SetClipboardData(UINT format, std::span<const BYTE> bytes);
// Open only: the block of `format` (text formats also made from the other text format); FALSE when none.
BOOL GetClipboardData(UINT format, std::vector<BYTE>& bytes);
// Open only: an enhanced metafile under CF_ENHMETAFILE (its bytes); the clipboard takes the handle over and
// deletes it, as the system did.
BOOL SetClipboardData(UINT format, HENHMETAFILE metafile);
// Open only: the CF_ENHMETAFILE block as a metafile that belongs to the clipboard (valid until the next call or
// until the clipboard closes; copy it to keep it); null when there is none or it does not hold together.
HENHMETAFILE GetClipboardEnhMetaFile();
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
