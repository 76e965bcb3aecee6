// Windows metafiles: checking their records and playing them onto a DC. Converting one to an enhanced metafile
// plays it onto a metafile DC, as the system did.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/codepage.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/emf_records.h"
#include "platform/gfx/metafile.h"
#include "platform/gfx/metafile_dc.h"
#include "platform/gfx/wmf_records.h"

namespace plat::wmf {
namespace {

using emf::U16;
using emf::U32;

[[noreturn]] void Refuse(const std::string& why) {
  throw MetafileError(CString::FromUtf8("Windows metafile: " + why));
}

// The parameters of one record, read with their bounds checked.
class Params {
 public:
  Params(const BYTE* record, std::size_t words, std::size_t at) : m_p(record + 6), m_count(words - 3), m_at(at) {}
  std::size_t Count() const { return m_count; }
  WORD Word(std::size_t i) const {
    if (i >= m_count) Refuse("the record at byte " + std::to_string(m_at) + " is too short for its function");
    return U16(m_p + 2 * i);
  }
  SHORT Short(std::size_t i) const { return SHORT(Word(i)); }
  DWORD Dword(std::size_t i) const { return DWORD(Word(i)) | DWORD(Word(i + 1)) << 16; }
  // `bytes` bytes starting at parameter i.
  const BYTE* Bytes(std::size_t i, std::size_t bytes) const {
    if (bytes > 0) Word(i + (bytes - 1) / 2);
    return m_p + 2 * i;
  }

 private:
  const BYTE* m_p;
  std::size_t m_count;
  std::size_t m_at;
};

class Player {
 public:
  Player(CDC& dc, std::size_t objectSlots) : m_dc(dc), m_objects(objectSlots) {}

  void Play(WORD function, const Params& p);

 private:
  void Store(std::unique_ptr<CGdiObject> object) {
    auto free = std::find_if(m_objects.begin(), m_objects.end(), [](const auto& o) { return !o; });
    if (free == m_objects.end()) Refuse("it makes more objects than its header allows");
    *free = std::move(object);
  }
  // An object the table needs a slot for but nothing draws with (palettes, regions).
  void StorePlaceholder() { Store(std::make_unique<CGdiObject>()); }
  void Text(int x, int y, std::string_view ansi, UINT options, const RECT* rect, const Params& p, std::size_t dxAt);
  void StretchDib(const Params& p, DWORD rop, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                  std::size_t dibAt);

  CDC& m_dc;
  std::vector<std::unique_ptr<CGdiObject>> m_objects;
};

void Player::Text(int x, int y, std::string_view ansi, UINT options, const RECT* rect, const Params& p,
                  std::size_t dxAt) {
  const std::u16string text = FromAnsi(ansi);
  std::vector<int> dx;
  // Advances are given per byte of the ANSI text; characters of two bytes take the sum of both.
  if (dxAt != 0 && p.Count() >= dxAt + ansi.size() && text.size() <= ansi.size()) {
    std::size_t byte = 0;
    for (char16_t ch : text) {
      const std::size_t width = ToAnsi(std::u16string_view(&ch, 1)).size();
      int advance = 0;
      for (std::size_t k = 0; k < width && byte < ansi.size(); ++k, ++byte) advance += p.Short(dxAt + byte);
      dx.push_back(advance);
    }
  }
  m_dc.ExtTextOut(x, y, options, rect, text.data(), UINT(text.size()), dx.empty() ? nullptr : dx.data());
}

void Player::StretchDib(const Params& p, DWORD rop, int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh,
                        std::size_t dibAt) {
  const std::size_t bytes = (p.Count() - dibAt) * 2;
  const std::span<const BYTE> packed(p.Bytes(dibAt, bytes), bytes);
  Dib dib;
  try {
    dib = Dib::FromPackedDib(packed);
  } catch (const CException&) {
    Refuse("a bitmap record holds a broken bitmap");
  }
  std::vector<BYTE> header(kBitmapInfoHeaderSize + dib.Palette().size() * 4);
  WriteInfoHeader(dib.InfoHeader(), header.data());
  for (std::size_t i = 0; i < dib.Palette().size(); ++i) {
    const RGBQUAD& q = dib.Palette()[i];
    BYTE* out = header.data() + kBitmapInfoHeaderSize + 4 * i;
    out[0] = q.rgbBlue;
    out[1] = q.rgbGreen;
    out[2] = q.rgbRed;
    out[3] = 0;
  }
  // An aligned copy of the header for the call.
  std::vector<DWORD> info((header.size() + 3) / 4 + 1, 0);
  std::memcpy(info.data(), header.data(), header.size());
  m_dc.StretchDIBits(dx, dy, dw, dh, sx, sy, sw, sh, dib.Bits().data(), reinterpret_cast<BITMAPINFO*>(info.data()),
                     DIB_RGB_COLORS, rop);
}

void Player::Play(WORD function, const Params& p) {
  switch (function) {
    case META_SETBKCOLOR: m_dc.SetBkColor(p.Dword(0)); break;
    case META_SETBKMODE: m_dc.SetBkMode(p.Short(0)); break;
    case META_SETMAPMODE: m_dc.SetMapMode(p.Short(0)); break;
    case META_SETROP2: m_dc.SetROP2(p.Short(0)); break;
    case META_SETPOLYFILLMODE: m_dc.SetPolyFillMode(p.Short(0)); break;
    case META_SETSTRETCHBLTMODE: m_dc.SetStretchBltMode(p.Short(0)); break;
    case META_SETTEXTCOLOR: m_dc.SetTextColor(p.Dword(0)); break;
    case META_SETTEXTALIGN: m_dc.SetTextAlign(p.Word(0)); break;
    case META_SETWINDOWORG: m_dc.SetWindowOrg(p.Short(1), p.Short(0)); break;
    case META_SETWINDOWEXT: m_dc.SetWindowExt(p.Short(1), p.Short(0)); break;
    case META_SETVIEWPORTORG: m_dc.SetViewportOrg(p.Short(1), p.Short(0)); break;
    case META_SETVIEWPORTEXT: m_dc.SetViewportExt(p.Short(1), p.Short(0)); break;
    case META_OFFSETWINDOWORG: m_dc.OffsetWindowOrg(p.Short(1), p.Short(0)); break;
    case META_OFFSETVIEWPORTORG: m_dc.OffsetViewportOrg(p.Short(1), p.Short(0)); break;
    case META_SCALEWINDOWEXT: m_dc.ScaleWindowExt(p.Short(3), p.Short(2), p.Short(1), p.Short(0)); break;
    case META_SCALEVIEWPORTEXT: m_dc.ScaleViewportExt(p.Short(3), p.Short(2), p.Short(1), p.Short(0)); break;
    case META_LINETO: m_dc.LineTo(p.Short(1), p.Short(0)); break;
    case META_MOVETO: m_dc.MoveTo(p.Short(1), p.Short(0)); break;
    case META_EXCLUDECLIPRECT: m_dc.ExcludeClipRect(p.Short(3), p.Short(2), p.Short(1), p.Short(0)); break;
    case META_INTERSECTCLIPRECT: m_dc.IntersectClipRect(p.Short(3), p.Short(2), p.Short(1), p.Short(0)); break;
    case META_RECTANGLE: m_dc.Rectangle(p.Short(3), p.Short(2), p.Short(1), p.Short(0)); break;
    case META_ELLIPSE: m_dc.Ellipse(p.Short(3), p.Short(2), p.Short(1), p.Short(0)); break;
    case META_ROUNDRECT:
      m_dc.RoundRect(p.Short(5), p.Short(4), p.Short(3), p.Short(2), p.Short(1), p.Short(0));
      break;
    case META_ARC:
    case META_PIE:
    case META_CHORD: {
      const int v[8] = {p.Short(7), p.Short(6), p.Short(5), p.Short(4), p.Short(3), p.Short(2), p.Short(1), p.Short(0)};
      if (function == META_ARC) m_dc.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      if (function == META_PIE) m_dc.Pie(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      if (function == META_CHORD) m_dc.Chord(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
      break;
    }
    case META_SETPIXEL: m_dc.SetPixelV(p.Short(3), p.Short(2), p.Dword(0)); break;
    case META_POLYGON:
    case META_POLYLINE: {
      const std::size_t n = std::size_t(std::max<SHORT>(p.Short(0), 0));
      std::vector<POINT> pts(n);
      for (std::size_t i = 0; i < n; ++i) pts[i] = POINT{p.Short(1 + 2 * i), p.Short(2 + 2 * i)};
      if (function == META_POLYGON)
        m_dc.Polygon(pts.data(), int(n));
      else
        m_dc.Polyline(pts.data(), int(n));
      break;
    }
    case META_POLYPOLYGON: {
      const std::size_t figures = p.Word(0);
      std::vector<int> counts(figures);
      std::size_t total = 0;
      for (std::size_t i = 0; i < figures; ++i) total += (counts[i] = p.Word(1 + i));
      std::vector<POINT> pts(total);
      const std::size_t at = 1 + figures;
      for (std::size_t i = 0; i < total; ++i) pts[i] = POINT{p.Short(at + 2 * i), p.Short(at + 2 * i + 1)};
      m_dc.PolyPolygon(pts.data(), counts.data(), int(figures));
      break;
    }
    case META_TEXTOUT: {
      const std::size_t n = std::size_t(std::max<SHORT>(p.Short(0), 0));
      const std::size_t words = (n + 1) / 2;
      const char* s = reinterpret_cast<const char*>(p.Bytes(1, n));
      Text(p.Short(2 + words), p.Short(1 + words), std::string_view(s, n), 0, nullptr, p, 0);
      break;
    }
    case META_EXTTEXTOUT: {
      const int y = p.Short(0), x = p.Short(1);
      const std::size_t n = std::size_t(std::max<SHORT>(p.Short(2), 0));
      const UINT options = p.Word(3);
      RECT rect{};
      std::size_t at = 4;
      const bool hasRect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
      if (hasRect) {
        rect = RECT{p.Short(4), p.Short(5), p.Short(6), p.Short(7)};
        at = 8;
      }
      const char* s = reinterpret_cast<const char*>(p.Bytes(at, n));
      Text(x, y, std::string_view(s, n), options, hasRect ? &rect : nullptr, p, at + (n + 1) / 2);
      break;
    }
    case META_PATBLT:
      m_dc.PatBlt(p.Short(5), p.Short(4), p.Short(3), p.Short(2), p.Dword(0));
      break;
    case META_SAVEDC: m_dc.SaveDC(); break;
    case META_RESTOREDC: m_dc.RestoreDC(p.Short(0)); break;
    case META_SELECTOBJECT: {
      // Selecting an object that is not there fails alone, as the system's call did.
      const std::size_t slot = p.Word(0);
      if (slot < m_objects.size() && m_objects[slot] && m_objects[slot]->GetSafeHandle())
        m_dc.SelectObject(m_objects[slot].get());
      break;
    }
    case META_DELETEOBJECT: {
      const std::size_t slot = p.Word(0);
      if (slot < m_objects.size()) m_objects[slot].reset();
      break;
    }
    case META_CREATEPENINDIRECT: {
      auto pen = std::make_unique<CPen>();
      pen->CreatePen(p.Word(0), p.Short(1), p.Dword(3));
      Store(std::move(pen));
      break;
    }
    case META_CREATEBRUSHINDIRECT: {
      LOGBRUSH lb{p.Word(0), p.Dword(1), p.Word(3)};
      auto brush = std::make_unique<CBrush>();
      brush->CreateBrushIndirect(&lb);
      Store(std::move(brush));
      break;
    }
    case META_CREATEFONTINDIRECT: {
      LOGFONTW lf{};
      lf.lfHeight = p.Short(0);
      lf.lfWidth = p.Short(1);
      lf.lfEscapement = p.Short(2);
      lf.lfOrientation = p.Short(3);
      lf.lfWeight = p.Short(4);
      const BYTE* b = p.Bytes(5, 8);
      lf.lfItalic = b[0];
      lf.lfUnderline = b[1];
      lf.lfStrikeOut = b[2];
      lf.lfCharSet = b[3];
      lf.lfOutPrecision = b[4];
      lf.lfClipPrecision = b[5];
      lf.lfQuality = b[6];
      lf.lfPitchAndFamily = b[7];
      // The face name: up to 32 ANSI bytes, ended by a zero or by the record.
      const std::size_t faceBytes = std::min<std::size_t>(32, (p.Count() - std::min<std::size_t>(p.Count(), 9)) * 2);
      const char* face = reinterpret_cast<const char*>(p.Bytes(9, faceBytes));
      const std::u16string name = FromAnsi(std::string_view(face, strnlen(face, faceBytes)));
      std::copy_n(name.begin(), std::min<std::size_t>(name.size(), LF_FACESIZE - 1), lf.lfFaceName);
      auto font = std::make_unique<CFont>();
      font->CreateFontIndirect(&lf);
      Store(std::move(font));
      break;
    }
    case META_CREATEPALETTE:
    case META_CREATEREGION:
    case META_CREATEPATTERNBRUSH:
      StorePlaceholder();
      break;
    case META_DIBCREATEPATTERNBRUSH: {
      // A pattern brush from its DIB: drawn as a solid brush of the pattern's first pixel.
      auto brush = std::make_unique<CBrush>();
      COLORREF color = 0;
      try {
        const std::size_t bytes = (p.Count() - 2) * 2;
        const Surface s = Dib::FromPackedDib(std::span<const BYTE>(p.Bytes(2, bytes), bytes)).ToSurface();
        if (!s.IsEmpty()) color = PixelToColor(s.Row(0)[0]);
      } catch (const CException&) {
      }
      brush->CreateSolidBrush(color);
      Store(std::move(brush));
      break;
    }
    case META_STRETCHDIB:
      StretchDib(p, p.Dword(0), p.Short(10), p.Short(9), p.Short(8), p.Short(7), p.Short(6), p.Short(5), p.Short(4),
                 p.Short(3), 11);
      break;
    case META_DIBSTRETCHBLT:
      StretchDib(p, p.Dword(0), p.Short(9), p.Short(8), p.Short(7), p.Short(6), p.Short(5), p.Short(4), p.Short(3),
                 p.Short(2), 10);
      break;
    case META_DIBBITBLT:
      if (p.Count() <= 9) {  // no bitmap: a pattern operation
        m_dc.PatBlt(p.Short(8), p.Short(7), p.Short(6), p.Short(5), p.Dword(0));
      } else {
        StretchDib(p, p.Dword(0), p.Short(7), p.Short(6), p.Short(5), p.Short(4), p.Short(3), p.Short(2), p.Short(5),
                   p.Short(4), 8);
      }
      break;
    default:
      break;  // records that draw nothing here (escapes, palettes, regions) are passed over
  }
}

}  // namespace

std::size_t CheckWindowsMetafile(std::span<const BYTE> bytes) {
  if (bytes.size() < kHeaderBytes) Refuse("the data is shorter than the metafile header");
  const WORD type = U16(bytes.data()), headerWords = U16(bytes.data() + 2);
  if ((type != 1 && type != 2) || headerWords != 9) Refuse("the data does not start with a metafile header");
  const std::uint64_t claimed = std::uint64_t(U32(bytes.data() + 6)) * 2;
  if (claimed > bytes.size())
    Refuse("the header claims " + std::to_string(claimed) + " bytes but there are " + std::to_string(bytes.size()));
  const std::size_t end = claimed >= kHeaderBytes ? std::size_t(claimed) : bytes.size();
  std::size_t at = kHeaderBytes;
  for (;;) {
    if (end - at < 6) Refuse("the data ends without an end record");
    const std::uint64_t words = U32(bytes.data() + at);
    if (words < 3) Refuse("the record at byte " + std::to_string(at) + " has size " + std::to_string(words) + " words");
    if (words * 2 > end - at) Refuse("the record at byte " + std::to_string(at) + " runs past the end");
    const WORD function = U16(bytes.data() + at + 4);
    at += std::size_t(words * 2);
    if (function == META_EOF) return at;
  }
}

void PlayWindowsMetafile(CDC& dc, std::span<const BYTE> bytes) {
  const std::size_t length = CheckWindowsMetafile(bytes);
  Player player(dc, U16(bytes.data() + 10));
  const int saved = dc.SaveDC();
  try {
    for (std::size_t at = kHeaderBytes; at < length;) {
      const std::size_t words = U32(bytes.data() + at);
      const WORD function = U16(bytes.data() + at + 4);
      if (function == META_EOF) break;
      player.Play(function, Params(bytes.data() + at, words, at));
      at += words * 2;
    }
  } catch (...) {
    dc.RestoreDC(saved);
    throw;
  }
  dc.RestoreDC(saved);
}

}  // namespace plat::wmf

namespace plat {

std::vector<BYTE> ConvertWindowsMetafile(std::span<const BYTE> wmf, const METAFILEPICT* picture) {
  const bool scaled = picture && (picture->mm == MM_ISOTROPIC || picture->mm == MM_ANISOTROPIC);
  const bool framed = scaled && picture->xExt > 0 && picture->yExt > 0;
  const RECT frame{0, 0, framed ? picture->xExt : 0, framed ? picture->yExt : 0};
  CMetaFileDC recorder;
  recorder.CreateEnhanced(nullptr, nullptr, framed ? &frame : nullptr, nullptr);
  if (picture && picture->mm >= MM_TEXT && picture->mm <= MM_ANISOTROPIC) recorder.SetMapMode(picture->mm);
  // The picture's size in 0.01 mm becomes the viewport the metafile's window maps onto.
  if (framed) {
    const int dpiX = recorder.GetDeviceCaps(LOGPIXELSX), dpiY = recorder.GetDeviceCaps(LOGPIXELSY);
    recorder.SetViewportExt(std::max(1, int(std::lround(picture->xExt * dpiX / 2540.0))),
                            std::max(1, int(std::lround(picture->yExt * dpiY / 2540.0))));
  }
  wmf::PlayWindowsMetafile(recorder, wmf);
  HENHMETAFILE converted = recorder.CloseEnhanced();
  if (!converted) throw MetafileError(u"Windows metafile: the conversion failed.");
  const std::span<const BYTE> bytes = EnhMetaFileBytes(converted);
  std::vector<BYTE> out(bytes.begin(), bytes.end());
  DeleteEnhMetaFile(converted);
  return out;
}

}  // namespace plat

BOOL PlayMetaFile(HDC hdc, HMETAFILE metafile) {
  if (!hdc || !metafile) return FALSE;
  std::vector<BYTE> bytes(GetMetaFileBitsEx(metafile, 0, nullptr));
  GetMetaFileBitsEx(metafile, UINT(bytes.size()), bytes.data());
  try {
    plat::wmf::PlayWindowsMetafile(*hdc, bytes);
    return TRUE;
  } catch (const CException&) {
    return FALSE;
  }
}
