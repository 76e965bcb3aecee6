#include "kuv/stitch/columnengine/tatami_offsets.h"

#include <cmath>

#include "kuv/model/parm/fill_records.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

namespace {

// Beyond this angle from the rows the dividing line is taken as lying along them.
constexpr double kAngleLimit = 1.4;
constexpr double kHalfTurn = 3.141592653589793;

}  // namespace

bool BuildTatamiOffsetSequence(const tagTatamiParm& tatami, double length, double spacing,
                               TatamiOffsetSequence& sequence) {
  switch (tatami.m_byOffsetType) {
    case 0:
      sequence.count = 2;
      sequence.values[0] = length * tatami.m_dOffsetA;
      sequence.values[1] = length * tatami.m_dOffsetB;
      return true;
    case 1: {
      sequence.count = 1;
      const double limit = std::atan(length / spacing);
      double angle = tatami.m_dSplitAngle * kRadiansPerDegree;
      if (std::isnan(angle) || std::isnan(limit)) return false;
      while (angle > limit) angle -= kHalfTurn;
      if (angle < -limit) angle = 0;
      sequence.values[0] = std::tan(angle) * spacing / 2;
      if (-kAngleLimit <= angle && angle <= kAngleLimit) sequence.values[0] -= length / 2;
      return true;
    }
    case 2: {
      const int count = tatami.m_byOffsetCount;
      if (count < 1 || count > tagTatamiParm::kMaxOffsets) return false;
      const double* v = tatami.m_dOffsets;
      sequence.count = count;
      sequence.values[0] = length * (v[count - 1] - v[0]);
      for (int k = 1; k < count; ++k) sequence.values[k] = length * (v[k - 1] - v[k]);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace kuv::columnengine
