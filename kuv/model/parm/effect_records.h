// Stitch effect records. Each begins with its switch byte (0 = effect off). The sequin and rhinestone effects
// are in sequin.h with the schemes they own.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/parm/sequin.h"
#include "platform/base/types.h"

namespace kuv {

struct tagAutoJumpParm {
  BYTE m_bOn = 0;  // the defaults of an input style turn it on
  BYTE m_bFixed = 0;
  double m_dMaxLength = 12.1;
  double m_dJumpLength = 7.0;
  BYTE m_byDirection = 1;  // 0 diagonal, 1 straight

  bool operator==(const tagAutoJumpParm&) const = default;
};

struct tagShortStitchParm {
  BYTE m_bOn = 0;
  BYTE m_byType = 0;
  double m_dCriticalRatio = 0.5;
  BYTE m_byMaxCount = 5;
  // A triangular table: row n (1 to 5) holds the shortened lengths of stitches 1 to n, as fractions.
  double m_dRatios[15] = {0.8, 0.85, 0.72, 0.7, 0.9, 0.7, 0.7, 0.9, 0.8, 0.7, 0.7, 0.87, 0.65, 0.83, 0.7};

  bool operator==(const tagShortStitchParm&) const = default;
};

struct tagCompensateParm {
  BYTE m_bOn = 0;
  BYTE m_byType = 0;
  double m_dValue = 0.17;

  bool operator==(const tagCompensateParm&) const = default;
};

// The column underlay of one object. Lengths are in millimetres (read times 10), angles in degrees. The single
// kinds count only while m_bOn is set.
struct tagUnderlayParm {
  BYTE m_bOn = 0;
  BYTE m_bJump = 0;        // every underlay stitch marked as a jump-coded stitch
  double m_dMargin = 0.2;  // both rails pulled in by this, and the column shortened by it at both ends
  // Edge run.
  BYTE m_bContour = 0;  // the defaults of an input style turn it on
  double m_dContourLength = 2.2;
  double m_dMarginInset = 0.2;  // how far the edge run dips into the column at both ends
  // Shorter edge-run stitches on curves (two-rail columns).
  BYTE m_bVariableRun = 0;
  double m_dMinStep = 0.8;
  double m_dArcHeight = 0.05;  // chord tolerance
  // The own step in place of the column's stitch spacing (two-rail columns).
  INT m_nStepOn = 0;
  double m_dStep = 2.0;  // the defaults of an input style give 0.4
  // Tatami legs: tip 0 chisel, 1 square (both with half-way points), 2 pointed.
  BYTE m_bTatami = 0;
  BYTE m_byChiselType = 0;
  double m_dTatamiSpacing = 3.0;  // between legs along the column
  double m_dTatamiLength = 4.0;   // stitch length inside a leg and its return run
  double m_dOffsetAngle = 90.0;   // slant of the legs
  // Zigzag: kind 0 single, 1 double.
  BYTE m_bSawtooth = 0;
  BYTE m_bySawtoothType = 0;
  double m_dSawtoothSpacing = 3.0;
  double m_dSawtoothLength = 5.0;  // stitch length inside a leg
  INT m_nPriority = 0;             // two-rail columns: the zigzag before the edge run
  // Stitch length of the centre return run of the single zigzag of two-rail columns, used within 0.1..12.1.
  double m_dRunStep = 2.0;
  // Grid: needle points anywhere (0), on the crossings (1) or between them (2).
  BYTE m_bGrid = 0;
  BYTE m_byGridPointType = 0;
  double m_dGridAngle = 90.0;  // the second direction
  double m_dGridSpacing = 3.0;
  // Lines across each rung.
  BYTE m_bVertical = 0;
  double m_dVerticalLength = 2.2;  // stitch length along a line
  BYTE m_byVerticalCount = 1;      // lines per rung

  bool operator==(const tagUnderlayParm&) const = default;
};
using tagUnderlayParam = tagUnderlayParm;

// Smart corners.
struct tagAngleEffectParm {
  BYTE m_bOn = 0;
  BYTE m_bNewCorner = 0;
  BYTE m_bMiter = 0;
  double m_dMiterAngle = 90.0;
  double m_dMiterOverlap = 0.5;
  BYTE m_bCap = 1;
  double m_dCapAngle = 45.0;
  double m_dCapOverlap = 1.0;
  double m_dMaxLength = 8.0;

  bool operator==(const tagAngleEffectParm&) const = default;
};

// Sawtooth edge. A side of type 0 works with its ratios, any other type with maximum, minimum and random factor.
struct tagSawtoothParm {
  BYTE m_bOn = 0;
  BYTE m_byType = 0;
  BYTE m_byLevel = 0;
  double m_dRange = 3.0;  // the only length of the record
  INT m_nNewSawtooth = 0;
  BYTE m_byMethod = 2;
  INT m_nInterval1 = 0;
  INT m_nInterval2 = 0;
  BYTE m_bySide1State = 0;
  BYTE m_bySide1Method = 0;
  BYTE m_bySide1Type = 0;
  BYTE m_bySide1Count = 2;
  double m_dSide1Threshold = 0.4;
  double m_dSide1Ratios[10] = {-0.2, -0.33, -0.28, -0.24, -0.2, -0.23, -0.27, -0.33, -0.29, -0.25};
  double m_dSide1Max = -0.2;
  double m_dSide1Min = -0.33;
  double m_dSide1Random = 0.25;
  BYTE m_bySide2Type = 0;
  BYTE m_bySide2Count = 2;
  double m_dSide2Ratios[10] = {-0.2, -0.33, -0.28, -0.24, -0.2, -0.23, -0.27, -0.33, -0.29, -0.25};
  double m_dSide2Max = -0.2;
  double m_dSide2Min = -0.33;
  double m_dSide2Random = 0.25;

  bool operator==(const tagSawtoothParm&) const = default;
};

// Gradient fill.
struct tagDegradeParm {
  BYTE m_bOn = 0;
  BYTE m_byType = 0;  // one of eight
  double m_dMaxSpacing = 2.0;
  double m_dMinSpacing = 0.4;

  bool operator==(const tagDegradeParm&) const = default;
};

// Flexible split. The shape is in the ordinal form and owned by the record.
struct tagTextureEffectParm {
  tagTextureEffectParm() = default;
  tagTextureEffectParm(const tagTextureEffectParm&) = delete;
  tagTextureEffectParm& operator=(const tagTextureEffectParm&) = delete;
  ~tagTextureEffectParm();

  BYTE m_bOn = 0;
  BYTE m_byType = 0;  // one of four
  DesignPointList m_Points;
  GroupIndexList m_Groups;
  double m_dSizeX = 6.0;
  double m_dSizeY = 6.0;
  double m_dRotation = 0.0;  // degrees
  double m_dInset = 0.0;     // a fraction
  double m_dColumnSpacing = 6.0;
  double m_dColumnOffset = 0.0;
  double m_dRowSpacing = 6.0;
  double m_dRowOffset = 0.0;
};

// The five spare effect slots: no record type was ever defined for them, so they stay empty.
struct tagSpareEffectParm {};

}  // namespace kuv
