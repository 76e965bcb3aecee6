// The records exchanged with the region kernel: input curves, the parameter block a job fills, and the
// sub-records the kernel copies out of it. All lengths are doubles in the design unit, angles radians,
// coordinates ints with y pointing down.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/density_step.h"
#include "plintor/base/sysparams.h"

namespace plintor {

// The integer point of rails, stitch pairs and results.
using tagPOINT = POINT;

// Marks of needle points (tagCEED_POINT::byKind of an output point).
constexpr BYTE NEEDLE_MARK_INNER = 0;          // split point or point of a travel path
constexpr BYTE NEEDLE_MARK_CORNER = 66;        // 'B': corner point of the corner treatment
constexpr BYTE NEEDLE_MARK_TRAVEL = 85;        // 'U': travel point of the column assembly
constexpr BYTE NEEDLE_MARK_STROKE_END = 98;    // 'b': a stroke's end on a rail
constexpr BYTE NEEDLE_MARK_DELETED = 255;      // dropped by the compaction that ends a pass

// Kinds of input curves.
constexpr int KCURVE_RAIL_A = 2;
constexpr int KCURVE_RAIL_B = 3;
constexpr int KCURVE_INNER_RUN = 16;
constexpr int KCURVE_PATTERN = 702;  // owns no input points
constexpr int KCURVE_SLANT = 703;    // owns no input points

// One input curve. Its points follow those of the curve before it in the input array.
struct tagKERNEL_CURVE {
  int nPoints;
  BYTE bClosed;
  int nKind;
  int nSpare;  // not read by the kernel
  // Overlay kinds: the owner pointer held by the overlay outline's attribute block, which finds the overlay
  // object in the stitch object's outline list.
  const void* pOverlayRef;
  BYTE overlayData[52];  // laid out by the overlay code
};

// A direction line drawn across the column, with the input node indices between which it meets each rail.
// Also known as tagRUNG_LINE.
struct tagKERNEL_DIRLINE {
  int x0, y0;  // rail-A side
  int x1, y1;  // rail-B side
  int nA0 = -1, nA1 = -1;
  int nB0 = -1, nB1 = -1;
};

// A rung of an alteration curve is handed out as a direction line.
using tagRUNG = tagKERNEL_DIRLINE;

struct tagDIRLINE_SET {
  tagKERNEL_DIRLINE* pLines;
  int nCount;
};

// Start and end caps of a column are the lock and fix plan of its object (tagCAP_PARA, plintor/base/sysparams.h):
// the end kind is read as 0 none, 1 pointed, 2 across, 3 fan or single turn; the start kind as 0 none, 1 pointed,
// 2 across; the length is the cap step and the count the cap count.

// Travel runs of a column.
struct tagKERNEL_RUN_PARA {
  int nKind;  // travel kind 1..7; anything else takes the default route
  double dLength1;
  double dRunStep;
  double dLength3;
};

// Splitting of long strokes.
struct tagKERNEL_EDGE_PARA {
  int nSplitKind;  // 0 none, 1 equal pieces, 2 by weights, 3 fixed end pieces
  int nSplitCount;
  int* pSplitWeights;
  double dSplitEnds[2];  // kind 3: first and last piece
  int bThinOut;
  int bThinAlternate;
};

// Variation of rail points (short stitches and rough edges).
struct tagKERNEL_EXTRA_PARA {
  int bChain;
  int bByRatio;
  double dRatioLimit;
  int nModeA;
  int nGroupA;
  double* pFracA;
  int nModeB;
  int nGroupB;
  double* pFracB;
  double dVariation;
};

// Where the needle enters and leaves a column, and how it travels inside it: 25 ints. The names are those of the
// column plan that fills the record; the comments give the roles the caps and the default route read.
struct tagCOLUMN_ROUTE {
  int bSplit;            // travel flag: 0 a plain column (caps only), else the needle travels inside the column
  POINT ptEntry;         // start point: where the needle arrives
  POINT ptExit;          // end point: where the needle leaves
  int nEntryRail;        // entry side: 0 rail A, 1 rail B
  int nEntryRung;        // entry point index: the column's first point on the entry rail (0: the column start)
  int nExitRail;         // exit side
  int nExitRung;         // pass-end index: the rung count - 1 when the column is stitched in one pass
  int nRungs;            // rung count n
  int nEntryFootAt;      // use-rung flag: the start edge is the entry rung, not the two start-edge points
  POINT ptEntryFootA;    // start edge E0
  POINT ptEntryFootB;    // start edge E1
  int nTurnDir;          // entry backward flag: the pointed start walks towards lower rung indices
  int nTurnRung;         // entry rung index
  POINT ptExitFootOwn;   // end edge F0
  POINT ptExitFootOther; // end edge F1
  int nExitFirst;        // lead-in rung: where the lead-in hands over with half spacing
  int nExitSecond;       // exit rung index
  int bForward;          // entry direction: -1, 0 or 1
  int bBackward;         // exit direction: -1, 0 or 1
};

// The parameter block a job fills and the kernel copies (with clamps) when it is set up.
struct tagKERNEL_PARA {
  tagCAP_PARA cap;
  tagKERNEL_RUN_PARA run;
  POINT ptStart;
  POINT ptEnd;
  int bHalfShift;
  int bCarryCheck;
  int nPairMode;  // 1 by length, 2 by angle or projection
  int bDensityTable;
  double dEndFraction;
  double dCarrySeed;  // only its size against 1.0 counts
  int nDensityKind;   // 0, 1, 2, 3, 11..19
  tagDENSITY_STEP* pDensityTable;
  int nDensityRows;
  tagDIRLINE_SET dirLines;
  POINT* pSplitPts;
  int* pSplitCountA;
  int* pSplitCountB;
  int bSplitPts;
  int bOverlayOnRailA;
  int nStitchPairs;  // 0: derive it from the step
  double dStep;
  double dMinLen;
  double dMaxLen;
  int nRepeatCount;
  tagKERNEL_EDGE_PARA edge;
  int bHalfSpacing;
  int bFillMode;
  double dWidth;  // spacing value; half of it is the step with either flag above
  int nCornerMode;
  double dCornerAngle;
  tagKERNEL_EXTRA_PARA extra;
};

// A row-indexed pixel set: row r holds pX[pRowStart[r - nYMin]] up to pX[pRowStart[r - nYMin + 1]], ascending.
struct tagROW_SET {
  const int* pX;
  const int* pRowStart;
  int nYMin;
  int nYMax;
};

}  // namespace plintor
