#include "kuv/stitch/dispatch/shaded_stitch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr double kEqualDistances = 1e-15;
constexpr int kLightest = kShadeRampSize - 1;

void DrawStep(const tagStitchShader& shader, CDC& dc, int x, int y, COLORREF colour) {
  const int d = shader.m_nPenHalfSize;
  if (d > 0) {
    dc.FillSolidRect(x - d, y - d, 2 * d, 2 * d, colour);
  } else if (shader.m_nDoubledWidth > 0) {
    dc.FillSolidRect(x, y, 1, 1, colour);
  } else {
    dc.SetPixel(x, y, colour);
  }
}

// Works out the segment's line and where the light stands; false when every point of the segment is equally lit.
bool MeasureSegment(tagStitchShader& shader, POINT p, POINT q) {
  const int mx = (p.x + q.x) / 2;
  const int my = (p.y + q.y) / 2;
  const double a = double(q.y) - p.y;
  const double b = double(p.x) - q.x;
  const double k = (double(q.x) - p.x) * (double(p.y) - my) - (double(q.y) - p.y) * (double(p.x) - mx);
  shader.m_nMidX = mx;
  shader.m_nMidY = my;
  shader.m_dLineA = a;
  shader.m_dLineB = b;
  shader.m_dLineK = k;
  shader.m_nLength = int(std::sqrt(a * a + b * b));
  shader.m_nLightOffsetX = int(shader.m_nLength * shader.m_dLightCos / 2);
  shader.m_nLightOffsetY = int(shader.m_nLength * shader.m_dLightMinusSin / 2);
  shader.m_dLightToLine =
      std::fabs(b * shader.m_nLightOffsetY + a * shader.m_nLightOffsetX + k) / std::sqrt(a * a + b * b);
  const double ex = mx + shader.m_nLightOffsetX;
  const double ey = my + shader.m_nLightOffsetY;
  shader.m_nLightToStart = int(std::hypot(ex - p.x, ey - p.y));
  shader.m_nLightToEnd = int(std::hypot(ex - q.x, ey - q.y));
  shader.m_dFarthestLight = std::max(shader.m_nLightToStart, shader.m_nLightToEnd);
  return !(std::fabs(shader.m_dFarthestLight - shader.m_dLightToLine) < kEqualDistances);
}

int ShadeIndex(const tagStitchShader& shader, int x, int y) {
  const double gx = shader.m_nMidX + shader.m_nLightOffsetX - x;
  const double gy = shader.m_nMidY + shader.m_nLightOffsetY - y;
  const double t = (shader.m_dFarthestLight - std::hypot(gx, gy)) /
                   (shader.m_dFarthestLight - shader.m_dLightToLine);
  const int index = int(t * kLightest);
  return index >= kShadeRampSize ? kLightest : std::max(index, 0);
}

}  // namespace

void DrawShadedStitch(tagStitchShader& shader, CDC& dc, POINT from, POINT to, const COLORREF* ramp) {
  dc.MoveTo(from);
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  if (dx > shader.m_nMaxSegment || dy > shader.m_nMaxSegment) return;
  const COLORREF background = dc.GetBkColor();
  // A stitch of no length has no line to light: one step in the lightest shade.
  if (dx == 0 && dy == 0) {
    DrawStep(shader, dc, from.x, from.y, ramp[kLightest]);
    dc.SetBkColor(background);
    return;
  }
  const bool shaded = MeasureSegment(shader, from, to);
  const bool alongX = dx >= dy;
  const int major = alongX ? dx : dy;
  const int minor = alongX ? dy : dx;
  const int stepX = to.x >= from.x ? 1 : -1;
  const int stepY = to.y >= from.y ? 1 : -1;
  int x = from.x;
  int y = from.y;
  int error = 2 * minor - major;
  for (int step = 0; step <= major; ++step) {
    DrawStep(shader, dc, x, y, ramp[shaded ? ShadeIndex(shader, x, y) : kLightest]);
    while (error >= 0) {
      if (alongX) {
        y += stepY;
      } else {
        x += stepX;
      }
      error -= 2 * major;
    }
    if (alongX) {
      x += stepX;
    } else {
      y += stepY;
    }
    error += 2 * minor;
  }
  dc.SetBkColor(background);
}

}  // namespace kuv
