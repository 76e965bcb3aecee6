// Fonts differ from machine to machine: these tests check structure, rules and boxes, never exact pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/base/codepage.h"
#include "platform/gfx/font_service.h"
#include "platform/gfx/glyph_outline.h"
#include "platform/gfx/text_render.h"

namespace {

using plat::FontService;
using plat::GlyphContour;
using plat::GlyphFormat;
using plat::GlyphOutline;
using plat::GlyphPoint;

LOGFONTW Font(const char16_t* face, LONG height, LONG weight = FW_NORMAL, LONG width = 0) {
  LOGFONTW lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfWeight = weight;
  lf.lfCharSet = DEFAULT_CHARSET;
  for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
  return lf;
}

std::string Utf8(std::u16string_view s) { return plat::Utf16ToUtf8(s); }

bool HasGlyph(const LOGFONTW& lf, char32_t code) {
  return FontService::Instance().WithFont(lf, false, [code](const plat::ScaledFont& f) { return f.GlyphIndex(code) != 0; });
}

// Points of a contour in drawing order, start first (the closing line back to it is implied).
std::vector<GlyphPoint> OnCurvePolygon(const GlyphContour& c) {
  std::vector<GlyphPoint> points{c.start};
  for (const auto& curve : c.curves) {
    if (curve.type == TT_PRIM_CSPLINE) {
      for (std::size_t i = 2; i < curve.points.size(); i += 3) points.push_back(curve.points[i]);
    } else {
      points.insert(points.end(), curve.points.begin(), curve.points.end());
    }
  }
  return points;
}

double SignedArea(const std::vector<GlyphPoint>& p) {
  double sum = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const GlyphPoint& a = p[i];
    const GlyphPoint& b = p[(i + 1) % p.size()];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum / 2;
}

// ---- face lookup ---------------------------------------------------------------------------------------------

TEST(FontService, ChineseFaceNamesResolveToAFaceWithChineseGlyphs) {
  for (const char16_t* face : {u"宋体", u"新宋体", u"黑体", u"楷体", u"仿宋", u"微软雅黑", u"SimSun", u"SimHei",
                               u"KaiTi", u"FangSong", u"Microsoft YaHei", u"经典隶书简"}) {
    const LOGFONTW lf = Font(face, -20);
    plat::FontFace found;
    ASSERT_TRUE(FontService::Instance().FindFace(lf, found)) << Utf8(face);
    EXPECT_TRUE(HasGlyph(lf, U'中')) << Utf8(face) << " -> " << Utf8(found.family);
  }
  // An unknown Latin name with a Chinese character set is a Chinese face too.
  LOGFONTW lf = Font(u"No Such Face", -20);
  lf.lfCharSet = GB2312_CHARSET;
  EXPECT_TRUE(HasGlyph(lf, U'文'));
}

TEST(FontService, WindowsLatinFacesResolveToMetricCompatibleOrDejaVuFaces) {
  struct Case {
    const char16_t* face;
    std::vector<std::u16string> accepted;
  };
  for (const Case& c : {Case{u"Arial", {u"Liberation Sans", u"DejaVu Sans"}},
                        Case{u"Times New Roman", {u"Liberation Serif", u"DejaVu Serif"}},
                        Case{u"Courier New", {u"Liberation Mono", u"DejaVu Sans Mono"}}}) {
    plat::FontFace found;
    ASSERT_TRUE(FontService::Instance().FindFace(Font(c.face, -12), found));
    EXPECT_NE(std::find(c.accepted.begin(), c.accepted.end(), found.family), c.accepted.end())
        << Utf8(c.face) << " -> " << Utf8(found.family);
  }
}

TEST(FontService, BoldAndItalicUseRealFacesOrSimulateThem) {
  plat::FontFace face;
  LOGFONTW bold = Font(u"DejaVu Sans", -20, FW_BOLD);
  ASSERT_TRUE(FontService::Instance().FindFace(bold, face));
  EXPECT_NE(face.file.find("Bold"), std::string::npos) << face.file;
  EXPECT_FALSE(face.syntheticBold);

  // The Chinese stand-in has one weight: bold is simulated and widens the advance.
  LOGFONTW cjk = Font(u"黑体", -20);
  LOGFONTW cjkBold = Font(u"黑体", -20, FW_BOLD);
  ASSERT_TRUE(FontService::Instance().FindFace(cjkBold, face));
  if (face.syntheticBold) {
    EXPECT_GE(FontService::Instance().GetCharWidth(cjkBold, U'中'), FontService::Instance().GetCharWidth(cjk, U'中'));
  }
  cjk.lfItalic = 1;
  ASSERT_TRUE(FontService::Instance().FindFace(cjk, face));
  EXPECT_TRUE(face.syntheticItalic);
}

TEST(FontService, FamiliesAreSortedUniqueAndIncludeInstalledFaces) {
  const std::vector<std::u16string> families = FontService::Instance().EnumFontFamilies();
  EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
  EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end());
  EXPECT_NE(std::find(families.begin(), families.end(), u"DejaVu Sans"), families.end());
  EXPECT_TRUE(FontService::Instance().IsFamilyInstalled(u"dejavusans"));
  EXPECT_FALSE(FontService::Instance().IsFamilyInstalled(u"Arial Imaginary"));
}

// ---- metrics and widths ----------------------------------------------------------------------------------------

TEST(FontMetrics, HeightRulesOfTheLogicalFont) {
  FontService& fonts = FontService::Instance();
  for (const char16_t* face : {u"DejaVu Sans", u"宋体"}) {
    for (LONG height : {7, 20, 33, 150}) {
      const plat::TextMetrics cell = fonts.GetTextMetrics(Font(face, height));
      EXPECT_EQ(cell.tmHeight, height) << "cell height";
      EXPECT_EQ(cell.tmAscent + cell.tmDescent, cell.tmHeight);
      EXPECT_GE(cell.tmInternalLeading, 0);

      const plat::TextMetrics em = fonts.GetTextMetrics(Font(face, -height));
      EXPECT_NEAR(em.tmHeight - em.tmInternalLeading, height, 1) << "em height";
      EXPECT_GE(em.tmHeight, height);
    }
  }
  const plat::TextMetrics byDefault = fonts.GetTextMetrics(Font(u"DejaVu Sans", 0));
  const plat::TextMetrics twelve = fonts.GetTextMetrics(Font(u"DejaVu Sans", -12));
  EXPECT_EQ(byDefault.tmHeight, twelve.tmHeight);
  EXPECT_GT(twelve.tmAveCharWidth, 0);
  EXPECT_GE(twelve.tmMaxCharWidth, twelve.tmAveCharWidth);
}

TEST(FontMetrics, WidthScalesTheAverageCharacterWidth) {
  FontService& fonts = FontService::Instance();
  const LOGFONTW natural = Font(u"DejaVu Sans", -40);
  const plat::TextMetrics base = fonts.GetTextMetrics(natural);
  const LOGFONTW wide = Font(u"DejaVu Sans", -40, FW_NORMAL, base.tmAveCharWidth * 2);
  const plat::TextMetrics widened = fonts.GetTextMetrics(wide);
  EXPECT_EQ(widened.tmAveCharWidth, base.tmAveCharWidth * 2);
  EXPECT_EQ(widened.tmHeight, base.tmHeight);  // height is untouched
  const int m = fonts.GetCharWidth(natural, U'M');
  EXPECT_NEAR(fonts.GetCharWidth(wide, U'M'), 2 * m, 2);
}

TEST(FontMetrics, WidthsOfARangeMatchSingleWidthsAndTextExtent) {
  FontService& fonts = FontService::Instance();
  const LOGFONTW lf = Font(u"Arial", -16);
  const std::vector<int> widths = fonts.GetCharWidths(lf, U'A', U'Z');
  ASSERT_EQ(widths.size(), 26u);
  for (char32_t c = U'A'; c <= U'Z'; ++c) EXPECT_EQ(widths[c - U'A'], fonts.GetCharWidth(lf, c));
  EXPECT_TRUE(fonts.GetCharWidths(lf, U'Z', U'A').empty());

  const SIZE extent = plat::MeasureText(lf, u"AZ");
  EXPECT_EQ(extent.cx, widths[0] + widths[25]);
  EXPECT_EQ(extent.cy, fonts.GetTextMetrics(lf).tmHeight);
  // A surrogate pair is one character: its advance sits on the first unit.
  const std::vector<int> advances = plat::MeasureTextAdvances(lf, u"a\U0001D400b");
  ASSERT_EQ(advances.size(), 4u);
  EXPECT_EQ(advances[2], 0);
  EXPECT_EQ(advances[3], fonts.GetCharWidth(lf, U'b'));
}

// ---- glyph outlines ------------------------------------------------------------------------------------------

TEST(GlyphOutline, FixedPointConversions) {
  struct Case {
    double value;
    WORD fract;
    SHORT whole;
  };
  for (const Case& c : {Case{1.0, 0, 1}, Case{-1.5, 0x8000, -2}, Case{0.25, 0x4000, 0}, Case{-0.25, 0xC000, -1},
                        Case{100.75, 0xC000, 100}}) {
    const FIXED f = plat::DoubleToFixed(c.value);
    EXPECT_EQ(f.fract, c.fract) << c.value;
    EXPECT_EQ(f.value, c.whole) << c.value;
    EXPECT_DOUBLE_EQ(plat::FixedToDouble(f), c.value);
    EXPECT_EQ(plat::FixedToRaw(f), std::int32_t(std::lround(c.value * 65536)));
  }
}

TEST(GlyphOutline, LetterOHasTwoOppositeContoursInsideItsBlackBox) {
  const LOGFONTW lf = Font(u"DejaVu Sans", -100);
  GlyphOutline o;
  ASSERT_TRUE(plat::GetGlyphOutline(lf, U'O', o));
  ASSERT_EQ(o.contours.size(), 2u);
  const double outer = SignedArea(OnCurvePolygon(o.contours[0]));
  const double inner = SignedArea(OnCurvePolygon(o.contours[1]));
  EXPECT_LT(outer * inner, 0) << "opposite orientations";

  const GLYPHMETRICS& gm = o.metrics;
  const double left = gm.gmptGlyphOrigin.x, top = gm.gmptGlyphOrigin.y;
  const double right = left + gm.gmBlackBoxX, bottom = top - gm.gmBlackBoxY;
  for (const GlyphContour& c : o.contours) {
    for (const auto& curve : c.curves) {
      EXPECT_TRUE(curve.type == TT_PRIM_LINE || curve.type == TT_PRIM_CSPLINE);
      if (curve.type == TT_PRIM_CSPLINE) {
        EXPECT_EQ(curve.points.size() % 3, 0u);
      }
      for (const GlyphPoint& p : curve.points) {
        EXPECT_GE(p.x, left - 0.01);
        EXPECT_LE(p.x, right + 0.01);
        EXPECT_GE(p.y, bottom - 0.01);
        EXPECT_LE(p.y, top + 0.01);
      }
    }
  }
  // y is up: the letter sits on the baseline and rises to about the cap height.
  EXPECT_LE(bottom, 0.0);
  EXPECT_GT(top, 60.0);
  EXPECT_EQ(gm.gmCellIncX, FontService::Instance().GetCharWidth(lf, U'O'));
  EXPECT_EQ(gm.gmCellIncY, 0);
}

TEST(GlyphOutline, BezierElevatesTheNativeQuadraticsExactly) {
  const LOGFONTW lf = Font(u"DejaVu Sans", -64);
  GlyphOutline native, bezier;
  ASSERT_TRUE(plat::GetGlyphOutline(lf, U'S', native, GlyphFormat::Native));
  ASSERT_TRUE(plat::GetGlyphOutline(lf, U'S', bezier, GlyphFormat::Bezier));
  ASSERT_EQ(native.contours.size(), bezier.contours.size());
  bool sawSpline = false;
  for (std::size_t c = 0; c < native.contours.size(); ++c) {
    // The native quadratics split at their implied mid-points ...
    std::vector<std::array<GlyphPoint, 3>> quads;
    GlyphPoint current = native.contours[c].start;
    for (const auto& curve : native.contours[c].curves) {
      if (curve.type == TT_PRIM_QSPLINE) {
        sawSpline = true;
        for (std::size_t k = 0; k + 1 < curve.points.size(); ++k) {
          const GlyphPoint& q = curve.points[k];
          const GlyphPoint end = k + 2 < curve.points.size()
                                     ? GlyphPoint{(q.x + curve.points[k + 1].x) / 2, (q.y + curve.points[k + 1].y) / 2}
                                     : curve.points[k + 1];
          quads.push_back({current, q, end});
          current = end;
        }
      } else if (!curve.points.empty()) {
        current = curve.points.back();
      }
    }
    // ... are the cubics, in order: c1 = p0 + 2/3 (q - p0), c2 = p2 + 2/3 (q - p2).
    std::size_t next = 0;
    for (const auto& curve : bezier.contours[c].curves) {
      if (curve.type != TT_PRIM_CSPLINE) continue;
      for (std::size_t k = 0; k + 2 < curve.points.size(); k += 3, ++next) {
        ASSERT_LT(next, quads.size());
        const auto& [p0, q, p2] = quads[next];
        EXPECT_DOUBLE_EQ(curve.points[k].x, p0.x + 2.0 / 3.0 * (q.x - p0.x));
        EXPECT_DOUBLE_EQ(curve.points[k].y, p0.y + 2.0 / 3.0 * (q.y - p0.y));
        EXPECT_DOUBLE_EQ(curve.points[k + 1].x, p2.x + 2.0 / 3.0 * (q.x - p2.x));
        EXPECT_DOUBLE_EQ(curve.points[k + 1].y, p2.y + 2.0 / 3.0 * (q.y - p2.y));
        EXPECT_DOUBLE_EQ(curve.points[k + 2].x, p2.x);
        EXPECT_DOUBLE_EQ(curve.points[k + 2].y, p2.y);
      }
    }
    EXPECT_EQ(next, quads.size());
  }
  EXPECT_TRUE(sawSpline);
}

// Walks a GGO buffer as the lettering code does and rebuilds the contours from it.
std::vector<GlyphContour> ParseBuffer(const std::vector<BYTE>& b) {
  auto dword = [&](std::size_t at) { DWORD v; std::memcpy(&v, &b[at], 4); return v; };
  auto word = [&](std::size_t at) { WORD v; std::memcpy(&v, &b[at], 2); return v; };
  auto point = [&](std::size_t at) {
    return GlyphPoint{std::int32_t(dword(at)) / 65536.0, std::int32_t(dword(at + 4)) / 65536.0};
  };
  std::vector<GlyphContour> contours;
  std::size_t pos = 0;
  while (pos < b.size()) {
    const DWORD cb = dword(pos);
    EXPECT_EQ(dword(pos + 4), TT_POLYGON_TYPE);
    GlyphContour c;
    c.start = point(pos + 8);
    for (std::size_t at = pos + 16; at < pos + cb;) {
      plat::GlyphCurve curve;
      curve.type = word(at);
      const WORD count = word(at + 2);
      for (WORD i = 0; i < count; ++i) curve.points.push_back(point(at + 4 + 8 * i));
      at += 4 + 8 * std::size_t(count);
      c.curves.push_back(curve);
    }
    contours.push_back(c);
    pos += cb;
  }
  EXPECT_EQ(pos, b.size());
  return contours;
}

TEST(GlyphOutline, BufferHoldsTheSameContoursAsTheStructuredForm) {
  const LOGFONTW lf = Font(u"宋体", -48);
  for (UINT format : {GGO_BEZIER, GGO_NATIVE}) {
    GlyphOutline o;
    ASSERT_TRUE(plat::GetGlyphOutline(lf, U'中', o, format == GGO_NATIVE ? GlyphFormat::Native : GlyphFormat::Bezier));
    const std::vector<BYTE> bytes = o.ToBuffer();
    GLYPHMETRICS gm{};
    const DWORD size = plat::GetGlyphOutlineData(lf, U'中', format, &gm, 0, nullptr, nullptr);
    ASSERT_EQ(size, bytes.size());
    EXPECT_EQ(gm.gmBlackBoxX, o.metrics.gmBlackBoxX);
    std::vector<BYTE> buffer(size);
    EXPECT_EQ(plat::GetGlyphOutlineData(lf, U'中', format, nullptr, size - 1, buffer.data(), nullptr), GDI_ERROR);
    ASSERT_EQ(plat::GetGlyphOutlineData(lf, U'中', format, nullptr, size, buffer.data(), nullptr), size);
    EXPECT_EQ(buffer, bytes);

    const std::vector<GlyphContour> parsed = ParseBuffer(buffer);
    ASSERT_EQ(parsed.size(), o.contours.size());
    for (std::size_t c = 0; c < parsed.size(); ++c) {
      ASSERT_EQ(parsed[c].curves.size(), o.contours[c].curves.size());
      for (std::size_t k = 0; k < parsed[c].curves.size(); ++k) {
        const auto& mine = o.contours[c].curves[k];
        const auto& theirs = parsed[c].curves[k];
        EXPECT_EQ(theirs.type, mine.type);
        ASSERT_EQ(theirs.points.size(), mine.points.size());
        for (std::size_t i = 0; i < mine.points.size(); ++i) {
          EXPECT_NEAR(theirs.points[i].x, mine.points[i].x, 1.0 / 65536);
          EXPECT_NEAR(theirs.points[i].y, mine.points[i].y, 1.0 / 65536);
        }
      }
    }
  }
  EXPECT_EQ(plat::GetGlyphOutlineData(lf, U'中', 1 /* bitmap */, nullptr, 0, nullptr, nullptr), GDI_ERROR);
}

TEST(GlyphOutline, SpaceHasNoOutlineButAnAdvance) {
  const LOGFONTW lf = Font(u"DejaVu Sans", -30);
  GlyphOutline o;
  ASSERT_TRUE(plat::GetGlyphOutline(lf, U' ', o));
  EXPECT_TRUE(o.IsEmpty());
  EXPECT_TRUE(o.ToBuffer().empty());
  EXPECT_GT(o.metrics.gmCellIncX, 0);
  EXPECT_EQ(o.metrics.gmBlackBoxX, 1u);
  EXPECT_EQ(o.metrics.gmBlackBoxY, 1u);
  EXPECT_EQ(plat::GetGlyphOutlineData(lf, U' ', GGO_BEZIER, nullptr, 0, nullptr, nullptr), 0u);
}

TEST(GlyphOutline, TransformMirrorsAndScales) {
  const LOGFONTW lf = Font(u"DejaVu Sans", -50);
  GlyphOutline plain, mirrored, doubled;
  MAT2 flip = plat::IdentityMat2();
  flip.eM22 = plat::DoubleToFixed(-1.0);
  MAT2 twice = plat::IdentityMat2();
  twice.eM11 = twice.eM22 = plat::DoubleToFixed(2.0);
  ASSERT_TRUE(plat::GetGlyphOutline(lf, U'H', plain, GlyphFormat::Native));
  ASSERT_TRUE(plat::GetGlyphOutline(lf, U'H', mirrored, GlyphFormat::Native, &flip));
  ASSERT_TRUE(plat::GetGlyphOutline(lf, U'H', doubled, GlyphFormat::Native, &twice));
  ASSERT_EQ(plain.contours.size(), mirrored.contours.size());
  EXPECT_DOUBLE_EQ(mirrored.contours[0].start.x, plain.contours[0].start.x);
  EXPECT_DOUBLE_EQ(mirrored.contours[0].start.y, -plain.contours[0].start.y);
  EXPECT_DOUBLE_EQ(mirrored.top, -plain.bottom);
  EXPECT_NEAR(doubled.top, 2 * plain.top, 1e-4);
  EXPECT_EQ(doubled.metrics.gmCellIncX, 2 * plain.metrics.gmCellIncX);
  // The capital H of a 50-pixel em: flat top and bottom, about 0.73 em tall.
  EXPECT_DOUBLE_EQ(plain.bottom, 0.0);
  EXPECT_NEAR(plain.top, 0.73 * 50, 2.0);
  EXPECT_EQ(plain.metrics.gmBlackBoxY, UINT(std::ceil(plain.top)));
}

// ---- drawing ---------------------------------------------------------------------------------------------------

constexpr std::uint32_t kWhite = 0xFFFFFF;

struct InkBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
  bool Any() const { return right >= 0; }
};

InkBox FindInk(const plat::Surface& s) {
  InkBox box;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      EXPECT_EQ(s.Row(y)[x] >> 24, 0u) << "unused byte set at " << x << "," << y;
      if (s.Row(y)[x] != kWhite) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
    }
  return box;
}

TEST(TextRender, ChineseTextInksOnlyInsideItsMeasuredCell) {
  const LOGFONTW lf = Font(u"宋体", -20);
  const SIZE size = plat::MeasureText(lf, u"中文");
  EXPECT_GT(size.cx, 30);
  EXPECT_GE(size.cy, 20);
  for (bool antialias : {true, false}) {
    plat::Surface s(100, 50, kWhite);
    plat::DrawTextOnSurface(s, lf, 10, 7, u"中文", RGB(0, 0, 128), antialias);
    const InkBox ink = FindInk(s);
    ASSERT_TRUE(ink.Any()) << "antialias " << antialias;
    EXPECT_GE(ink.left, 10);
    EXPECT_GE(ink.top, 7);
    EXPECT_LT(ink.right, 10 + size.cx);
    EXPECT_LT(ink.bottom, 7 + size.cy);
  }
}

TEST(TextRender, LargeTextInksInsideItsCellToo) {
  const LOGFONTW lf = Font(u"DejaVu Sans", 400);  // drawn as paths rather than cached glyph bitmaps
  const SIZE size = plat::MeasureText(lf, u"Hg");
  plat::Surface s(size.cx + 40, size.cy + 40, kWhite);
  plat::DrawTextOnSurface(s, lf, 20, 20, u"Hg", RGB(0, 0, 0), true);
  const InkBox ink = FindInk(s);
  ASSERT_TRUE(ink.Any());
  EXPECT_GE(ink.left, 20);
  EXPECT_GE(ink.top, 20);
  EXPECT_LT(ink.right, 20 + size.cx);
  EXPECT_LT(ink.bottom, 20 + size.cy);
}

TEST(TextRender, BaselineVariantPutsTheBaselineAtY) {
  const LOGFONTW lf = Font(u"DejaVu Sans", -30);
  plat::Surface s(80, 60, kWhite);
  plat::DrawTextOnSurfaceAtBaseline(s, lf, 5, 40, u"H", RGB(0, 0, 0), false);
  const InkBox ink = FindInk(s);
  ASSERT_TRUE(ink.Any());
  EXPECT_EQ(ink.bottom, 39);  // H stands on the baseline
  EXPECT_NEAR(ink.top, 40 - 0.73 * 30, 2);
}

TEST(TextRender, ClipAndSurfaceEdgesLimitThePaint) {
  const LOGFONTW lf = Font(u"DejaVu Sans", -24);
  plat::Surface s(60, 40, kWhite);
  const RECT clip{0, 0, 20, 40};
  plat::DrawTextOnSurface(s, lf, 2, 4, u"MMMM", RGB(255, 0, 0), true, &clip);
  const InkBox ink = FindInk(s);
  ASSERT_TRUE(ink.Any());
  EXPECT_LT(ink.right, 20);
  // Partly or wholly off the surface: clipped, no harm.
  plat::DrawTextOnSurface(s, lf, -30, -10, u"MMMM", RGB(0, 0, 0), true);
  plat::DrawTextOnSurface(s, lf, 55, 35, u"MMMM", RGB(0, 0, 0), false);
  plat::DrawTextOnSurface(s, lf, 100000, 100000, u"MMMM", RGB(0, 0, 0), false);
  FindInk(s);
}

TEST(TextRender, UnderlineSpansTheAdvance) {
  LOGFONTW lf = Font(u"DejaVu Sans", -20);
  lf.lfUnderline = 1;
  const SIZE size = plat::MeasureText(lf, u"ab");
  plat::Surface s(60, 40, kWhite);
  plat::DrawTextOnSurface(s, lf, 5, 5, u"ab", RGB(0, 0, 0), false);
  const InkBox ink = FindInk(s);
  EXPECT_EQ(ink.left, 5);
  EXPECT_EQ(ink.right, 5 + size.cx - 1);
  EXPECT_LT(ink.bottom, 5 + size.cy);
}

}  // namespace
