// A piece of imported machine stitches as the stitch recognition hands it to the importer: a run of stitches taken
// over unchanged, or a column given by its two rails.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/list.h"

namespace kuv {

enum TapeKind : int {
  kTapeManual = 0,      // stitches taken over unchanged
  kTapeAdjustLine = 1,  // known to the importer; the recognition never makes it
  kTapeColumn = 2,      // an opposite-edge column: rail A's control points, then rail B's
};

enum TapeColumnStyle : int {
  kTapeZigzag = 0,
  kTapeBackAndForthRuns = 1,
};

// The three lists are allocated with the piece and owned by it until the consumer of the piece list takes them
// over (ReleaseTapeData frees them). A manual piece sets only kind, block, points and stitches.
struct TAPE_DATA {
  int kind = kTapeManual;
  int block = 0;                         // colour block, counted from 0
  int style = kTapeZigzag;               // columns only
  double spacing = 0;                    // columns only: distance between neighbouring crossings / 10
  DesignPointList* points = nullptr;     // manual: working points (mark and kind 0); column: rail A then rail B
  GroupIndexList* groups = nullptr;      // columns only: rail A's first and last node, then rail B's
  StitchPointList* stitches = nullptr;   // the piece's stitches in order
  tagsu_dPOINT start;                    // columns only: rail A's first control point (x, y, mark, kind)
  tagsu_dPOINT end;                      // columns only: rail B's last control point
};

using TapeDataList = CList<TAPE_DATA, TAPE_DATA>;

inline void ReleaseTapeData(TAPE_DATA& piece) {
  delete piece.points;
  delete piece.groups;
  delete piece.stitches;
  piece.points = nullptr;
  piece.groups = nullptr;
  piece.stitches = nullptr;
}

// Frees every piece's lists and empties the list.
inline void ReleaseTapeData(TapeDataList& pieces) {
  for (TAPE_DATA& piece : pieces) ReleaseTapeData(piece);
  pieces.RemoveAll();
}

}  // namespace kuv
