// The pixel thread display of a stitch: each stitch drawn pixel by pixel in a ramp of shades of its thread colour,
// as if lit from one side.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;
class CGdiObject;

namespace kuv {

struct tagDocEditState;

// The lighting settings of one design and the geometry of the segment being drawn.
struct tagStitchShader {
  INT m_nReserved[2] = {};
  COLORREF m_clrBackground = 0;
  COLORREF m_Palette[256] = {};
  INT m_nPenHalfSize = 0;   // half the side of the square drawn per step; 0 draws single pixels
  INT m_nDarkShare = 0;     // percent of the colour's lightness the ramp starts below it
  INT m_nLightShare = 0;    // percent it reaches above it
  double m_dLightAngle = 0;  // degrees
  INT m_nOptionsState = 0;   // 2 once the display options were read
  INT m_nMaxSegment = 0;     // pixels; longer segments (in x or y) are not drawn
  INT m_nCleared = 0;
  CGdiObject* m_pObject = nullptr;  // owned
  INT m_nObjectValues[2] = {};
  double m_dLineA = 0;  // the segment's line
  double m_dLineB = 0;
  double m_dLineK = 0;
  double m_dLightToLine = 0;
  INT m_nMidX = 0;
  INT m_nMidY = 0;
  INT m_nLength = 0;
  INT m_nLightToStart = 0;
  INT m_nLightToEnd = 0;
  double m_dFarthestLight = 0;
  double m_dLightCos = 0;
  double m_dLightMinusSin = 0;
  INT m_nLightOffsetX = 0;
  INT m_nLightOffsetY = 0;
  BYTE* m_pScratch = nullptr;  // owned (new[])
  INT m_nTen = 0;
  INT m_nSpare[2] = {};
  double m_dThreadWidth = 0;
  INT m_nDoubledWidth = 0;  // twice the thread width, rounded
};
// The editing state keeps the shader as its realistic renderer's companion record under this name.
using tagTrueViewCache = tagStitchShader;

inline constexpr int kShadeRampSize = 20;  // shades of one colour, darkest first

// Clears the segment and handle fields, then resets the settings.
void InitStitchShader(tagStitchShader& shader);
// The start settings and the palette.
void ResetStitchShader(tagStitchShader& shader);
// Frees the GDI object and the scratch buffer; the shader itself stays.
void ReleaseStitchShader(tagStitchShader& shader);
// Pen half-size and doubled width from the thread width, both rounded half away from zero.
void SetShaderThreadWidth(tagStitchShader& shader, double width);
// Seven bands of 36 levels (grey, red, green, blue, magenta, cyan, yellow), then four whites.
void FillShaderPalette(tagStitchShader& shader);

// The shade ramp of colour index `colour` (-100: light grey), cached in the editing state under the index until
// its reset flag is set; the shader's lighting is read from the display options on every call. Null when the
// state has no shader.
const COLORREF* GetStitchShadeRamp(tagDocEditState& state, INT colour);
// Lightness from (100 - dark share) % to (100 + light share) % of the colour's own, in 20 steps.
void BuildShadeRamp(COLORREF colour, const tagStitchShader& shader, COLORREF* ramp);

void RgbToHls(COLORREF colour, double& hue, double& lightness, double& saturation);
COLORREF HlsToRgb(double hue, double lightness, double saturation);
double HlsHueToValue(double m1, double m2, double hue);

// Draws the stitch from `from` to `to` (view pixels) pixel by pixel in the colours of `ramp` (darkest first),
// after moving the DC's position to `from`; a stitch longer than the shader's maximum in x or y is not drawn.
void DrawShadedStitch(tagStitchShader& shader, CDC& dc, POINT from, POINT to, const COLORREF* ramp);

}  // namespace kuv
