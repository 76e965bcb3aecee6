// The statistics collected object by object over a design or a selection: how many objects of each kind, and how
// many points, curves and needle positions they carry. Each object's class adds its own share.
#pragma once

#include "platform/base/string_collections.h"

namespace plintor {

// The vector-shape counters, in the record's order.
enum StatsShapeKind : int {
  STATS_CURVE,
  STATS_EDIT_CURVE,
  STATS_ALTER_CURVE,
  STATS_RECTANGLE,
  STATS_TRAPEZIA,
  STATS_ELLIPSE,
  STATS_POLYGON,
  STATS_POLYLINE,
  STATS_SPLINE,
  STATS_BEZIER,
  STATS_ARC,
  STATS_CIRCLE,
  STATS_LINE,
  STATS_POINT,
  STATS_SHAPE_KINDS
};

// Stitch kinds with a counter and a needle-position total, in the record's order: 200, 201, 202, 212, 203-211,
// 600, 213-217, 223, 218, 219, 221.
constexpr int STATS_STITCH_KINDS = 23;

struct tagDESIGN_STATS {
  int nShapes = 0;          // vector shapes and texts
  int nShapePoints = 0;     // their point total
  int nMaxShapePoints = 0;  // the largest point count of one shape
  int nCurves = 0;          // curve total of all objects
  int nGroups = 0;
  int nShapeKind[STATS_SHAPE_KINDS] = {};
  int nTexts = 0;
  int nTexts2 = 0;
  int nWords = 0;
  int nTextTotal = 0;
  CStringArray images;  // the names of the images met
  int nOleObjects = 0;
  int nStitchObjects = 0;
  int nStitchKind[STATS_STITCH_KINDS] = {};
  int nStitchPositions[STATS_STITCH_KINDS] = {};
};

}  // namespace plintor
