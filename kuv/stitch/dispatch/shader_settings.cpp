#include <cmath>

#include "kuv/stitch/dispatch/shaded_stitch.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {

namespace {

constexpr double kShaderPi = 3.141592653579;
constexpr int kBands = 7;
constexpr int kLevels = 36;
constexpr int kLevelStep = 7;

}  // namespace

void InitStitchShader(tagStitchShader& shader) {
  shader.m_nReserved[0] = shader.m_nReserved[1] = 0;
  shader.m_nCleared = 0;
  shader.m_pObject = nullptr;
  shader.m_nObjectValues[0] = shader.m_nObjectValues[1] = 0;
  shader.m_nMidX = shader.m_nMidY = 0;
  shader.m_nLightOffsetX = shader.m_nLightOffsetY = 0;
  ResetStitchShader(shader);
}

// The GDI object and the scratch buffer are owned and left to ReleaseStitchShader.
void ResetStitchShader(tagStitchShader& shader) {
  shader.m_nReserved[0] = shader.m_nReserved[1] = 0;
  shader.m_clrBackground = RGB(255, 255, 255);
  FillShaderPalette(shader);
  shader.m_nPenHalfSize = 2;
  shader.m_nDarkShare = 50;
  shader.m_nLightShare = 50;
  shader.m_dLightAngle = 45.0;
  shader.m_nOptionsState = 0;
  shader.m_nMaxSegment = 127;
  shader.m_dFarthestLight = 0;
  shader.m_dLightCos = std::cos(45.0 * kShaderPi / 180);
  shader.m_dLightMinusSin = -std::sin(45.0 * kShaderPi / 180);
  shader.m_nLightOffsetX = shader.m_nLightOffsetY = 0;
  shader.m_nTen = 10;
  shader.m_nSpare[0] = shader.m_nSpare[1] = 0;
  shader.m_dThreadWidth = 2.0 / 3.0;
  shader.m_nDoubledWidth = 1;
}

void ReleaseStitchShader(tagStitchShader& shader) {
  delete shader.m_pObject;
  shader.m_pObject = nullptr;
  shader.m_nObjectValues[0] = shader.m_nObjectValues[1] = 0;
  delete[] shader.m_pScratch;
  shader.m_pScratch = nullptr;
}

void SetShaderThreadWidth(tagStitchShader& shader, double width) {
  shader.m_dThreadWidth = width;
  shader.m_nPenHalfSize = INT(std::round(width));
  shader.m_nDoubledWidth = INT(std::round(2 * width));
}

void FillShaderPalette(tagStitchShader& shader) {
  for (int index = 0; index < kBands * kLevels; ++index) {
    const BYTE level = BYTE(index % kLevels * kLevelStep);
    BYTE r = 0, g = 0, b = 0;
    switch (index / kLevels) {
      case 0: r = g = b = level; break;
      case 1: r = level; break;
      case 2: g = level; break;
      case 3: b = level; break;
      case 4: r = b = level; break;
      case 5: g = b = level; break;
      default: r = g = level; break;
    }
    shader.m_Palette[index] = RGB(r, g, b);
  }
  for (int index = kBands * kLevels; index < 256; ++index) shader.m_Palette[index] = RGB(255, 255, 255);
}

}  // namespace kuv
