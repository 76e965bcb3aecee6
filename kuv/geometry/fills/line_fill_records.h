// The records that the stages of the region line fill hand each other: the fill record, the per-pass record,
// the engine's own context record and the state it shares across stages.
#pragma once

#include <cstddef>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"

namespace kuv {

struct ScanLink;

// Record kinds of tagStitch_Fill::kind.
enum FillRecordKind : BYTE {
  kFillFinished = 0,      // added by the finishing stage
  kFillRunPoint = 1,      // run point through a block
  kFillSegmentEnd = 4,    // end of a scan segment
  kFillLinkThrough = 5,   // connection through a neighbouring line
  kFillRunLeadIn = 7,     // connection on the previous line before a forward run
  kFillLineBeyond = 8,    // connection when the previous record lies one line beyond
  kFillFromRunPoint = 9,  // connection from a run point on the same line
};

inline constexpr BYTE kLineMarkerStart = 90;
inline constexpr BYTE kLineMarkerEnd = 91;

// 64 bytes; lists of it are stored as a count and the records field by field.
struct tagStitch_Fill {
  double x = 0;
  double y = 0;
  BYTE attr1 = 0;  // not used by this engine
  BYTE attr2 = 0;
  BYTE attr3 = 0;  // attributes 3 to 5 go into the needle point (mode 12: 13 / 14 at line ends)
  BYTE attr4 = 0;
  BYTE attr5 = 0;
  BYTE passMark = 0;          // pass number + 1
  WORD reserved22 = 0;        // not used by this engine
  BYTE lineMarker = 0;        // kLineMarkerStart / kLineMarkerEnd on scan segment ends, else 0
  INT blockSerial = -1;       // the fill block that produced the record
  SHORT group = 0;            // always 0 here
  INT line = -1;              // scan line of the crossing or link
  INT edge = -1;              // contour edge of the crossing
  SHORT position = 0;         // position of the crossing on its line, from 1
  BYTE kind = kFillFinished;  // FillRecordKind
  INT reserved48 = -1;        // not used by this engine
  BYTE direction = 0;         // direction flag of the block walk that emitted a segment
  INT linkSerial = 0;
  INT order = 0;  // segment ends: the link's place in its block from 1; run points: turning number or 0
};
static_assert(offsetof(tagStitch_Fill, attr1) == 16 && offsetof(tagStitch_Fill, passMark) == 21 &&
              offsetof(tagStitch_Fill, lineMarker) == 24 && offsetof(tagStitch_Fill, blockSerial) == 28 &&
              offsetof(tagStitch_Fill, group) == 32 && offsetof(tagStitch_Fill, line) == 36 &&
              offsetof(tagStitch_Fill, edge) == 40 && offsetof(tagStitch_Fill, position) == 44 &&
              offsetof(tagStitch_Fill, kind) == 46 && offsetof(tagStitch_Fill, reserved48) == 48 &&
              offsetof(tagStitch_Fill, direction) == 52 && offsetof(tagStitch_Fill, linkSerial) == 56 &&
              offsetof(tagStitch_Fill, order) == 60 && sizeof(tagStitch_Fill) == 64);

// The fill records of one pass (block size 10).
using StitchFillList = CList<tagStitch_Fill, tagStitch_Fill>;

// One per pass. The two vectors are scratch space of the block walk during the pass.
struct FillPassInfo {
  std::vector<tagsu_dPOINT> turningPoints;
  std::vector<ScanLink*> turningLinks;  // the link of each turning point
  BYTE rotated = 0;                     // 1: the previous pass's records lie in the unrotated frame
  double angle = 0;                     // degrees
  double centreX = 0;
  double centreY = 0;

  void ClearScratch() {
    turningPoints.clear();
    turningLinks.clear();
  }
};

// What the line fill keeps in its caller's generation context.
struct LineFillContext {
  double lineSpacing = 0;
  FillPassInfo passes[2];
  FillPassInfo* current = nullptr;
};

// State that the stages share for the duration of one fill. It is per thread: one fill runs at a time on a
// thread, and a fill on a worker thread does not disturb one on the interface thread.
struct LineFillState {
  BYTE mode = 0;            // 10 satin region, 12 simple towel, other values towel; 0 between fills
  double lineSpacing = 0;   // design units
  int turningPoints = 0;    // reset at the start of every pass
  int nextBlockSerial = 1;  // reset at the start of every block plan
};
LineFillState& LineFillShared();

// The base line of a pass lies this far left of the region's box.
inline constexpr double kBaseLineShift = 20.0;

// A design coordinate on the region's integer grid (one design unit per cell) with the grid origin o.
int RegionGridCoordinate(double value, double origin);

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::tagStitch_Fill>
    : plat::wire::Layout<
          kuv::tagStitch_Fill, 64, plat::wire::Field<&kuv::tagStitch_Fill::x, 0>,
          plat::wire::Field<&kuv::tagStitch_Fill::y, 8>, plat::wire::Field<&kuv::tagStitch_Fill::attr1, 16>,
          plat::wire::Field<&kuv::tagStitch_Fill::attr2, 17>, plat::wire::Field<&kuv::tagStitch_Fill::attr3, 18>,
          plat::wire::Field<&kuv::tagStitch_Fill::attr4, 19>, plat::wire::Field<&kuv::tagStitch_Fill::attr5, 20>,
          plat::wire::Field<&kuv::tagStitch_Fill::passMark, 21>,
          plat::wire::Field<&kuv::tagStitch_Fill::reserved22, 22>,
          plat::wire::Field<&kuv::tagStitch_Fill::lineMarker, 24>, plat::wire::Pad<25, 3>,
          plat::wire::Field<&kuv::tagStitch_Fill::blockSerial, 28>, plat::wire::Field<&kuv::tagStitch_Fill::group, 32>,
          plat::wire::Pad<34, 2>, plat::wire::Field<&kuv::tagStitch_Fill::line, 36>,
          plat::wire::Field<&kuv::tagStitch_Fill::edge, 40>, plat::wire::Field<&kuv::tagStitch_Fill::position, 44>,
          plat::wire::Field<&kuv::tagStitch_Fill::kind, 46>, plat::wire::Pad<47, 1>,
          plat::wire::Field<&kuv::tagStitch_Fill::reserved48, 48>,
          plat::wire::Field<&kuv::tagStitch_Fill::direction, 52>, plat::wire::Pad<53, 3>,
          plat::wire::Field<&kuv::tagStitch_Fill::linkSerial, 56>, plat::wire::Field<&kuv::tagStitch_Fill::order, 60>> {
};
