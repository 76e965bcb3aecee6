// Fonts for LOGFONTs: which installed face stands in for a Windows face name, the family list, text metrics and
// character widths. Every size here is in device pixels at 96 dpi (MM_TEXT on the screen); the LOGFONT height
// rules are emulated, not handed to fontconfig as point sizes:
//   lfHeight > 0  cell height: ascent + descent from the face's OS/2 win ascent/descent (hhea when absent);
//   lfHeight < 0  em height: |lfHeight| pixels per em;
//   lfHeight = 0  a 12-pixel em;
//   lfWidth != 0  the horizontal scale that makes the average character width (OS/2 xAvgCharWidth) |lfWidth|.
// |lfHeight| and |lfWidth| are limited to kMaxFontPixels.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"
#include "platform/gfx/logfont.h"

struct FT_FaceRec_;

namespace plat {

constexpr int kMaxFontPixels = 16384;

// The TEXTMETRIC fields the Parts read.
struct TextMetrics {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
};

// The face a LOGFONT resolves to.
struct FontFace {
  std::string file;  // UTF-8 path
  int faceIndex = 0;  // index inside a font collection, as fontconfig gives it
  std::u16string family;
  // The face lacks the weight or slant asked for, so it is emboldened or slanted (as the system simulated them).
  bool syntheticBold = false;
  bool syntheticItalic = false;
};

// A resolved face at the scale of one LOGFONT. Only valid inside FontService::WithFont: the FreeType face is
// shared and the service's lock guards it.
struct ScaledFont {
  FT_FaceRec_* face = nullptr;
  const FontFace* source = nullptr;
  int unitsPerEm = 0;
  double xScale = 0;  // pixels per font unit
  double yScale = 0;
  double shear = 0;           // synthetic italic: x += shear * y (y up)
  int emboldenStrength = 0;  // synthetic bold: outline widening in font units
  TextMetrics metrics;
  // Decorations in pixels, y up from the baseline (position is the top edge of the line).
  double underlinePosition = 0;
  double underlineThickness = 0;
  double strikeoutPosition = 0;
  double strikeoutThickness = 0;

  // Glyph of a character (0, the missing-glyph box, when the face lacks it).
  UINT GlyphIndex(char32_t code) const;
  // Advance width in whole pixels, as GetCharWidth answered.
  int Advance(UINT glyphIndex) const;
};

class FontService {
 public:
  static FontService& Instance();
  ~FontService();

  // The face used for `lf`; false when no scalable font is installed at all.
  bool FindFace(const LOGFONTW& lf, FontFace& out);
  // TrueType/OpenType family names installed (every name a family goes by), sorted and unique.
  std::vector<std::u16string> EnumFontFamilies();
  // True when a family of that name is installed (case and blanks ignored, as fontconfig compares).
  bool IsFamilyInstalled(std::u16string_view family);

  // All zero when no font could be found.
  TextMetrics GetTextMetrics(const LOGFONTW& lf);
  int GetCharWidth(const LOGFONTW& lf, char32_t code);
  // Widths of first..last inclusive (empty when last < first or the range exceeds 65536 codes).
  std::vector<int> GetCharWidths(const LOGFONTW& lf, char32_t first, char32_t last);

  // Runs fn(const ScaledFont&) under the service's lock and answers its result; `fallback` when no font
  // could be found.
  template <class Fn, class R>
  R WithFont(const LOGFONTW& lf, R fallback, Fn&& fn) {
    std::lock_guard<std::mutex> lock(m_mutex);
    ScaledFont font;
    if (!ScaleLocked(lf, font)) return fallback;
    return fn(static_cast<const ScaledFont&>(font));
  }

 private:
  FontService();
  bool ScaleLocked(const LOGFONTW& lf, ScaledFont& out);

  struct Impl;
  std::mutex m_mutex;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace plat
