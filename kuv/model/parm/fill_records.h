// Settings of the stitch types that fill an area or run along an outline in a pattern. Point and group lists of
// these records are in the ordinal form (group ends are indexes into the record's own point list); a record owns
// its lists, and the group payloads with them.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// Tatami; curve tatami uses the same layout. Its comparison reads only the offsets in use.
struct tagTatamiParm {
  static constexpr int kMaxOffsets = 16;

  BYTE m_byOffsetType = 0;
  double m_dSpacing = 0.4;
  double m_dLength = 4.0;
  double m_dMinSpacing = 0.4;
  BYTE m_byTipType = 0;  // 0 chisel, 1 square, 2 point
  double m_dTatamiValue = 0.5;
  double m_dOffsetA = 0.25;
  double m_dOffsetB = 0.25;
  double m_dSplitAngle = 90.0;
  BYTE m_byOffsetCount = 1;  // values of m_dOffsets in use
  double m_dOffsets[kMaxOffsets] = {};  // 1 or more: a percentage; below 1: a fraction
  double m_dRandom = 0.0;
};

struct tagGridParm {
  BYTE m_byPointType = 0;  // 0 anywhere, 1 on the intersections, 2 between them except at the edge
  double m_dSpacing = 1.6;
  double m_dLength = 2.0;
  BYTE m_bSecondLayer = 0;  // the defaults of an input style turn it on
  double m_dSecondAngle = 90.0;
  INT m_nFullRun = 0;
  INT m_nGridValue = 0;

  bool operator==(const tagGridParm&) const = default;
};

struct tagMotifParm {
  tagMotifParm() = default;
  tagMotifParm(const tagMotifParm&) = delete;  // copies go through CopyParmRecord (payloads are owned)
  tagMotifParm& operator=(const tagMotifParm&) = delete;
  ~tagMotifParm();

  BYTE m_byMode = 0;
  CString m_strName;
  DesignPointList m_Points;
  GroupIndexList m_Groups;
  double m_dSizeX = 4.0;
  double m_dSizeY = 4.0;
  double m_dMotifValue = 0.0;
  double m_dColumnSpacing = 4.0;
  double m_dColumnOffset = 0.0;
  double m_dRowSpacing = 4.0;
  double m_dRowOffset = 0.0;
  BYTE m_byFireworks = 0;
  BYTE m_byDensity = 0;
  double m_dGradientRatio = 0.3;
};

struct tagTextureParm {
  tagTextureParm() = default;
  tagTextureParm(const tagTextureParm&) = delete;
  tagTextureParm& operator=(const tagTextureParm&) = delete;
  ~tagTextureParm();

  BYTE m_byType = 0;
  DesignPointList m_Points;
  GroupIndexList m_Groups;
  double m_dSizeX = 6.0;
  double m_dSizeY = 6.0;
  double m_dColumnSpacing = 6.0;
  double m_dColumnOffset = 0.0;
  double m_dRowSpacing = 6.0;
  double m_dRowOffset = 0.0;
  double m_dStitchSpacing = 0.4;
  double m_dStitchLength = 4.0;
  double m_dMinStep = 0.4;
  double m_dOffset = 0.25;  // a factor from 0 to 1
  double m_dRandom = 0.0;
};

// Cross stitch. Copies and comparisons leave out the mode byte; the name compares without regard to case.
struct tagCrossParm {
  BYTE m_byMode = 0;
  CString m_strName;
  DesignPointList m_Points;
  double m_dSizeX = 4.0;
  double m_dSizeY = 4.0;
};

// Towel (chenille). The new method uses the intervals, the angle and the link step; the old one the spacing and
// the two lengths.
struct tagTowelParm {
  BYTE m_byMode = 0;
  double m_dSpacing = 0.4;
  double m_dStitchLength = 3.6;
  double m_dTowelLength = 0.4;
  INT m_nNewTowel = 0;
  INT m_nNewAction = 0;
  double m_dRowInterval = 2.0;
  double m_dColumnInterval = 2.0;
  double m_dAngle = 0.0;
  double m_dLinkStep = 2.0;

  bool operator==(const tagTowelParm&) const = default;
};

struct tagSimpleTowelParm {
  BYTE m_byMode = 0;
  double m_dSpacing = 3.0;
  double m_dTowelLength = 2.0;
  double m_dOffset = 0.5;
  BYTE m_bSequin = 1;
  BYTE m_bNewAction = 0;
  double m_dLinkStep = 2.0;
  BYTE m_bNewSimpleTowel = 0;

  bool operator==(const tagSimpleTowelParm&) const = default;
};

// Boring (cut-work holes). The last four fields apply to flocking only.
struct tagChongKongParm {
  BYTE m_byMode = 0;
  double m_dColumnSpacing = 3.0;
  double m_dRowSpacing = 2.0;
  double m_dAngle = 0.0;
  BYTE m_byFillMode = 0;  // 0 boring, 1 flocking, 2 flat embroidery
  INT m_nBorderStitch = 0;
  double m_dStep = 2.0;
  INT m_nSameColumn = 0;
  INT m_nSameRow = 0;

  bool operator==(const tagChongKongParm&) const = default;
};

// Outline screw.
struct tagScrewParm {
  BYTE m_byMode = 0;
  double m_dRunStep = 2.0;
  double m_dScrewSpacing = 4.0;
  double m_dScrewWidth = 80.0;
  double m_dScrewHeight = 6.0;
  double m_dScrewOverlap = 2.0;

  bool operator==(const tagScrewParm&) const = default;
};

// The records of stitch types 6, 8 and 9 are known only by the values the generation block gives them; no
// operation on parameter sets creates them.
struct tagStitchType6Parm {
  BYTE m_byMode = 0;
  double m_dValues[5] = {0.4, 2.0, 6.0, 0.0, 1.0};

  bool operator==(const tagStitchType6Parm&) const = default;
};

struct tagStitchType8Parm {
  BYTE m_byMode = 0;
  double m_dValue1 = 3.0;
  double m_dValue2 = 2.0;
  double m_dValue3 = 0.8;
  BYTE m_byValue = 0;
  double m_dValue4 = 0.8;
  double m_dValue5 = 0.05;

  bool operator==(const tagStitchType8Parm&) const = default;
};

struct tagStitchType9Parm {
  BYTE m_byMode = 0;
  double m_dValue1 = 2.5;
  double m_dValue2 = 1.0;
  INT m_nValue = 10;  // four bytes in the stored blocks
  double m_dValue3 = 0.5;
  double m_dValue4 = 12.1;

  bool operator==(const tagStitchType9Parm&) const = default;
};

}  // namespace kuv
