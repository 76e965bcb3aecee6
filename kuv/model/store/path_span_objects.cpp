#include "kuv/model/store/path_span_objects.h"

#include <array>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/objects/adjust/makers.h"
#include "kuv/objects/compoundfill/makers.h"
#include "kuv/objects/manual/makers.h"
#include "kuv/objects/shapes/makers.h"

namespace kuv {

namespace {

constexpr BYTE kKindCircle = 8;
constexpr INT kInputAdjustLine = 8;
constexpr INT kInputManualLine = 11;
constexpr INT kInputPolyline = 3;
constexpr INT kCombinedFormat = 5;

bool StartsAtCircle(const PathPiece& piece) { return piece.path->GetAt(piece.first).kind == kKindCircle; }

// Null when the object cannot be made or keeps no control points.
CDrawObject* WithPoints(CDrawObject* made) {
  if (made != nullptr && made->GetOutlineList() == nullptr) {
    delete made;
    return nullptr;
  }
  return made;
}

// The circle given by the piece's first three points as arc points, without the last (it repeats the first).
// False when the piece holds fewer than three points.
bool CircleAsArcPoints(const PathPiece& piece, DesignPointList& target) {
  POSITION pos = piece.first;
  std::array<tagsu_dPOINT, 3> arc;
  for (tagsu_dPOINT& point : arc) {
    if (pos == nullptr) return false;
    point = piece.path->GetNext(pos);
  }
  ArcThroughThreePointsToList(target, arc);
  if (!target.IsEmpty()) target.RemoveTail();
  return true;
}

}  // namespace

bool BuildObjectFromPathPiece(const PathPiece& piece, const tagsu_dPOINT& offset, CDrawObject*& out,
                              tagDocEditState& state) {
  if (piece.path == nullptr || piece.first == nullptr) return false;
  const bool circle = StartsAtCircle(piece);
  bool closed = piece.closed != 0;
  CDrawObject* made = nullptr;
  if (piece.useAdjustLine) {
    made = WithPoints(NewAdjustLine(state));
    if (made == nullptr) return false;
    if (circle && CircleAsArcPoints(piece, *made->GetOutlineList())) {
      closed = true;
    } else {
      CopyPointListRange(*made->GetOutlineList(), *piece.path, piece.first, piece.last);
    }
  } else {
    made = WithPoints(circle ? NewDrawEllipse(state, 0) : NewDrawPolyline(state, 0));
    if (made == nullptr) return false;
    CopyPointListRange(*made->GetOutlineList(), *piece.path, piece.first, piece.last);
  }
  OffsetPointList(*made->GetOutlineList(), offset);
  if (!piece.keepParameters) AssignGroupParamRecord(*made, state);
  made->SetClosed(closed);
  made->SetModified(true);
  if (piece.useAdjustLine) {
    made->StoreEndPoints();
    made->ObjectNumber = 0;
    made->SetStitchesOutdated(1);
  }
  out = made;
  return true;
}

INT BuildObjectsFromPathPieces(DrawObjectPtrList& out, const CList<PathPiece, const PathPiece&>& pieces,
                               INT inputType, tagDocEditState& state) {
  for (const PathPiece& piece : pieces) {
    if (piece.path == nullptr || piece.first == nullptr) continue;
    CDrawObject* made = nullptr;
    switch (inputType) {
      case kInputAdjustLine: made = NewAdjustLine(state); break;
      case kInputManualLine: made = NewManualLine(state, 0); break;
      case kInputPolyline: made = NewDrawPolyline(state, 0); break;
      default: made = StartsAtCircle(piece) ? NewDrawEllipse(state, 0) : NewDrawPolyline(state, 0); break;
    }
    made = WithPoints(made);
    if (made == nullptr) continue;
    CopyPointListRange(*made->GetOutlineList(), *piece.path, piece.first, piece.last);
    made->OnOutlineChanged();
    if (piece.closed == 1) made->SetClosed(true);
    made->SetModified(true);
    out.AddTail(made);
  }
  return static_cast<INT>(pieces.GetCount());
}

bool ReadCombinedObjectOutline(tagDocEditState& state, BYTE* data, INT length, DesignPointList& points,
                               GroupIndexList& groups) {
  CDrawObject* combined = NewUniteLine(state);
  if (combined == nullptr) return false;
  bool read = combined->PeekParameterType(data, &length) == kCombinedFormat &&
              combined->LoadFromTempLib(0, data, &length);
  if (read) {
    DesignPointList outline(10);
    GroupIndexList positions(10);
    combined->GetPathWithGroups(positions, outline);
    points.RemoveAll();
    for (const tagsu_dPOINT& point : outline) points.AddTail(point);
    GroupIndexToOrdinals(outline, positions, groups);
    ClearGroupIndexList(&positions);
  }
  delete combined;
  return read;
}

}  // namespace kuv
