#include "platform/gfx/font_service.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include "platform/base/codepage.h"

namespace plat {
namespace {

// Family names compare as fontconfig compares them: ASCII case and blanks ignored.
std::string FamilyKey(std::string_view utf8) {
  std::string key;
  key.reserve(utf8.size());
  for (char c : utf8) {
    if (c == ' ') continue;
    key += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
  }
  return key;
}

std::u16string FaceNameOf(const LOGFONTW& lf) {
  std::u16string name;
  for (int i = 0; i < LF_FACESIZE && lf.lfFaceName[i]; ++i) name += lf.lfFaceName[i];
  while (!name.empty() && name.back() == u' ') name.pop_back();
  return name;
}

bool IsCjkCharset(BYTE charset) {
  // SHIFTJIS, HANGUL, JOHAB, GB2312, CHINESEBIG5
  return charset == 128 || charset == 129 || charset == 130 || charset == GB2312_CHARSET || charset == 136;
}

bool ContainsCjk(std::u16string_view name) {
  for (char16_t ch : name) {
    if ((ch >= 0x2E80 && ch <= 0x9FFF) || (ch >= 0xAC00 && ch <= 0xD7AF) || (ch >= 0xF900 && ch <= 0xFAFF) ||
        (ch >= 0xFF00 && ch <= 0xFFEF) || (ch >= 0xD800 && ch <= 0xDFFF))
      return true;
  }
  return false;
}

// Installed stand-ins, best first.
const std::vector<const char*> kCjkSans = {"WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "Noto Sans CJK SC",
                                           "Source Han Sans SC", "Source Han Sans CN", "Droid Sans Fallback",
                                           "AR PL UMing CN"};
const std::vector<const char*> kCjkSerif = {"Noto Serif CJK SC", "Source Han Serif SC", "AR PL UMing CN"};
const std::vector<const char*> kCjkKai = {"AR PL UKai CN"};

enum class Substitute { None, CjkSans, CjkSerif, CjkKai, Sans, Serif, Mono };

Substitute SubstituteFor(const std::string& key) {
  static const std::unordered_map<std::string, Substitute> table = {
      {"宋体", Substitute::CjkSerif},      {"新宋体", Substitute::CjkSerif},
      {"simsun", Substitute::CjkSerif},    {"nsimsun", Substitute::CjkSerif},
      {"仿宋", Substitute::CjkSerif},      {"仿宋_gb2312", Substitute::CjkSerif},
      {"fangsong", Substitute::CjkSerif},  {"楷体", Substitute::CjkKai},
      {"楷体_gb2312", Substitute::CjkKai}, {"kaiti", Substitute::CjkKai},
      {"黑体", Substitute::CjkSans},       {"simhei", Substitute::CjkSans},
      {"微软雅黑", Substitute::CjkSans},   {"microsoftyahei", Substitute::CjkSans},
      {"arial", Substitute::Sans},         {"timesnewroman", Substitute::Serif},
      {"couriernew", Substitute::Mono},
  };
  const auto found = table.find(key);
  return found == table.end() ? Substitute::None : found->second;
}

// Font-unit values the metrics are scaled from.
struct FontUnits {
  int unitsPerEm = 2048;
  int winAscent = 0;
  int winDescent = 0;
  int externalLeading = 0;
  int averageWidth = 0;
  int maxAdvance = 0;
  int underlinePosition = 0;  // centre of the line
  int underlineThickness = 0;
  int strikeoutPosition = 0;  // top of the stroke
  int strikeoutThickness = 0;
};

FontUnits ReadUnits(FT_Face face) {
  FontUnits u;
  u.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  const bool hasOs2 = os2 && os2->version != 0xFFFF;
  const int hheaAscent = hhea ? hhea->Ascender : face->ascender;
  const int hheaDescent = hhea ? -hhea->Descender : -face->descender;
  if (hasOs2 && os2->usWinAscent + os2->usWinDescent > 0) {
    u.winAscent = os2->usWinAscent;
    u.winDescent = os2->usWinDescent;
  } else {
    u.winAscent = hheaAscent;
    u.winDescent = hheaDescent;
  }
  if (u.winAscent + u.winDescent <= 0) {
    u.winAscent = u.unitsPerEm * 4 / 5;
    u.winDescent = u.unitsPerEm / 5;
  }
  // The line gap the win metrics do not already include.
  const int lineGap = hhea ? hhea->Line_Gap : 0;
  u.externalLeading = std::max(0, lineGap - ((u.winAscent + u.winDescent) - (hheaAscent + hheaDescent)));
  u.averageWidth = hasOs2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : u.unitsPerEm / 2;
  u.maxAdvance = hhea && hhea->advance_Width_Max > 0 ? hhea->advance_Width_Max : face->max_advance_width;
  u.underlinePosition = face->underline_position != 0 ? face->underline_position : -u.unitsPerEm / 10;
  u.underlineThickness = face->underline_thickness > 0 ? face->underline_thickness : u.unitsPerEm / 20;
  u.strikeoutPosition = hasOs2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : u.unitsPerEm * 3 / 10;
  u.strikeoutThickness = hasOs2 && os2->yStrikeoutSize > 0 ? os2->yStrikeoutSize : u.underlineThickness;
  return u;
}

struct Resolved {
  FontFace face;
  FT_Face ft = nullptr;
  FontUnits units;
};

// The slant of a synthetic italic (12 degrees, as FreeType and cairo slant).
constexpr double kSyntheticShear = 0.2126;

}  // namespace

struct FontService::Impl {
  FcConfig* config = nullptr;
  FT_Library library = nullptr;

  bool familiesLoaded = false;
  std::vector<std::u16string> families;
  std::unordered_set<std::string> familyKeys;

  std::map<std::pair<std::string, int>, FT_Face> faces;
  std::unordered_map<std::string, std::unique_ptr<Resolved>> resolved;

  ~Impl() {
    resolved.clear();
    for (auto& [key, face] : faces)
      if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    if (config) FcConfigDestroy(config);
  }

  void LoadFamilies() {
    if (familiesLoaded) return;
    familiesLoaded = true;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, nullptr);
    FcFontSet* set = FcFontList(config, pattern, objects);
    if (set) {
      for (int i = 0; i < set->nfont; ++i) {
        FcChar8* format = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch) continue;
        const std::string_view formatName(reinterpret_cast<const char*>(format));
        if (formatName != "TrueType" && formatName != "CFF") continue;
        FcChar8* family = nullptr;
        for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n) {
          const std::string name(reinterpret_cast<const char*>(family));
          if (familyKeys.insert(FamilyKey(name)).second) families.push_back(Utf8ToUtf16(name));
        }
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    std::sort(families.begin(), families.end());
    families.erase(std::unique(families.begin(), families.end()), families.end());
  }

  bool Installed(const std::string& utf8) {
    LoadFamilies();
    return familyKeys.count(FamilyKey(utf8)) != 0;
  }

  std::string FirstInstalled(const std::vector<const char*>& names) {
    for (const char* name : names)
      if (Installed(name)) return name;
    return {};
  }

  FT_Face OpenFace(const std::string& file, int index) {
    const auto key = std::make_pair(file, index);
    const auto found = faces.find(key);
    if (found != faces.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0) face = nullptr;
    if (face && !FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      face = nullptr;
    }
    if (face) FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    faces.emplace(key, face);
    return face;
  }

  // fontconfig's best match for a family name; false when it finds nothing scalable.
  bool Match(const std::string& family, bool cjk, int weight, bool italic, Resolved& out) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    if (cjk) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;

    bool ok = false;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      out.ft = OpenFace(reinterpret_cast<const char*>(file), index);
      if (out.ft) {
        ok = true;
        out.face.file = reinterpret_cast<const char*>(file);
        out.face.faceIndex = index;
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
          out.face.family = Utf8ToUtf16(reinterpret_cast<const char*>(name));
        // The face's own weight and slant, from the font itself: fontconfig's configuration may already have
        // rewritten them in the match to what was asked for.
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(out.ft, FT_SFNT_OS2));
        const int faceWeight = os2 && os2->version != 0xFFFF && os2->usWeightClass > 0
                                   ? int(os2->usWeightClass)
                                   : ((out.ft->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL);
        const bool faceItalic = (out.ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
        // The system simulated a weight at least two steps above the face's, and italics for upright faces.
        out.face.syntheticBold = weight >= FW_SEMIBOLD && weight - faceWeight >= 200;
        out.face.syntheticItalic = italic && !faceItalic;
        out.units = ReadUnits(out.ft);
      }
    }
    FcPatternDestroy(match);
    return ok;
  }

  const Resolved* Resolve(const LOGFONTW& lf) {
    const std::u16string name = FaceNameOf(lf);
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<int>(lf.lfWeight, 1000);
    const bool italic = lf.lfItalic != 0;
    const bool cjkCharset = IsCjkCharset(lf.lfCharSet);
    std::string cacheKey = Utf16ToUtf8(name);
    cacheKey += '\n' + std::to_string(weight) + (italic ? "i" : "r") + (cjkCharset ? "c" : "");
    const auto found = resolved.find(cacheKey);
    if (found != resolved.end()) return found->second.get();

    const std::string utf8 = Utf16ToUtf8(name);
    std::vector<std::string> candidates;  // tried in order
    bool cjk = false;
    auto addCjk = [&](const std::vector<const char*>& preferred) {
      cjk = true;
      std::string pick = FirstInstalled(preferred);
      if (pick.empty()) pick = FirstInstalled(kCjkSans);
      if (!pick.empty()) candidates.push_back(pick);
      candidates.push_back("sans-serif");  // with the zh-cn language, fontconfig's CJK choice
    };
    if (!utf8.empty() && Installed(utf8)) {
      candidates.push_back(utf8);
    } else {
      switch (SubstituteFor(FamilyKey(utf8))) {
        case Substitute::CjkSans: addCjk(kCjkSans); break;
        case Substitute::CjkSerif: addCjk(kCjkSerif); break;
        case Substitute::CjkKai: addCjk(kCjkKai); break;
        case Substitute::Sans: candidates = {"Liberation Sans", "DejaVu Sans", "sans-serif"}; break;
        case Substitute::Serif: candidates = {"Liberation Serif", "DejaVu Serif", "serif"}; break;
        case Substitute::Mono: candidates = {"Liberation Mono", "DejaVu Sans Mono", "monospace"}; break;
        case Substitute::None:
          if (cjkCharset || ContainsCjk(name)) {
            addCjk(kCjkSans);
          } else {
            candidates = {"sans-serif"};
          }
          break;
      }
      // Named stand-ins that are not installed are skipped; generic names always resolve.
      std::erase_if(candidates, [&](const std::string& c) {
        return c != "sans-serif" && c != "serif" && c != "monospace" && !Installed(c);
      });
    }
    candidates.push_back("DejaVu Sans");  // last resort

    auto entry = std::make_unique<Resolved>();
    bool ok = false;
    for (const std::string& candidate : candidates) {
      if (Match(candidate, cjk, weight, italic, *entry)) {
        ok = true;
        break;
      }
    }
    const Resolved* result = ok ? entry.get() : nullptr;
    resolved.emplace(cacheKey, ok ? std::move(entry) : nullptr);
    return result;
  }
};

// ---- ScaledFont -------------------------------------------------------------------------------------------

UINT ScaledFont::GlyphIndex(char32_t code) const { return face ? UINT(FT_Get_Char_Index(face, FT_ULong(code))) : 0; }

int ScaledFont::Advance(UINT glyphIndex) const {
  if (!face) return 0;
  FT_Fixed advance = 0;
  if (FT_Get_Advance(face, glyphIndex, FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  return int(std::lround(double(advance + emboldenStrength) * xScale));
}

// ---- FontService ------------------------------------------------------------------------------------------

FontService& FontService::Instance() {
  static FontService service;
  return service;
}

FontService::FontService() : m_impl(std::make_unique<Impl>()) {
  m_impl->config = FcInitLoadConfigAndFonts();
  if (FT_Init_FreeType(&m_impl->library) != 0) m_impl->library = nullptr;
}

FontService::~FontService() = default;

bool FontService::FindFace(const LOGFONTW& lf, FontFace& out) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_impl->library) return false;
  const Resolved* r = m_impl->Resolve(lf);
  if (!r) return false;
  out = r->face;
  return true;
}

std::vector<std::u16string> FontService::EnumFontFamilies() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_impl->LoadFamilies();
  return m_impl->families;
}

bool FontService::IsFamilyInstalled(std::u16string_view family) {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_impl->Installed(Utf16ToUtf8(family));
}

bool FontService::ScaleLocked(const LOGFONTW& lf, ScaledFont& out) {
  if (!m_impl->library) return false;
  const Resolved* r = m_impl->Resolve(lf);
  if (!r) return false;
  const FontUnits& u = r->units;
  const int height = int(std::min<std::int64_t>(std::llabs(std::int64_t(lf.lfHeight)), kMaxFontPixels));
  const int width = int(std::min<std::int64_t>(std::llabs(std::int64_t(lf.lfWidth)), kMaxFontPixels));

  out.face = r->ft;
  out.source = &r->face;
  out.unitsPerEm = u.unitsPerEm;
  if (lf.lfHeight > 0) {
    out.yScale = double(height) / double(u.winAscent + u.winDescent);
  } else {
    out.yScale = double(lf.lfHeight == 0 ? 12 : height) / double(u.unitsPerEm);
  }
  out.xScale = width == 0 ? out.yScale : double(width) / double(u.averageWidth);
  out.shear = r->face.syntheticItalic ? kSyntheticShear : 0.0;
  out.emboldenStrength = r->face.syntheticBold ? u.unitsPerEm / 24 : 0;

  TextMetrics& m = out.metrics;
  m.tmAscent = int(std::lround(u.winAscent * out.yScale));
  m.tmDescent = int(std::lround(u.winDescent * out.yScale));
  // A cell height asked for is the height given, whatever the rounding of its two parts.
  if (lf.lfHeight > 0) m.tmDescent = height - m.tmAscent;
  m.tmHeight = m.tmAscent + m.tmDescent;
  m.tmInternalLeading = m.tmHeight - int(std::lround(u.unitsPerEm * out.yScale));
  m.tmExternalLeading = int(std::lround(u.externalLeading * out.yScale));
  m.tmAveCharWidth = int(std::lround(u.averageWidth * out.xScale));
  m.tmMaxCharWidth = int(std::lround((u.maxAdvance + out.emboldenStrength) * out.xScale));

  out.underlineThickness = std::max(1.0, u.underlineThickness * out.yScale);
  out.underlinePosition = u.underlinePosition * out.yScale + out.underlineThickness / 2;
  out.strikeoutThickness = std::max(1.0, u.strikeoutThickness * out.yScale);
  out.strikeoutPosition = u.strikeoutPosition * out.yScale;
  return true;
}

TextMetrics FontService::GetTextMetrics(const LOGFONTW& lf) {
  return WithFont(lf, TextMetrics{}, [](const ScaledFont& font) { return font.metrics; });
}

int FontService::GetCharWidth(const LOGFONTW& lf, char32_t code) {
  return WithFont(lf, 0, [code](const ScaledFont& font) { return font.Advance(font.GlyphIndex(code)); });
}

std::vector<int> FontService::GetCharWidths(const LOGFONTW& lf, char32_t first, char32_t last) {
  if (last < first || last - first >= 65536) return {};
  return WithFont(lf, std::vector<int>{}, [first, last](const ScaledFont& font) {
    std::vector<int> widths;
    widths.reserve(std::size_t(last - first) + 1);
    for (char32_t code = first; code <= last; ++code) widths.push_back(font.Advance(font.GlyphIndex(code)));
    return widths;
  });
}

}  // namespace plat
