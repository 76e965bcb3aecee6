#include "kuv/model/store/cursor_snapping.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/formats/display_filter.h"
#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/point_list_bounds.h"
#include "kuv/model/column_paths.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/store.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/operations/object_list_snaps.h"

namespace kuv {

namespace {

constexpr INT kStitchEditMode = 3;
constexpr BYTE kLetteringSnap = 2;
constexpr BYTE kControlPointKind = 3;  // Bezier handles: never a snap target
constexpr double kLetteringRaise = 150.0;
constexpr double kOutlineFlatness = 0.4;
constexpr double kPi = 3.141592653589793;

double Tolerance(const tagDocEditState& state) { return state.m_nPickTolerance / state.m_dZoom; }

bool SnapBlockedInStitchEditing(const tagDocEditState& state) {
  return state.m_nSelectSubMode == kStitchEditMode && !SnapInEditMode3;
}

bool KeyPointSnapOn(const tagDocEditState& state) {
  return state.m_bKeyPointSnapA || (state.m_bKeyPointSnapB && state.m_nKeyPointCount > 1);
}

INT KeyPointSnap(tagDocEditState& state) { return KeyPointSnapOn(state) ? SnapCursorToKeyPoints(state, 0) : 0; }

// Rounded half away from zero, in hundredths of a design unit.
POINT ToHundredths(double x, double y) { return POINT{LONG(std::lround(x * 100)), LONG(std::lround(y * 100))}; }

bool Within(LONG value, LONG a, LONG b) { return value >= std::min(a, b) && value <= std::max(a, b); }

// The nearest foot on the segments of an already flat polyline; false when none beats `best`.
bool NearestFootOnPolyline(const DesignPointList& flat, const POINT& cursor, double& best, POINT& bestFoot) {
  bool found = false;
  POSITION pos = flat.GetHeadPosition();
  if (pos == nullptr) return false;
  const tagsu_dPOINT& head = flat.GetNext(pos);
  POINT previous = ToHundredths(head.x, head.y);
  while (pos != nullptr) {
    const tagsu_dPOINT& p = flat.GetNext(pos);
    const POINT current = ToHundredths(p.x, p.y);
    if (Within(cursor.x, previous.x, current.x) || Within(cursor.y, previous.y, current.y)) {
      POINT foot{};
      double distance = 0;
      if (DistanceToSegment(previous, current, cursor, foot, distance) && distance < best) {
        best = distance;
        bestFoot = foot;
        found = true;
      }
    }
    previous = current;
  }
  return found;
}

void SetCursorToFoot(tagDocEditState& state, const POINT& foot) {
  state.m_ptCursor.x = foot.x / 100.0;
  state.m_ptCursor.y = foot.y / 100.0;
}

// The nearest control point (not a handle) inside the square of half-width t around the cursor, nearer than t.
bool NearestControlPoint(const DesignPointList& points, const tagsu_dPOINT& cursor, double t, tagsu_dPOINT& found) {
  double best = t;
  bool any = false;
  for (const tagsu_dPOINT& p : points) {
    if (p.kind == kControlPointKind) continue;
    if (std::fabs(p.x - cursor.x) > t || std::fabs(p.y - cursor.y) > t) continue;
    const double d = std::hypot(p.x - cursor.x, p.y - cursor.y);
    if (d < best) {
      best = d;
      found = p;
      any = true;
    }
  }
  return any;
}

bool BoundsMiss(CDrawObject& object, const tagsu_dPOINT& cursor, double t) {
  const tagsu_dBOX* box = object.GetBounds();
  if (box == nullptr) return false;
  return cursor.x < box->min.x - t || cursor.x > box->max.x + t || cursor.y < box->min.y - t ||
         cursor.y > box->max.y + t;
}

bool OutlineFallbackAllowed(const tagDocEditState& state) {
  const INT tool = state.m_nInputTool;
  if (tool == -1 && state.m_bObjectSnap) return true;
  if (state.m_nSelectSubMode != 0 || !state.m_bSnapToOutlines) return false;
  return tool == 1 || tool == 2 || tool == 3 || (tool >= 7 && tool <= 14) || tool == 17;
}

// Direction k of the 24 directions 15 k degrees apart, written with the constants the angle snap always used.
tagsu_dPOINT DirectionOfSector(INT k) {
  static constexpr std::array<double, 7> kQuarter = {1.0, 0.9659258, 0.866025, 0.70710678, 0.5, 0.258819, 0.0};
  const INT quadrant = k / 6;
  const INT step = k % 6;
  const double c = kQuarter[step];
  const double s = kQuarter[6 - step];
  tagsu_dPOINT d;
  switch (quadrant) {
    case 0: d.x = c; d.y = s; break;
    case 1: d.x = -s; d.y = c; break;
    case 2: d.x = -c; d.y = -s; break;
    default: d.x = s; d.y = -c; break;
  }
  return d;
}

INT SectorOfAngle(double degrees) {
  if (degrees < 8 || degrees >= 353) return 0;
  return INT(std::floor((degrees + 7) / 15));
}

double DirectionDegrees(const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
  return VectorDirectionAngle(from, to) * 180.0 / kPi;
}

// `moving` goes onto the nearest of the 24 directions from `reference`, at its own distance; only x and y change.
void ConstrainToSectors(const tagsu_dPOINT& reference, tagsu_dPOINT& moving) {
  const double length = std::hypot(moving.x - reference.x, moving.y - reference.y);
  const tagsu_dPOINT d = DirectionOfSector(SectorOfAngle(DirectionDegrees(reference, moving)));
  moving.x = reference.x + length * d.x;
  moving.y = reference.y + length * d.y;
}

}  // namespace

INT SnapCursorPoint(tagDocEditState& state, BYTE noLetteringOutline, BYTE skipSelected) {
  if (SnapBlockedInStitchEditing(state)) return 0;
  if (state.m_bSnapToGrid) {
    const tagsu_dPOINT before = state.m_ptCursor;
    SnapCursorToGrid(state);
    return std::fabs(state.m_ptCursor.x - before.x) > 0.01 || std::fabs(state.m_ptCursor.y - before.y) > 0.01;
  }
  if (!state.m_bSnapToInflexion) {
    if (state.m_bSnapToNeedlePoints && SnapToStitchPoints(state, skipSelected)) return 1;
    if (KeyPointSnapOn(state) && SnapCursorToKeyPoints(state, 0)) return 1;
    if (state.m_bSnapToOutlines) return SnapToSegments(state);
    return 0;
  }
  if (state.m_bSnapToNeedlePoints) {
    if (SnapToObjectPoints(state)) return 1;
  } else if (SnapCursorToObjectPoints(state)) {
    return 1;
  }
  if (SnapSetting == kLetteringSnap && SnapCursorToLetteringPoints(state, noLetteringOutline)) return 1;
  return KeyPointSnap(state);
}

void SnapCursorToGrid(tagDocEditState& state) {
  const auto snap = [](double& coordinate, double spacing, INT origin) {
    const double step = spacing * 10;
    if (!(step > 0)) return;  // no grid: a zero or negative step would never settle
    double d = std::fmod(coordinate - origin, step);
    if (d < 0) d += step;
    if (step / 2 > d) {
      coordinate -= d;
    } else {
      coordinate += step - d;
    }
  };
  snap(state.m_ptCursor.x, state.m_dGridSpacingX, state.m_nDesignOriginX);
  snap(state.m_ptCursor.y, state.m_dGridSpacingY, state.m_nDesignOriginY);
}

INT SnapCursorToObjectPoints(tagDocEditState& state) {
  if (state.m_pCanvas == nullptr) return 0;
  const double t = Tolerance(state);
  const bool outlineFallback = OutlineFallbackAllowed(state);
  const tagsu_dPOINT cursor = state.m_ptCursor;
  for (CDrawObjectNew* node = state.m_pCanvas->m_pHead; node != nullptr; node = node->pNext) {
    CDrawObject* object = node->pObject;
    if (object == nullptr || object->IsObjHidden() || IsFilteredFromDisplay(state, *object)) continue;
    if (BoundsMiss(*object, cursor, t)) continue;
    const DesignPointList* points = object->GetInputList();
    if (points == nullptr) continue;
    tagsu_dPOINT found;
    if (NearestControlPoint(*points, cursor, t, found)) {
      state.m_ptCursor.x = found.x;
      state.m_ptCursor.y = found.y;
      return 1;
    }
    if (outlineFallback && FindNearestOutlinePoint(*points, state, 2 * t)) return 1;
  }
  return 0;
}

INT SnapCursorToLetteringPoints(tagDocEditState& state, BYTE noOutline) {
  const CArray<tagFontChar*, tagFontChar*>* characters = state.m_pLetteringOutlines;
  if (characters == nullptr) return 0;
  const double t = Tolerance(state);
  const tagsu_dPOINT cursor = state.m_ptCursor;
  for (INT_PTR c = 0; c < characters->GetSize(); ++c) {
    const tagFontChar* character = characters->GetAt(c);
    if (character == nullptr) continue;
    for (INT_PTR o = 0; o < character->m_FirstOutlineSet.GetSize(); ++o) {
      const tagFontObject* outline = character->m_FirstOutlineSet.GetAt(o);
      if (outline == nullptr) continue;
      double best = t;
      bool found = false;
      tagsu_dPOINT candidate;
      for (const tagFontPt& p : outline->m_Points) {
        if (p.flag == kControlPointKind) continue;
        const double x = p.x;
        const double y = p.y + kLetteringRaise;
        if (std::fabs(x - cursor.x) > t || std::fabs(y - cursor.y) > t) continue;
        const double d = std::hypot(x - cursor.x, y - cursor.y);
        if (d < best) {
          best = d;
          candidate.x = x;
          candidate.y = y;
          found = true;
        }
      }
      if (found) {
        state.m_ptCursor.x = candidate.x;
        state.m_ptCursor.y = candidate.y;
        return 1;
      }
    }
  }
  if (noOutline || !state.m_bSnapToOutlines) return 0;
  for (INT_PTR c = 0; c < characters->GetSize(); ++c) {
    const tagFontChar* character = characters->GetAt(c);
    if (character == nullptr) continue;
    for (INT_PTR o = 0; o < character->m_FirstOutlineSet.GetSize(); ++o) {
      const tagFontObject* outline = character->m_FirstOutlineSet.GetAt(o);
      if (outline != nullptr && FindNearestLetteringOutlinePoint(outline->m_Points, state, 2 * t)) return 1;
    }
  }
  return 0;
}

INT FindNearestOutlinePoint(const DesignPointList& path, tagDocEditState& state, double tolerance) {
  DesignPointList flat(10);
  PathToFlatPolyline(flat, path, 0, kOutlineFlatness);
  double best = 1e300;
  POINT foot{};
  const POINT cursor = ToHundredths(state.m_ptCursor.x, state.m_ptCursor.y);
  if (!NearestFootOnPolyline(flat, cursor, best, foot) || !(best < tolerance)) return 0;
  SetCursorToFoot(state, foot);
  return 1;
}

INT FindNearestLetteringOutlinePoint(const FontPointList& outline, tagDocEditState& state, double tolerance) {
  DesignPointList points(10);
  for (const tagFontPt& p : outline) {
    tagsu_dPOINT point;
    point.x = p.x;
    point.y = p.y + kLetteringRaise;
    point.kind = p.flag;
    points.AddTail(point);
  }
  return FindNearestOutlinePoint(points, state, tolerance);
}

INT FindNearestGroupedOutlinePoint(const DesignPointList& path, const GroupIndexList& groups,
                                   tagDocEditState& state, double tolerance, tagGROUP_INFO& chosen) {
  const POINT cursor = ToHundredths(state.m_ptCursor.x, state.m_ptCursor.y);
  double best = 1e300;
  POINT foot{};
  bool found = false;
  DesignPointList run(10);
  DesignPointList flat(10);
  for (const tagGROUP_INDEX& group : groups) {
    if (group.first == nullptr) continue;
    run.RemoveAll();
    for (POSITION pos = group.first; pos != nullptr;) {
      const POSITION at = pos;
      run.AddTail(path.GetNext(pos));
      if (at == group.last) break;
    }
    flat.RemoveAll();
    PathToFlatPolyline(flat, run, GroupLowByte(group) == 1 ? 1 : 0, kOutlineFlatness);
    if (NearestFootOnPolyline(flat, cursor, best, foot)) {
      chosen = group;
      found = true;
    }
  }
  if (!found || !(best < tolerance)) return 0;
  SetCursorToFoot(state, foot);
  return 1;
}

INT SnapCursorToKeyPointsChecked(tagDocEditState& state, BYTE flag) {
  if (SnapBlockedInStitchEditing(state)) return 0;
  return SnapCursorToKeyPoints(state, flag);
}

void ConstrainCursorToDiagonal(tagDocEditState& state) {
  CDrawObject* object = state.m_pCurObject;
  if (object == nullptr || state.m_nInputCount <= 0) return;
  tagsu_dPOINT last;
  if (object->GetLastOutlinePoint(last) != 0) return;
  tagsu_dPOINT& cursor = state.m_ptCursor;
  const double length = std::hypot(cursor.x - last.x, cursor.y - last.y);
  const double degrees = DirectionDegrees(last, cursor);
  constexpr double kDiagonal = 0.70710678;
  double dx = kDiagonal;
  double dy = kDiagonal;
  if (degrees >= 90 && degrees < 180) {
    dx = -kDiagonal;
  } else if (degrees >= 180 && degrees < 270) {
    dx = -kDiagonal;
    dy = -kDiagonal;
  } else if (degrees >= 270 && degrees < 360) {
    dy = -kDiagonal;
  }
  cursor.x = last.x + length * dx;
  cursor.y = last.y + length * dy;
}

void ConstrainFrameDragAngle(tagDocEditState& state) {
  if (state.m_nSelectSubMode != 0 || state.m_nToolStep != -5 || state.m_nInputTool == -1) return;
  if (state.m_pFrameRect == nullptr) return;
  tagsu_dPOINT reference;
  state.m_pFrameRect->GetFrameReferencePoint(reference);
  ConstrainToSectors(reference, state.m_ptCursor);
}

void ConstrainInputAngle(tagDocEditState& state) {
  CDrawObject* object = state.m_pCurObject;
  if (object == nullptr) return;
  tagsu_dPOINT reference;
  const bool fromObject = state.m_nInputCount >= 1 && object->GetLastOutlinePoint(reference) == 0;
  if (!fromObject) {
    if (state.m_nSelectSubMode != 9 || state.m_nSubStep < 1 || state.m_pFrameRect == nullptr) return;
    if (state.m_pFrameRect->GetLastOutlinePoint(reference) != 0) return;
  }
  ConstrainToSectors(reference, state.m_ptRawCursor);
  state.m_ptCursor = state.m_ptRawCursor;
}

}  // namespace kuv
