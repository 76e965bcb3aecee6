// The motif made of design objects, repeated along the path piece by piece (segment line) or at even spacing along
// the whole path.
#include "kuv/stitch/paths/motif_paths.h"

#include <cmath>
#include <vector>

#include "kuv/formats/arc_points.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/paths/motif_placement.h"
#include "kuv/stitch/paths/path_entries.h"

namespace kuv {

namespace {

constexpr double kPathTolerance = 0.4;
constexpr double kDropDistance = 0.01;
constexpr double kSamePoint = 1e-6;
// Copies along a straight piece repeat only at spacings of this much or more (mm).
constexpr double kRepeatSpacing = 0.01;
constexpr BYTE kDivideTruncated = 5;
constexpr BYTE kDivideRounded = 10;

// One object of the motif as a copy uses it: an outline walked segment by segment, or needle points mapped as
// they are.
struct MotifPart {
  std::vector<tagsu_dPOINT> outline;
  const StitchPointList* stitches = nullptr;
};

bool HasOutline(const CDrawObject& object) {
  const auto kind = ObjectKind(object.Kind);
  return kind == ObjectKind::Ellipse || kind == ObjectKind::Rectangle || kind == ObjectKind::Polyline;
}

// The motif's objects read once for all copies; a closed rectangle is walked round with its first point again.
std::vector<MotifPart> ReadMotifParts(const tagFirework& motif) {
  std::vector<MotifPart> parts;
  for (INT_PTR i = 0; i < motif.arrObjects.GetSize(); ++i) {
    CDrawObject* object = motif.arrObjects[i];
    if (object == nullptr) continue;
    MotifPart part;
    if (HasOutline(*object)) {
      const DesignPointList* outline = object->GetOutlineList();
      if (outline == nullptr || outline->IsEmpty()) continue;
      part.outline.assign(outline->begin(), outline->end());
      if (ObjectKind(object->Kind) == ObjectKind::Rectangle && object->IsClosed()) {
        part.outline.push_back(part.outline.front());
      }
    } else {
      part.stitches = object->GetStitchList();
      if (part.stitches == nullptr || part.stitches->IsEmpty()) continue;
    }
    parts.push_back(std::move(part));
  }
  return parts;
}

class MotifCopies {
 public:
  MotifCopies(const tagFirework& motif, const tagRunParm& run)
      : m_frames{motif, run, {}, {}}, m_parts(ReadMotifParts(motif)), m_step(run.m_dLength * 10) {
    PatternFrame& frame = m_frames.fixed;
    frame.box = {motif.dMinX, motif.dMinY, motif.dMaxX, motif.dMaxY};
    const double width = motif.dMaxX - motif.dMinX;
    const double height = motif.dMaxY - motif.dMinY;
    if (motif.bOriginalSize) {
      frame.pivotX = motif.dRefX - motif.dMinX;
      frame.pivotY = motif.dRefY - motif.dMinY;
    } else {
      frame.pivotX = width != 0 ? (motif.dRefX - motif.dMinX) * 10 * motif.dSizeX / width : 0;
      frame.pivotY = height != 0 ? (motif.dRefY - motif.dMinY) * 10 * motif.dSizeY / height : 0;
    }
    m_turn = MotifTurn(NormaliseMotifAngle(motif.dAngle));
    SetFrameTurn(frame, m_turn);
    m_frames.piece = frame;
  }

  // One copy at `at`, turned with the piece from p to q.
  void Place(const tagsu_dPOINT& at, const tagsu_dPOINT& p, const tagsu_dPOINT& q) {
    double direction = 0;
    SegmentAngleDegrees(direction, p.x, p.y, q.x, q.y);
    SetFrameTurn(m_frames.piece, PieceTurn(direction, m_turn));
    m_frames.MoveTo(at.x, at.y);
    for (const MotifPart& part : m_parts) {
      if (part.stitches != nullptr) {
        for (const tagSTITCH_PT& s : *part.stitches) {
          tagsu_dPOINT point = columnengine::PlainPoint(s.x, s.y);
          MapPatternPoint(point.x, point.y, m_frames.piece, m_frames.motif);
          m_result.AddTail(point);
        }
        continue;
      }
      PlaceOutline(part.outline);
    }
  }

  const DesignPointList& Result() const { return m_result; }

 private:
  void PlaceOutline(const std::vector<tagsu_dPOINT>& outline) {
    for (int index = 0; index >= 0 && index < int(outline.size());) {
      index = ReadMotifSegment(outline, index, m_frames, true, m_segment);
      Flush();
    }
  }

  void Flush() {
    if (m_segment.IsEmpty()) return;
    if (m_frames.run.m_bVariableLength) {
      POSITION pos = m_segment.GetHeadPosition();
      if (!m_result.IsEmpty()) m_segment.GetNext(pos);
      while (pos != nullptr) m_result.AddTail(m_segment.GetNext(pos));
    } else {
      DividePolylineByLength(m_segment, m_result, m_step);
    }
    m_segment.RemoveAll();
  }

  MotifFrames m_frames;
  std::vector<MotifPart> m_parts;
  double m_step;
  double m_turn = 0;
  DesignPointList m_segment;
  DesignPointList m_result;
};

// The polyline of one path segment into `piece`; answers where the next segment starts, or null when the path
// ends. Sets `straight` for a straight line.
POSITION ReadPathSegment(const DesignPointList& path, const columnengine::PathWalk& walk, DesignPointList& piece,
                         bool& straight) {
  straight = false;
  const tagsu_dPOINT& p = path.GetAt(walk.p);
  switch (p.kind) {
    case kPointLine:
      if (walk.n == nullptr) return nullptr;
      piece.AddTail(p);
      piece.AddTail(path.GetAt(walk.n));
      straight = true;
      return walk.n;
    case kPointBezier:
    case kPointBezierInRun: {
      const POSITION third = columnengine::PositionAfter(path, walk.nn);
      if (walk.nn == nullptr || third == nullptr) return nullptr;
      DesignPointList curve;
      for (POSITION at : {walk.p, walk.n, walk.nn, third}) curve.AddTail(path.GetAt(at));
      FlattenBezierPath(curve, kPathTolerance, piece);
      return third;
    }
    case kPointArcStart:
      if (walk.nn == nullptr) return nullptr;
      FlattenQuadraticBezier(p, path.GetAt(walk.n), path.GetAt(walk.nn), piece, tagsu_dPOINT{});
      return walk.nn;
    case kPointSpline:
    case kPointSpline2: {
      if (walk.n == nullptr) return nullptr;
      POSITION position = walk.n;
      ExpandPathToPoints(position, path, piece, p, nullptr, 0, 0, 0, nullptr, nullptr, p.kind == kPointSpline2, 0.0);
      return position;
    }
    case kPointCurveLeadIn:
      if (walk.nn == nullptr) return nullptr;
      columnengine::FlattenFourPointCurve(walk.Before(), p, path.GetAt(walk.n), path.GetAt(walk.nn), kPathTolerance,
                                          piece);
      return walk.nn;
    default:
      return walk.n;
  }
}

// Copies along each path segment: every spacing from the start of a straight line, one at the start of each
// equal piece of a curve.
void PlaceBySegments(const DesignPointList& path, double spacing, MotifCopies& copies) {
  const double step = spacing * 10;
  DesignPointList piece;
  DesignPointList pieces;
  for (columnengine::PathWalk walk(path); !walk.Done();) {
    bool straight = false;
    const POSITION resume = ReadPathSegment(path, walk, piece, straight);
    if (!straight && !piece.IsEmpty()) DividePathByLengthEx(piece, pieces, step, 0, kDivideTruncated);
    const DesignPointList& points = straight ? piece : pieces;
    POSITION pos = points.GetHeadPosition();
    while (pos != nullptr) {
      const tagsu_dPOINT& p = points.GetNext(pos);
      if (pos == nullptr) break;
      const tagsu_dPOINT& q = points.GetAt(pos);
      const double d = PointDistance(p, q);
      if (d <= 0) continue;
      for (double t = 0; t < d; t += step) {
        tagsu_dPOINT at = p;
        PointAlongSegment(p, q, t, at);
        copies.Place(at, p, q);
        if (!straight || spacing < kRepeatSpacing) break;
      }
    }
    piece.RemoveAll();
    pieces.RemoveAll();
    if (resume == nullptr) break;
    walk.MoveTo(resume);
  }
}

// The path as a polyline without points nearer than 0.01 to the one before.
void PathPolyline(const DesignPointList& path, DesignPointList& polyline) {
  DesignPointList flat;
  OutlineToPolyline(path, flat, kPathTolerance, 0);
  for (const tagsu_dPOINT& p : flat) {
    if (!polyline.IsEmpty() && PointDistance(polyline.GetTail(), p) < kDropDistance) continue;
    polyline.AddTail(p);
  }
}

// Copies at even spacing along the whole path, each at the start of its piece. A spacing too small to step places
// one copy at the start.
void PlaceContinuously(const DesignPointList& path, double spacing, MotifCopies& copies) {
  DesignPointList polyline;
  PathPolyline(path, polyline);
  DesignPointList points;
  if (spacing < kRepeatSpacing) {
    POSITION pos = polyline.GetHeadPosition();
    while (pos != nullptr) {
      const tagsu_dPOINT& p = polyline.GetNext(pos);
      if (pos == nullptr) return;
      const tagsu_dPOINT& q = polyline.GetAt(pos);
      if (PointDistance(p, q) > 0) {
        copies.Place(polyline.GetHead(), p, q);
        return;
      }
    }
    return;
  }
  DividePathByLengthEx(polyline, points, spacing * 10, 0, kDivideRounded);
  POSITION pos = points.GetHeadPosition();
  while (pos != nullptr) {
    const tagsu_dPOINT& p = points.GetNext(pos);
    if (pos == nullptr) break;
    const tagsu_dPOINT& q = points.GetAt(pos);
    if (PointDistance(p, q) > 0) copies.Place(p, p, q);
  }
}

// Of every run of points that coincide within 1e-6 in x and y, the first stays.
void DropRepeatedStitches(StitchPointList& out) {
  POSITION pos = out.GetHeadPosition();
  if (pos == nullptr) return;
  tagSTITCH_PT before = out.GetNext(pos);
  while (pos != nullptr) {
    const POSITION at = pos;
    const tagSTITCH_PT point = out.GetNext(pos);
    if (std::fabs(point.x - before.x) < kSamePoint && std::fabs(point.y - before.y) < kSamePoint) out.RemoveAt(at);
    before = point;
  }
}

}  // namespace

void GenerateStitchesKind3Subtype4(tagStitchParamBlock& parm, StitchPointList& out, tagDocEditState* editState,
                                   DesignPointList& input, tagGroupParamBlock& kindRec) {
  const tagFirework* motif = editState != nullptr ? editState->m_pCurrentMotif : nullptr;
  if (motif == nullptr || input.GetCount() < 2) return;
  // A spacing that is not positive would divide by zero or never move on.
  const double spacing = motif->dSpacing;
  if (!(spacing > 0) || !std::isfinite(spacing)) return;
  DesignPointList path;
  OrientPathToStitchEnds(input, kindRec, path);
  MotifCopies copies(*motif, parm.m_Run);
  if (motif->bSegmentLine) {
    PlaceBySegments(path, spacing, copies);
  } else {
    PlaceContinuously(path, spacing, copies);
  }
  PointListToStitchList(copies.Result(), out);
  DropRepeatedStitches(out);
}

}  // namespace kuv
