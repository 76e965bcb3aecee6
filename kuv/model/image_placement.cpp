#include "kuv/model/image_placement.h"

#include "kuv/dialogs/print/print_info.h"
#include "platform/gfx/dc.h"

namespace kuv {
namespace {

constexpr double kPictureDpi = 150.0;
constexpr double kMillimetresPerInch = 25.4;

INT RoundHalfAway(double value) { return INT(value + (value < 0 ? -0.5 : 0.5)); }

// Where a side of `size` starts in a span of `span` from `origin`: by the alignment code, or at the offset in
// millimetres converted to device units.
INT AlignedStart(BYTE align, INT origin, INT span, INT size, float offsetMm, INT resolution, double factor) {
  switch (align) {
    case 0: return origin;
    case 1: return origin + (span - size) / 2;
    case 2: return origin + span - size;
    default: return origin + RoundHalfAway(offsetMm * resolution / factor);
  }
}

}  // namespace

bool PlaceImageInRect(tagImagePlacement* settings, CDC& dest, CDC& source, INT sourceWidth, INT sourceHeight, INT x,
                      INT y, INT width, INT height) {
  tagImagePlacement& p = settings != nullptr ? *settings : g_PrintInfoPara.Placement;
  if (p.nResolutionX <= 0 || p.nResolutionY <= 0 || !(p.dFactorX > 0) || !(p.dFactorY > 0)) return false;
  const double iw = sourceWidth / kPictureDpi * kMillimetresPerInch;
  const double ih = sourceHeight / kPictureDpi * kMillimetresPerInch;
  INT outX = x, outY = y, outW = 0, outH = 0;
  if (p.nMode == 0) {
    if (sourceWidth < 1 || sourceHeight < 1) return false;
    const INT wMm = RoundHalfAway(width * p.dFactorX / p.nResolutionX);
    const INT hMm = RoundHalfAway(height * p.dFactorY / p.nResolutionY);
    const INT fittedH = INT(static_cast<long long>(sourceHeight) * width / sourceWidth);
    if (fittedH < height) {
      outW = width;
      outH = fittedH;
      outY = AlignedStart(p.nAlignY, y, height, outH, p.fOffsetY, p.nResolutionY, p.dFactorY);
      p.fEffectiveScale = float(wMm / iw);
    } else {
      outW = INT(static_cast<long long>(sourceWidth) * height / sourceHeight);
      outH = height;
      outX = AlignedStart(p.nAlignX, x, width, outW, p.fOffsetX, p.nResolutionX, p.dFactorX);
      p.fEffectiveScale = float(hMm / ih);
    }
  } else {
    const double scale = p.nMode == 1 ? 1.0 : double(p.fScale);
    outW = RoundHalfAway(iw * scale * p.nResolutionX / p.dFactorX);
    outH = RoundHalfAway(ih * scale * p.nResolutionY / p.dFactorY);
    outY = AlignedStart(p.nAlignY, y, height, outH, p.fOffsetY, p.nResolutionY, p.dFactorY);
    outX = AlignedStart(p.nAlignX, x, width, outW, p.fOffsetX, p.nResolutionX, p.dFactorX);
    p.fEffectiveScale = p.nMode == 1 ? 1.0f : p.fScale;
  }
  // An empty rectangle takes no picture, whatever size the mode gave it.
  if (outW < 1 || outH < 1 || sourceWidth < 1 || sourceHeight < 1 || width < 1 || height < 1) return false;
  return dest.StretchBlt(outX, outY, outW, outH, &source, 0, 0, sourceWidth, sourceHeight, SRCCOPY) != FALSE;
}

}  // namespace kuv
