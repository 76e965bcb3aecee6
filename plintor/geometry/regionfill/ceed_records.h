// The records the fill engine works on besides its points (tagCEED_POINT, plintor/base/curvepoint.h): the input
// outlines and their pattern records, the parameter block of one fill, the units the region is split into and the
// parts the units are grouped in.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/sysparams.h"
#include "plintor/geometry/regionfill/ceed_pattern.h"
#include "plintor/geometry/regionfill/ceed_slant.h"

namespace plintor {

// Outline kinds.
constexpr int CEED_OUTLINE_REGION = 1;
constexpr int CEED_OUTLINE_CROSSING = 16;  // a line whose crossings become needle positions
constexpr int CEED_OUTLINE_GAP = 17;       // an area left without inner needle positions
constexpr int CEED_OUTLINE_PATTERN = 702;  // an area with its own needle pattern
constexpr int CEED_OUTLINE_SLANT = 703;    // an area with its own slant texture
constexpr int CEED_OUTLINE_UNTOUCHED = -1000;

// Whole-fill pattern kinds (m_nPatKind): a needle pattern, a slant texture, none (0).
constexpr int CEED_PATTERN_NEEDLES = 702;
constexpr int CEED_PATTERN_SLANT = 703;

// One input outline; its points follow those of the outlines before it in the input point array.
struct tagCEED_OUTLINE {
  int32_t nPoints;  // 0: an outline without points
  BYTE bClosed;
  int32_t nKind;
  POSITION posPattern;  // kinds 702 and 703: the pattern's position in the owner's pattern list
};

// What SetParams makes of one outline: its kind (702 or 703 with the pattern loaded, -1 when the pattern is
// missing, otherwise the outline's kind) and, for the two pattern kinds, the pattern.
struct tagCEED_OUTLINE_FILL {
  int32_t nKind;
  union {
    tagCEED_PATTERN pattern;
    tagCEED_SLANT slant;
  };
};

// The parameter block of one fill.
struct tagCEED_PARAMS {
  int32_t nRefX;  // reference point (x is not read)
  int32_t nRefY;
  double dDensity;  // distance between rows
  POINT ptStart;
  POINT ptEnd;
  POINT ptDirection[2];  // the direction line: the rows run along it
  double dMinStep;
  double dMaxStep;
  int32_t nUnderlay;  // 0 none, 1 grid, 2 border, 3 wrap, 4 wrap and border, 5 grid and border
  int32_t nBorderType;
  int32_t nTravelInset;
  int32_t nTravelStep;
  double dUnderlayDensity;
  int32_t nUnderlayStep;
  int32_t nUnderlayEdge;
  int32_t nPatKind;  // 702 needle pattern, 703 slant texture, anything else none
  POSITION posPattern;
  int32_t nBorderMode;  // 0 border and fill, 1 the border only, 2 the input points are the border
  int32_t bSnapBorder;
  int32_t bTraceChains;
  tagLOCK_STITCH_PARA lock;
};

// One band of the region between two rows; row A has the smaller y.
struct tagCEED_UNIT {
  int32_t nState;  // 0 unvisited, 1 visited
  int32_t iLeftA;  // border point indexes of the ends of rows A and B
  int32_t iRightA;
  int32_t iLeftB;
  int32_t iRightB;
  int32_t nLinks;
  int32_t* pLinks;  // linked unit indexes
  BYTE* pSides;     // per link: 1 the linked unit joins at row B, 0 at row A
};

// Where a fill (or one part of it) is entered and left: the requested point, its border point, the border point's
// index and its unit, for both ends, and the lead-in flag. Thirteen words, as the engine keeps them.
struct tagCEED_ENDS {
  POINT ptStart;
  POINT ptStartB;
  int32_t iStartB;
  int32_t iStartUnit;  // in a part: the position in the part's unit list
  POINT ptEnd;
  POINT ptEndB;
  int32_t iEndB;
  int32_t iEndUnit;
  int32_t bLeadIn;
};

// The start-lock record as nested engines copy it: the recorded flag and the five points (start point, its border
// point, the opposite point of its row, the near and far points of the adjacent row).
struct tagCEED_START_LOCK {
  int32_t nRecorded;
  POINT pts[5];
};

// A group of linked units filled in one go.
struct tagCEED_PART {
  int32_t nUnits;
  int32_t* pUnits;
  int32_t* pOrder;  // visiting order
  tagCEED_ENDS ends;
};

// Turn marks of border points (outer contours; a hole's marks are 4 higher). Both neighbours of a lowest turn lie
// above it, those of a highest turn below; the open kinds are turns whose neighbours are no crossing pair of their
// row.
constexpr BYTE CEED_TURN_OPEN_HIGHEST = 1;
constexpr BYTE CEED_TURN_OPEN_LOWEST = 2;
constexpr BYTE CEED_TURN_LOWEST = 3;
constexpr BYTE CEED_TURN_HIGHEST = 4;
constexpr BYTE CEED_TURN_HOLE = 4;

// One row of the row table.
struct tagCEED_ROW {
  int32_t y;
  BYTE byKind;  // 1 a spaced row, 0 a turning row or a border end row
};

// The crossings of one pattern area with the fill rows: the x values row by row (ascending within a row), and
// behind them one start per row from nFirstRow to nLastRow plus a closing entry equal to nCount.
struct tagCEED_AREA_ROWS {
  int32_t nCount;  // 0: the area meets no fill row
  int32_t* pX;
  int32_t* pRowStart;
  int32_t nFirstRow;
  int32_t nLastRow;
  int32_t nOutline;  // its outline fill record holds the area's pattern
};

// Kinds of the fill pass's output points (the first flag byte).
constexpr BYTE CEED_KIND_INNER = 0;
constexpr BYTE CEED_KIND_LEFT_END = 1;   // the row end with the smaller x
constexpr BYTE CEED_KIND_RIGHT_END = 2;  // the row end with the larger x (for equal x: the start)
constexpr BYTE CEED_KIND_TRAVEL = 255;

}  // namespace plintor
