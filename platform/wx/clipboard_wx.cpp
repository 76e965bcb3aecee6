#include "platform/wx/clipboard_wx.h"

#include <memory>

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include "platform/gfx/dib.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

bool IsText(UINT format) { return format == CF_UNICODETEXT || format == CF_TEXT; }

// Keeps wxTheClipboard open for one operation (unless someone already has it open).
class OpenedClipboard {
 public:
  OpenedClipboard() : m_opened(!wxTheClipboard->IsOpened() && wxTheClipboard->Open()) {}
  ~OpenedClipboard() {
    if (m_opened) wxTheClipboard->Close();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
  bool Ok() const { return wxTheClipboard->IsOpened(); }

 private:
  bool m_opened;
};

// Bitmaps cross the desktop's clipboard as PNG.
void EnsurePngHandler() {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
}

bool DesktopHasText() {
  return wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT);
}

std::vector<BYTE> PackedDibFrom(const wxBitmap& bitmap) {
  EnsurePngHandler();
  return Dib::FromSurface(SurfaceFromImage(bitmap.ConvertToImage()), 24).ToPackedDib();
}

wxBitmap BitmapFromPackedDib(const std::vector<BYTE>& bytes) {
  EnsurePngHandler();
  return wxBitmap(WxImage(Dib::FromPackedDib(bytes).ToSurface()));
}

}  // namespace

wxDataFormat ClipboardTarget(UINT format) {
  if (format >= kFirstRegisteredClipboardFormat) {
    const CString name = ClipboardFormatName(format);
    return name.IsEmpty() ? wxDataFormat(wxDF_INVALID) : wxDataFormat(WxText(name));
  }
  return wxDataFormat(wxString::Format("application/x-plat-clipboard-%u", unsigned(format)));
}

void WxClipboard::BeginUpdate() {
  m_updating = true;
  m_changed = false;
  m_loaded = false;
  m_unicodePut = false;
  m_pending.clear();
}

void WxClipboard::EndUpdate() {
  if (m_updating && m_changed) Publish();
  m_updating = false;
  m_changed = false;
  m_loaded = false;
  m_pending.clear();
}

void WxClipboard::Clear() {
  const bool standalone = !m_updating;
  if (standalone) BeginUpdate();
  m_pending.clear();
  m_loaded = true;
  m_changed = true;
  if (standalone) EndUpdate();
}

void WxClipboard::Put(UINT format, std::vector<BYTE> bytes) {
  if (format == CF_DIB) Dib::FromPackedDib(bytes);  // refuses a broken bitmap before anything changes
  if (format != CF_DIB && !IsText(format) && ClipboardTarget(format).GetType() == wxDF_INVALID) return;
  const bool standalone = !m_updating;
  if (standalone) BeginUpdate();
  if (!m_loaded) LoadDesktopBlocks();
  // Both text formats are one text on the desktop, published from the Unicode block when there is one: ANSI
  // text alone replaces the desktop's text.
  if (format == CF_UNICODETEXT) m_unicodePut = true;
  if (format == CF_TEXT && !m_unicodePut) m_pending.erase(CF_UNICODETEXT);
  m_pending[format] = std::move(bytes);
  m_changed = true;
  if (standalone) EndUpdate();
}

bool WxClipboard::Get(UINT format, std::vector<BYTE>& bytes) const {
  if (m_updating && m_loaded) {
    auto it = m_pending.find(format);
    if (it == m_pending.end()) return false;
    bytes = it->second;
    return true;
  }
  OpenedClipboard clipboard;
  if (!clipboard.Ok()) return false;
  if (IsText(format)) {
    wxTextDataObject text;
    if (!DesktopHasText() || !wxTheClipboard->GetData(text)) return false;
    const CString core = CoreText(text.GetText());
    bytes = format == CF_UNICODETEXT ? UnicodeTextBlock(core.view()) : AnsiTextBlock(core.view());
    return true;
  }
  if (format == CF_DIB) {
    wxBitmapDataObject bitmap;
    if (!wxTheClipboard->IsSupported(wxDF_BITMAP) || !wxTheClipboard->GetData(bitmap) || !bitmap.GetBitmap().IsOk())
      return false;
    bytes = PackedDibFrom(bitmap.GetBitmap());
    return true;
  }
  const wxDataFormat target = ClipboardTarget(format);
  if (target.GetType() == wxDF_INVALID || !wxTheClipboard->IsSupported(target)) return false;
  wxCustomDataObject custom(target);
  if (!wxTheClipboard->GetData(custom)) return false;
  const auto* data = static_cast<const BYTE*>(custom.GetData());
  bytes.assign(data, data + custom.GetSize());
  return true;
}

bool WxClipboard::Has(UINT format) const {
  if (m_updating && m_loaded) return m_pending.count(format) != 0;
  if (IsText(format)) return DesktopHasText();
  if (format == CF_DIB) return wxTheClipboard->IsSupported(wxDF_BITMAP);
  const wxDataFormat target = ClipboardTarget(format);
  return target.GetType() != wxDF_INVALID && wxTheClipboard->IsSupported(target);
}

std::vector<UINT> WxClipboard::Formats() const {
  std::vector<UINT> formats;
  if (m_updating && m_loaded) {
    for (const auto& [format, block] : m_pending) formats.push_back(format);
    return formats;
  }
  if (DesktopHasText()) formats.insert(formats.end(), {CF_TEXT, CF_UNICODETEXT});
  if (wxTheClipboard->IsSupported(wxDF_BITMAP)) formats.push_back(CF_DIB);
  // Only registered formats can be asked for by name; the desktop cannot list them for us.
  for (UINT format = kFirstRegisteredClipboardFormat; !ClipboardFormatName(format).IsEmpty(); ++format)
    if (wxTheClipboard->IsSupported(ClipboardTarget(format))) formats.push_back(format);
  return formats;
}

void WxClipboard::LoadDesktopBlocks() {
  // Read with m_loaded still false, so that Formats and Get ask the desktop.
  std::map<UINT, std::vector<BYTE>> blocks;
  for (UINT format : Formats()) {
    if (format == CF_TEXT) continue;  // the same text as CF_UNICODETEXT
    std::vector<BYTE> bytes;
    if (Get(format, bytes)) blocks.emplace(format, std::move(bytes));
  }
  m_pending = std::move(blocks);
  m_loaded = true;
}

void WxClipboard::Publish() {
  OpenedClipboard clipboard;
  if (!clipboard.Ok()) {
    wxLogDebug("The clipboard is busy; the copy was not published.");
    return;
  }
  if (m_pending.empty()) {
    wxTheClipboard->Clear();
    return;
  }
  auto all = std::make_unique<wxDataObjectComposite>();
  const auto unicode = m_pending.find(CF_UNICODETEXT);
  const auto ansi = m_pending.find(CF_TEXT);
  if (unicode != m_pending.end())
    all->Add(new wxTextDataObject(WxText(TextFromUnicodeBlock(unicode->second))), true);
  else if (ansi != m_pending.end())
    all->Add(new wxTextDataObject(WxText(TextFromAnsiBlock(ansi->second))), true);
  for (const auto& [format, block] : m_pending) {
    if (IsText(format)) {
      continue;
    } else if (format == CF_DIB) {
      all->Add(new wxBitmapDataObject(BitmapFromPackedDib(block)));
    } else {
      auto* custom = new wxCustomDataObject(ClipboardTarget(format));
      custom->SetData(block.size(), block.data());
      all->Add(custom);
    }
  }
  wxTheClipboard->SetData(all.release());
}

}  // namespace plat::wx
