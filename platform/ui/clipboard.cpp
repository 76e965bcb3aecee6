#include "platform/ui/clipboard.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/base/codepage.h"

namespace plat {
namespace {

struct ClipboardState {
  std::mutex mutex;
  std::unordered_map<std::u16string, UINT> idsByName;  // lower-case name
  std::vector<CString> names;                           // by id - kFirstRegisteredClipboardFormat
  ClipboardService* service = nullptr;
  bool open = false;
  HWND owner = nullptr;
};

ClipboardState& State() {
  static auto* state = new ClipboardState;
  return *state;
}

std::u16string Folded(const char16_t* name) {
  CString folded(name);
  folded.MakeLower();
  return folded.str();
}

// The text up to the first NUL (or the block's end).
std::u16string_view UnicodeView(std::span<const BYTE> block, std::u16string& storage) {
  storage.resize(block.size() / 2);
  if (!storage.empty()) std::memcpy(storage.data(), block.data(), storage.size() * 2);
  const auto nul = storage.find(u'\0');
  return std::u16string_view(storage).substr(0, nul);
}

bool IsText(UINT format) { return format == CF_TEXT || format == CF_UNICODETEXT; }

}  // namespace

bool InProcessClipboard::Get(UINT format, std::vector<BYTE>& bytes) const {
  auto it = m_blocks.find(format);
  if (it == m_blocks.end()) return false;
  bytes = it->second;
  return true;
}

std::vector<UINT> InProcessClipboard::Formats() const {
  std::vector<UINT> formats;
  for (const auto& [format, block] : m_blocks) formats.push_back(format);
  return formats;
}

void SetClipboardService(ClipboardService* service) {
  std::lock_guard lock(State().mutex);
  State().service = service;
}

ClipboardService& GetClipboardService() {
  static InProcessClipboard headless;
  ClipboardService* installed = State().service;
  return installed ? *installed : headless;
}

CString ClipboardFormatName(UINT format) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  if (format < kFirstRegisteredClipboardFormat) return {};
  const std::size_t index = format - kFirstRegisteredClipboardFormat;
  return index < state.names.size() ? state.names[index] : CString();
}

std::vector<BYTE> UnicodeTextBlock(std::u16string_view text) {
  std::vector<BYTE> block((text.size() + 1) * 2, 0);
  if (!text.empty()) std::memcpy(block.data(), text.data(), text.size() * 2);
  return block;
}

std::vector<BYTE> AnsiTextBlock(std::u16string_view text) {
  const std::string ansi = ToAnsi(text);
  std::vector<BYTE> block(ansi.begin(), ansi.end());
  block.push_back(0);
  return block;
}

CString TextFromUnicodeBlock(std::span<const BYTE> block) {
  std::u16string storage;
  return CString(UnicodeView(block, storage));
}

CString TextFromAnsiBlock(std::span<const BYTE> block) {
  const auto end = std::find(block.begin(), block.end(), BYTE(0));
  return CString(FromAnsi(std::string_view(reinterpret_cast<const char*>(block.data()), std::size_t(end - block.begin()))));
}

bool SetClipboardText(const CString& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const std::vector<BYTE> unicode = UnicodeTextBlock(text.view());
  const std::vector<BYTE> ansi = AnsiTextBlock(text.view());
  SetClipboardData(CF_UNICODETEXT, unicode);
  SetClipboardData(CF_TEXT, ansi);
  CloseClipboard();
  return true;
}

bool GetClipboardText(CString& text) {
  ClipboardService& service = GetClipboardService();
  std::vector<BYTE> block;
  if (service.Get(CF_UNICODETEXT, block)) {
    text = TextFromUnicodeBlock(block);
    return true;
  }
  if (service.Get(CF_TEXT, block)) {
    text = TextFromAnsiBlock(block);
    return true;
  }
  return false;
}

}  // namespace plat

UINT RegisterClipboardFormat(const char16_t* name) {
  if (!name || !*name) return 0;
  auto& state = plat::State();
  std::lock_guard lock(state.mutex);
  const std::u16string key = plat::Folded(name);
  auto it = state.idsByName.find(key);
  if (it != state.idsByName.end()) return it->second;
  const UINT id = kFirstRegisteredClipboardFormat + UINT(state.names.size());
  state.names.emplace_back(name);
  state.idsByName.emplace(key, id);
  return id;
}

int GetClipboardFormatName(UINT format, char16_t* buffer, int maxChars) {
  const CString name = plat::ClipboardFormatName(format);
  if (!buffer || maxChars <= 0 || name.IsEmpty()) return 0;
  const int n = std::min(name.GetLength(), maxChars - 1);
  std::copy_n(name.GetString(), n, buffer);
  buffer[n] = 0;
  return n;
}

BOOL OpenClipboard(HWND owner) {
  auto& state = plat::State();
  {
    std::lock_guard lock(state.mutex);
    // The window that has it open may open it again; anybody else waits for it to close.
    if (state.open && state.owner != owner) return FALSE;
    const bool reopen = state.open;
    state.open = true;
    state.owner = owner;
    if (reopen) return TRUE;
  }
  plat::GetClipboardService().BeginUpdate();
  return TRUE;
}

BOOL CloseClipboard() {
  auto& state = plat::State();
  {
    std::lock_guard lock(state.mutex);
    if (!state.open) return FALSE;
    state.open = false;
    state.owner = nullptr;
  }
  plat::GetClipboardService().EndUpdate();
  return TRUE;
}

HWND GetOpenClipboardWindow() {
  auto& state = plat::State();
  std::lock_guard lock(state.mutex);
  return state.open ? state.owner : nullptr;
}

namespace {

bool IsOpen() {
  auto& state = plat::State();
  std::lock_guard lock(state.mutex);
  return state.open;
}

}  // namespace

BOOL EmptyClipboard() {
  if (!IsOpen()) return FALSE;
  plat::GetClipboardService().Clear();
  return TRUE;
}

BOOL SetClipboardData(UINT format, std::span<const BYTE> bytes) {
  if (format == 0 || !IsOpen()) return FALSE;
  plat::GetClipboardService().Put(format, std::vector<BYTE>(bytes.begin(), bytes.end()));
  return TRUE;
}

BOOL SetClipboardData(UINT format, HENHMETAFILE metafile) {
  if (format != CF_ENHMETAFILE || !metafile || !IsOpen()) return FALSE;
  const std::span<const BYTE> bytes = plat::EnhMetaFileBytes(metafile);
  plat::GetClipboardService().Put(format, std::vector<BYTE>(bytes.begin(), bytes.end()));
  DeleteEnhMetaFile(metafile);
  return TRUE;
}

HENHMETAFILE GetClipboardEnhMetaFile() {
  // The clipboard's own handle: replaced by the next call.
  thread_local std::unique_ptr<HENHMETAFILE__, BOOL (*)(HENHMETAFILE)> held(nullptr, DeleteEnhMetaFile);
  held.reset();
  std::vector<BYTE> bytes;
  if (!GetClipboardData(CF_ENHMETAFILE, bytes) || bytes.empty()) return nullptr;
  held.reset(SetEnhMetaFileBits(UINT(bytes.size()), bytes.data()));
  return held.get();
}

BOOL GetClipboardData(UINT format, std::vector<BYTE>& bytes) {
  if (format == 0 || !IsOpen()) return FALSE;
  plat::ClipboardService& service = plat::GetClipboardService();
  if (service.Get(format, bytes)) return TRUE;
  // The system makes either text format from the other.
  std::vector<BYTE> other;
  if (format == CF_TEXT && service.Get(CF_UNICODETEXT, other)) {
    bytes = plat::AnsiTextBlock(plat::TextFromUnicodeBlock(other).view());
    return TRUE;
  }
  if (format == CF_UNICODETEXT && service.Get(CF_TEXT, other)) {
    bytes = plat::UnicodeTextBlock(plat::TextFromAnsiBlock(other).view());
    return TRUE;
  }
  return FALSE;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  const plat::ClipboardService& service = plat::GetClipboardService();
  if (service.Has(format)) return TRUE;
  return plat::IsText(format) && (service.Has(CF_TEXT) || service.Has(CF_UNICODETEXT));
}

int CountClipboardFormats() { return int(plat::GetClipboardService().Formats().size()); }
