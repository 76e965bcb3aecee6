// Placing a picture rendered at 150 dots per inch into a rectangle of an output device (a print page, a preview):
// fitted, at its actual size or scaled, aligned by the placement settings.
#pragma once

#include "platform/base/types.h"

class CDC;

namespace kuv {

// The placement settings of a print: how the picture is sized and aligned, and the output device's measure.
struct tagImagePlacement {
  BYTE nMode = 0;                 // 0 fit keeping the proportions, 1 actual size, 2 and above actual size x scale
  float fScale = 1.0f;            // the factor of mode 2
  float fEffectiveScale = 1.0f;   // written back: the scale the picture was placed at
  BYTE nAlignX = 1;               // 0 left, 1 centred, 2 right, other: at fOffsetX
  float fOffsetX = 0.0f;          // millimetres from the rectangle's left edge
  BYTE nAlignY = 1;               // 0 top, 1 centred, 2 bottom, other: at fOffsetY
  float fOffsetY = 0.0f;          // millimetres from the rectangle's top edge
  INT nResolutionX = 96;          // device units per inch (or per unit of the factor)
  INT nResolutionY = 96;
  double dFactorX = 25.4;         // n device units measure n x factor / resolution millimetres
  double dFactorY = 25.4;
};

// Stretches the source picture (source width x height pixels at 150 dpi, from the origin of `source`) into the
// rectangle (x, y, width, height) of `dest` by the settings, or by the program-wide print settings when
// `settings` is null; the settings receive the effective scale. False when nothing was drawn: an empty picture or
// placement, or a device measure that is not positive.
bool PlaceImageInRect(tagImagePlacement* settings, CDC& dest, CDC& source, INT sourceWidth, INT sourceHeight, INT x,
                      INT y, INT width, INT height);

}  // namespace kuv
