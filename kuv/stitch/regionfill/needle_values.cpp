#include "kuv/stitch/regionfill/needle_values.h"

#include <algorithm>
#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::regionfill {

NeedleValues ReadNeedleValues(const tagStitchParamBlock& block, double travelLength,
                              std::span<const su_CalcPoint, 3> referencePoints, BYTE suppress) {
  const tagTatamiParm& tatami = block.m_Tatami;
  NeedleValues values;
  values.tip = tatami.m_byTipType;
  values.length = tatami.m_dLength * 10;
  values.minLength = tatami.m_dMinSpacing * 10;
  values.halfSpacing = tatami.m_dSpacing * 10 * 0.5;
  values.randomShare = tatami.m_dRandom;
  values.travelLength = travelLength;
  values.origin = CalcPointAt(referencePoints[1].x, referencePoints[0].y);
  values.suppress = suppress;
  values.offset = tatami.m_byOffsetType;
  if (values.offset == kOffsetRandom && values.randomShare == 0) values.offset = kOffsetParameter;
  switch (values.offset) {
    case kOffsetParameter:
      values.shift1 = values.length * (1 - tatami.m_dOffsetA);
      values.shift2 = values.length * (1 - tatami.m_dOffsetB);
      break;
    case kOffsetSplitLine: values.angle = tatami.m_dSplitAngle * kPi / 180; break;
    case kOffsetPattern:
      values.patternCount = std::min<int>(tatami.m_byOffsetCount, kMostPatternValues);
      std::copy_n(tatami.m_dOffsets, values.patternCount, values.pattern);
      break;
    default: break;
  }
  return values;
}

bool HasUsableLength(const NeedleValues& values) { return values.length > 0 && std::isfinite(values.length); }

}  // namespace kuv::regionfill
