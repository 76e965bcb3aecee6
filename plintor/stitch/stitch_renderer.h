// The 3D stitch renderer: draws stitch segments as shaded thread. The library has one; the drawing set-up gives it
// its settings before a realistic drawing pass and the needle-run drawing sends it the segments.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CDC;

namespace plintor {

class C3DStitch {
 public:
  virtual ~C3DStitch() = default;

  virtual void SetBright(int brightness);
  virtual void SetContrast(int contrast);
  virtual void SetLightAngle(int angle);
  virtual void SetThreadWidthDC(double width);  // device units
  virtual void SetExtraPixel(int pixels);
  virtual void SetColorList(const COLORREF* colors, int count);  // one thread colour per needle
  virtual void SetMaxStep(int maxStep);
  virtual void SetCurNeedle(int needle);  // -1 none
  // A thread segment from the end of the previous one (or the DC's current position) to `point`.
  virtual void LineTo(CDC* dc, POINT point);
};

// The library's renderer.
C3DStitch& Get3DStitch();
// Installs another renderer (tests install a recording double); null puts the library's own back. Answers the
// renderer that was installed.
C3DStitch* Set3DStitch(C3DStitch* renderer);

}  // namespace plintor
