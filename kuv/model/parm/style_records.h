// The records that belong to one input style each: centre line, inlay and text. (The compound-fill style's record
// is a single owned byte in the set.)
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// Centre line; constructor and defaults agree.
struct tagMidlineParm {
  double m_dWidth = 3.0;
  double m_dOffsetRatio = 0.5;
  double m_dCornerFactor = 0.5;
  double m_dTipAngle = 15.0;  // degrees
  INT m_nUnderlayLine = 1;

  bool operator==(const tagMidlineParm&) const = default;
};

// Inlay (appliqué): placement, tack-down (none, running, E-stitch or zigzag) and cover stitches.
// Frame move-out codes: 0 stop, 1 colour change, 2 none.
struct tagInlayParm {
  BYTE m_byPlacementMode = 0;  // 0 pre-cut, 1 trim on the spot
  double m_dPlacementLength = 2.5;
  double m_dPlacementOffset = 0.0;
  BYTE m_byPlacementFrameOut = 1;
  BYTE m_byTackStitch = 3;  // 0 none, 1 running, 2 E-stitch, 3 zigzag
  double m_dTackRunLength = 1.5;
  double m_dTackRunOffset = 0.0;
  double m_dTackESpacing = 3.0;
  BYTE m_byTackERunCount = 1;
  double m_dTackEWidth = 3.0;
  double m_dTackEInner = 0.7;
  double m_dTackEOuter = 0.3;
  double m_dTackZigzagSpacing = 3.0;
  BYTE m_byTackZigzagCount = 1;
  double m_dTackZigzagWidth = 3.0;
  double m_dTackZigzagInner = 0.7;
  double m_dTackZigzagOuter = 0.3;
  BYTE m_byTackFrameOut = 0;  // InitInlayParm gives 1
  double m_dCoverWidth = 4.0;
  double m_dCoverInward = 0.7;
  double m_dCoverOutward = 0.3;
  double m_dFrameOutX = 0.0;
  double m_dFrameOutY = 100.0;

  bool operator==(const tagInlayParm&) const = default;
};

// The constructor values with a colour change after the tack-down stitches.
void InitInlayParm(tagInlayParm& parm);

// Lettering of text objects, built with the values of InitTextParm. m_dLayout holds the baseline values of every
// baseline type; which positions count depends on m_byLayoutKind (TextLayoutPositionsOf).
struct tagTextParm {
  CString m_strFont = u"Arial";
  INT m_nSize = 12;
  CStringList m_Lines;
  BYTE m_byTextFlag1 = 1;  // the size is compared only while it is 0
  BYTE m_byStyleBits = 0;  // bits 0 to 2
  BYTE m_byFillKind = 0;   // 0 rotated fill, 1 compound fill
  BYTE m_bMatchEnds = 0;
  double m_dCornerAngle = 120.0;
  double m_dCornerFactor = 0.6;
  BYTE m_bSeparateSerifs = 0;
  BYTE m_bBreakAngle = 1;
  double m_dBreakAngle = 87.0;
  BYTE m_bCreateOverlap = 1;
  double m_dTJoint = 0.3;
  double m_dOJoint = 0.1;
  double m_dFillAngle = 0.0;
  double m_dHeight = 10.0;
  double m_dWidthPercent = 100.0;
  double m_dItalicAngle = 0.0;
  BYTE m_byLayoutKind = 0;  // baseline type 0 to 9
  double m_dLayout[24] = {0.0,  0.0,  100.0, 0.0,   50.0, 50.0, 90.0, 180.0, 0.0,   50.0,  50.0, 90.0,
                          180.0, 0.0, 50.0,  50.0,  90.0, 0.0,  50.0, 50.0,  90.0, 270.0, 270.0, 100.0};
  BYTE m_byBaselinePosition = 0;
  BYTE m_byLayoutDirection = 0;  // 0 along the baseline, 1 as designed
  double m_dLayoutExtra = 0.0;
  BYTE m_byAlignment = 1;
  double m_dLetterSpacing = 0.0;  // percent of the height
  double m_dLineSpacing = 50.0;   // percent of the height
  BYTE m_byLetterOrder = 0;
  BYTE m_byLineOrder = 0;
  BYTE m_byCentreOut = 0;
  BYTE m_byConnection = 0;  // 0 as digitized, 1 nearest point, 2 at the bottom of the letters
};

// Font "Arial" at 12, no lines, every lettering field at its default.
void InitTextParm(tagTextParm& parm);

// The program-wide default text parameters: new lettering starts from them; kept in Parm\ObjectParm.opt.
inline tagTextParm g_DefaultTextParm;

// Positions of m_dLayout that belong to a baseline type (none for a type above 9).
struct TextLayoutPositions {
  const int* first = nullptr;
  int count = 0;
};
TextLayoutPositions TextLayoutPositionsOf(BYTE layoutKind);

}  // namespace kuv
