#include <algorithm>
#include <cmath>

#include "kuv/model/colors.h"
#include "kuv/model/editstate.h"
#include "kuv/resources/options.h"
#include "kuv/stitch/dispatch/shaded_stitch.h"

namespace kuv {

namespace {

constexpr double kShaderPi = 3.141592653579;
constexpr INT kUnsewn = -100;
constexpr COLORREF kUnsewnGrey = RGB(192, 192, 192);
constexpr INT kOptionsRead = 2;
constexpr INT kMaxSegmentWithOptions = 12700;

COLORREF ColourOfIndex(const tagDocEditState& state, INT index) {
  if (index == kUnsewn) return kUnsewnGrey;
  COLORREF colour = 0;
  if (!LookupColorByNumber(state, index, colour)) LookupColorByNumber(state, 0, colour);
  return colour;
}

// The display options are read on every request, so a change shows without a reset.
void LoadShaderOptions(tagStitchShader& shader) {
  shader.m_nLightShare = g_n3DBrightness * 5 + 50;
  shader.m_nDarkShare = g_n3DContrast * 5 + 50;
  shader.m_dLightAngle = g_d3DLightAngle;
  shader.m_dLightCos = std::cos(g_d3DLightAngle * kShaderPi / 180);
  shader.m_dLightMinusSin = -std::sin(g_d3DLightAngle * kShaderPi / 180);
  SetShaderThreadWidth(shader, g_d3DThreadWidth);
  shader.m_nOptionsState = kOptionsRead;
  shader.m_nMaxSegment = kMaxSegmentWithOptions;
}

void FreeRamps(tagDocEditState& state) {
  for (auto& [index, block] : state.m_mapOwnedBlocks) delete[] block;
  state.m_mapOwnedBlocks.clear();
}

BYTE ToByte(double value) { return BYTE(value * 255); }

}  // namespace

const COLORREF* GetStitchShadeRamp(tagDocEditState& state, INT colour) {
  tagStitchShader* shader = state.m_pStitchShader;
  if (shader == nullptr) return nullptr;
  if (state.m_bShadeRampReset) {
    state.m_bShadeRampReset = 0;
    FreeRamps(state);
  }
  // A ramp is kept as a block of bytes, the form in which the state owns its blocks.
  const UINT key = UINT(colour);
  COLORREF* ramp = nullptr;
  if (auto found = state.m_mapOwnedBlocks.find(key); found != state.m_mapOwnedBlocks.end()) {
    ramp = reinterpret_cast<COLORREF*>(found->second);
  } else {
    BYTE* block = new BYTE[sizeof(COLORREF) * kShadeRampSize]();
    state.m_mapOwnedBlocks[key] = block;
    ramp = reinterpret_cast<COLORREF*>(block);
    BuildShadeRamp(ColourOfIndex(state, colour), *shader, ramp);
  }
  LoadShaderOptions(*shader);
  return ramp;
}

void BuildShadeRamp(COLORREF colour, const tagStitchShader& shader, COLORREF* ramp) {
  double hue = 0, lightness = 0, saturation = 0;
  RgbToHls(colour, hue, lightness, saturation);
  const double base = (100 - shader.m_nDarkShare) * lightness / 100;
  const double span = (shader.m_nDarkShare + shader.m_nLightShare) * lightness / 100;
  for (int i = 0; i < kShadeRampSize; ++i) ramp[i] = HlsToRgb(hue, base + i * span / kShadeRampSize, saturation);
}

void RgbToHls(COLORREF colour, double& hue, double& lightness, double& saturation) {
  const double r = GetRValue(colour) / 255.0;
  const double g = GetGValue(colour) / 255.0;
  const double b = GetBValue(colour) / 255.0;
  const double max = std::max({r, g, b});
  const double min = std::min({r, g, b});
  lightness = (max + min) / 2;
  if (max == min) {
    saturation = 0;
    hue = 0;
    return;
  }
  const double d = max - min;
  saturation = lightness <= 0.5 ? d / (max + min) : d / (2 - max - min);
  if (r == max) {
    hue = (g - b) / d;
  } else if (g == max) {
    hue = (b - r) / d + 2;
  } else {
    hue = (r - g) / d + 4;
  }
  hue *= 60;
  if (hue < 0) hue += 360;
}

COLORREF HlsToRgb(double hue, double lightness, double saturation) {
  const double l = std::clamp(lightness, 0.0, 1.0);
  if (saturation == 0) return RGB(ToByte(l), ToByte(l), ToByte(l));
  const double m2 = l <= 0.5 ? l * (1 + saturation) : l + saturation - l * saturation;
  const double m1 = 2 * l - m2;
  return RGB(ToByte(HlsHueToValue(m1, m2, hue + 120)), ToByte(HlsHueToValue(m1, m2, hue)),
             ToByte(HlsHueToValue(m1, m2, hue - 120)));
}

double HlsHueToValue(double m1, double m2, double hue) {
  if (hue > 360) {
    hue -= 360;
  } else if (hue < 0) {
    hue += 360;
  }
  if (hue < 60) return m1 + (m2 - m1) * hue / 60;
  if (hue <= 180) return m2;
  if (hue < 240) return m1 + (m2 - m1) * (240 - hue) / 60;
  return m1;
}

}  // namespace kuv
