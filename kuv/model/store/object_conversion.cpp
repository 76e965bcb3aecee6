#include "kuv/model/store/object_conversion.h"

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/edit_input_services.h"
#include "kuv/model/object_codes.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/store/conversion_paths.h"
#include "kuv/model/store/input_entry_bytes.h"
#include "kuv/objects/adjust/makers.h"
#include "kuv/objects/column/makers.h"
#include "kuv/objects/compoundfill/makers.h"
#include "kuv/objects/manual/makers.h"
#include "kuv/objects/shapes/makers.h"
#include "kuv/objects/starbranch/makers.h"

namespace kuv {

namespace {

using T = ObjectType;

constexpr BYTE kSubtypeSpecialBlock = 36;
constexpr BYTE kSubtypePathTreatment = 33;

T TypeOf(CDrawObject& object) { return static_cast<T>(object.GetObjType()); }

bool Within(T type, T low, T high) {
  return static_cast<INT>(type) >= static_cast<INT>(low) && static_cast<INT>(type) <= static_cast<INT>(high);
}

// The source's control points through CopyPointPath.
void TakePath(DesignPointList& target, CDrawObject& source, bool expand) {
  if (const DesignPointList* points = source.GetOutlineList()) CopyPointPath(target, *points, expand);
}

// The source's whole control-point list, every point as it is.
void TakeWholeList(DesignPointList& target, CDrawObject& source) {
  if (const DesignPointList* points = source.GetOutlineList()) {
    for (const tagsu_dPOINT& point : *points) target.AddTail(point);
  }
}

void DropLast(DesignPointList& points) {
  if (!points.IsEmpty()) points.RemoveTail();
}

// Both rails (sides 0 and 1) of the source, one after the other.
void TakeRails(DesignPointList& target, CDrawObject& source) {
  SecondaryDataToPointPath(target, source, 0);
  SecondaryDataToPointPath(target, source, 1);
}

// Every run of the source's second data block, in order.
void TakeAllRuns(DesignPointList& target, CDrawObject& source) {
  for (INT side = 0; SecondaryDataToPointPath(target, source, side); ++side) {
  }
}

void Finish(CDrawObject& target, bool storeEnds) {
  if (storeEnds) target.StoreEndPoints();
  target.OnOutlineChanged();
  target.SetModified(true);
}

// Hands a finished object out.
bool HandOut(CDrawObject*& out, CDrawObject* made) {
  if (made == nullptr) return false;
  out = made;
  return true;
}

// Makes the target; null when it cannot be made or keeps no control points.
template <class Make>
CDrawObject* MakeWithPoints(Make&& make) {
  CDrawObject* made = make();
  if (made != nullptr && made->GetOutlineList() == nullptr) {
    delete made;
    return nullptr;
  }
  return made;
}

// The rails of a column: runs with their group records in the target's input list.
bool AppendRunsTo(CDrawObject& target, const DesignPointList& first, const DesignPointList* second) {
  DesignPointList* input = target.GetInputList();
  GroupIndexList* groups = target.GetSecondList();
  if (input == nullptr || groups == nullptr) return false;
  AppendPointRunWithGroup(*input, *groups, first, 0);
  if (second != nullptr) AppendPointRunWithGroup(*input, *groups, *second, 0);
  return true;
}

// A branch converted into a line of one path becomes a manual line of its first side.
CDrawObject* BranchSideAsManualLine(tagDocEditState& state, CDrawObject& source) {
  CDrawObject* made = MakeWithPoints([&] { return NewManualLine(state, 0); });
  if (made == nullptr) return nullptr;
  SecondaryDataToPointPath(*made->GetOutlineList(), source, 0);
  Finish(*made, true);
  return made;
}

// The path-treatment record of a line drawn with the treatment tool (a polyline, manual line or adjust line of
// that subtype), which a compound fill applies to its outline; null for other sources.
const void* TreatmentOf(CDrawObject& source, T type) {
  ObjectKind kind = ObjectKind::None;
  if (type == T::Polyline) kind = ObjectKind::Polyline;
  if (type == T::Manual) kind = ObjectKind::Manual;
  if (type == T::Adjust) kind = ObjectKind::Adjust;
  if (kind == ObjectKind::None || source.Kind != static_cast<INT>(kind) || source.StyleCode != kSubtypePathTreatment)
    return nullptr;
  return GetPathTreatmentRecord(source);
}

CDrawObject* CloneOf(tagDocEditState& state, CDrawObject& source) {
  CDrawObject* clone = nullptr;
  source.CloneForBackUp(state, clone);
  return clone;
}

}  // namespace

bool ConvertToPolyline(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  const bool rawOfKind4 = type == T::RawStitch && source.Kind == static_cast<INT>(ObjectKind::RawStitch);
  if (!(Within(type, T::Ellipse, T::Rectangle) || Within(type, T::Manual, T::Star) || rawOfKind4)) return false;
  CDrawObject* made = MakeWithPoints([&] { return NewDrawPolyline(state, 0); });
  if (made == nullptr) return false;
  DesignPointList& points = *made->GetOutlineList();
  if (rawOfKind4) {
    if (const DesignPointList* own = source.GetOutlineList()) {
      for (const tagsu_dPOINT& p : *own) {
        tagsu_dPOINT copy;
        copy.x = p.x;
        copy.y = p.y;
        points.AddTail(copy);
      }
    }
    made->SetModified(true);
    return HandOut(out, made);
  }
  switch (type) {
    case T::Ellipse:
    case T::Star:
      TakePath(points, source, false);
      DropLast(points);
      made->SetClosed(true);
      break;
    case T::Rectangle:
      TakePath(points, source, false);
      made->SetClosed(true);
      break;
    case T::Adjust:
    case T::CentreLine:
      TakePath(points, source, false);
      made->SetClosed(source.IsClosed());
      break;
    case T::Branch:
      SecondaryDataToPointPath(points, source, 0);
      break;
    case T::OppositeEdge:
    case T::DoubleEdge:
      TakeRails(points, source);
      made->SetClosed(true);
      break;
    case T::CompoundFill:
      SecondaryDataToPointPath(points, source, 0);
      made->SetClosed(true);
      break;
    default:  // manual line
      TakePath(points, source, false);
      break;
  }
  Finish(*made, false);
  return HandOut(out, made);
}

bool ConvertToEllipse(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!(type == T::Polyline || Within(type, T::Rectangle, T::Rectangle) || Within(type, T::Manual, T::Star)))
    return false;
  CDrawObject* made = MakeWithPoints([&] { return NewDrawEllipse(state, 0); });
  if (made == nullptr) return false;
  if (type == T::Star)
    TakeWholeList(*made->GetOutlineList(), source);
  else
    AppendBoxEllipse(*made->GetOutlineList(), source.GetOutlineExtent());
  Finish(*made, false);
  return HandOut(out, made);
}

bool ConvertToRectangle(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!(Within(type, T::Polyline, T::Ellipse) || Within(type, T::Manual, T::Star))) return false;
  CDrawObject* made = MakeWithPoints([&] { return NewDrawRect(state); });
  if (made == nullptr) return false;
  ShapeBoxToPath(0, *made->GetOutlineList(), made->GetSecondList(), source.GetOutlineExtent());
  Finish(*made, false);
  return HandOut(out, made);
}

bool ConvertToManualLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!(Within(type, T::Polyline, T::Rectangle) || Within(type, T::Adjust, T::Star))) return false;
  CDrawObject* made = MakeWithPoints([&] { return NewManualLine(state, 0); });
  if (made == nullptr) return false;
  made->Reserved77(1);
  DesignPointList& points = *made->GetOutlineList();
  if (Within(type, T::Polyline, T::Rectangle)) {
    TakePath(points, source, true);
    if (type == T::Rectangle && source.IsClosed() && !points.IsEmpty()) points.AddTail(points.GetHead());
    Finish(*made, false);
    return HandOut(out, made);
  }
  const StitchPointList* stitches = source.HasStitches() ? source.GetStitchList() : nullptr;
  if (stitches != nullptr && !stitches->IsEmpty()) {
    StitchListToPointPath(*stitches, points);
    if (type != T::CentreLine) made->RefreshStitchDisplay();
    made->SetHasStitchData(true);
    made->SetModified(true);
    if (type != T::OppositeEdge && type != T::DoubleEdge) made->GenerateStitches(state);
    if (type != T::Branch && type != T::CompoundFill) made->StoreEndStitches();
    return HandOut(out, made);
  }
  TakePath(points, source, true);
  if (Within(type, T::Branch, T::CompoundFill)) TakeAllRuns(points, source);
  Finish(*made, false);
  return HandOut(out, made);
}

bool ConvertToAdjustLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!(Within(type, T::Polyline, T::Rectangle) || type == T::Manual || Within(type, T::Branch, T::Star))) return false;
  if (type == T::Branch) return HandOut(out, BranchSideAsManualLine(state, source));
  CDrawObject* made = MakeWithPoints([&] { return NewAdjustLine(state); });
  if (made == nullptr) return false;
  DesignPointList& points = *made->GetOutlineList();
  switch (type) {
    case T::Polyline:
    case T::CentreLine:
      TakePath(points, source, false);
      made->SetClosed(source.IsClosed());
      break;
    case T::Ellipse:
      TakePath(points, source, false);
      DropLast(points);
      made->SetClosed(source.IsClosed());
      break;
    case T::Rectangle:
      TakePath(points, source, false);
      if (source.IsClosed() && !points.IsEmpty()) points.AddTail(points.GetHead());
      made->SetClosed(source.IsClosed());
      break;
    case T::OppositeEdge:
    case T::DoubleEdge:
      TakeRails(points, source);
      made->SetClosed(true);
      break;
    case T::CompoundFill:
      SecondaryDataToPointPath(points, source, 0);
      made->SetClosed(true);
      break;
    default:  // manual line, star
      TakePath(points, source, false);
      break;
  }
  Finish(*made, true);
  return HandOut(out, made);
}

bool ConvertToMiddleLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!(Within(type, T::Polyline, T::Rectangle) || Within(type, T::Manual, T::Star))) return false;
  if (type == T::Branch) return HandOut(out, BranchSideAsManualLine(state, source));
  if (type == T::CentreLine) {
    CDrawObject* clone = CloneOf(state, source);
    if (clone == nullptr) return false;
    if (clone->StyleCode == kSubtypeSpecialBlock) {
      clone->StyleCode = 0;
      DropSpecialParamBlock(*clone);
    }
    clone->SetClosed(source.IsClosed());
    Finish(*clone, true);
    return HandOut(out, clone);
  }
  CDrawObject* made = MakeWithPoints([&] { return NewMiddleLine(state); });
  if (made == nullptr) return false;
  DesignPointList& points = *made->GetOutlineList();
  switch (type) {
    case T::OppositeEdge:
    case T::DoubleEdge:
      TakeRails(points, source);
      made->SetClosed(true);
      break;
    case T::CompoundFill:
      SecondaryDataToPointPath(points, source, 0);
      made->SetClosed(true);
      break;
    case T::Ellipse:
      TakePath(points, source, false);
      made->SetClosed(false);
      break;
    case T::Polyline:
    case T::Rectangle:
    case T::Adjust:
      TakePath(points, source, false);
      made->SetClosed(source.IsClosed());
      break;
    default:  // manual line, star
      TakePath(points, source, false);
      break;
  }
  Finish(*made, true);
  return HandOut(out, made);
}

namespace {

// The two rails of a column across the source's box, as runs of the target.
bool RailsFromBox(CDrawObject& target, CDrawObject& source) {
  const tagsu_dBOX box = source.GetOutlineExtent();
  DesignPointList top(10), bottom(10);
  ShapeBoxToPath(1, top, nullptr, box);
  ShapeBoxToPath(3, bottom, nullptr, box);
  return AppendRunsTo(target, top, &bottom);
}

// The source's sides 0 and 1, each as a run of the target.
bool RailsFromSides(CDrawObject& target, CDrawObject& source) {
  DesignPointList first(10), second(10);
  SecondaryDataToPointPath(first, source, 0);
  SecondaryDataToPointPath(second, source, 1);
  return AppendRunsTo(target, first, &second);
}

bool ColumnSource(T type) {
  return Within(type, T::Polyline, T::Rectangle) || Within(type, T::Manual, T::DoubleEdge) ||
         Within(type, T::CompoundFill, T::Star);
}

}  // namespace

bool ConvertToTwainLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!ColumnSource(type)) return false;
  if (type == T::DoubleEdge) {
    CDrawObject* clone = CloneOf(state, source);
    if (clone == nullptr) return false;
    clone->SetStitchesOutdated(1);
    clone->SetHasStoredStitches(0);
    Finish(*clone, true);
    return HandOut(out, clone);
  }
  const bool branch = type == T::Branch;
  CDrawObject* made = branch ? NewOppositeLine(state) : NewTwainLine(state);
  if (made == nullptr) return false;
  const bool filled = type == T::OppositeEdge ? RailsFromSides(*made, source) : RailsFromBox(*made, source);
  if (!filled) {
    delete made;
    return false;
  }
  Finish(*made, true);
  return HandOut(out, made);
}

bool ConvertToOppositeLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!ColumnSource(type)) return false;
  if (type == T::OppositeEdge) {
    CDrawObject* clone = CloneOf(state, source);
    if (clone == nullptr) return false;
    clone->StyleCode = 0;
    DropSpecialParamBlock(*clone);
    clone->SetStitchesOutdated(1);
    clone->SetHasStoredStitches(0);
    clone->RebuildColumn();
    Finish(*clone, false);
    return HandOut(out, clone);
  }
  CDrawObject* made = NewOppositeLine(state);
  if (made == nullptr) return false;
  const bool filled = type == T::DoubleEdge ? RailsFromSides(*made, source) : RailsFromBox(*made, source);
  if (!filled) {
    delete made;
    return false;
  }
  made->RebuildColumn();
  Finish(*made, false);
  return HandOut(out, made);
}

bool ConvertToStarLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!(Within(type, T::Polyline, T::Rectangle) || Within(type, T::Manual, T::CompoundFill))) return false;
  CDrawObject* made = MakeWithPoints([&] { return NewStarLine(state); });
  if (made == nullptr) return false;
  if (type == T::Ellipse) {
    TakeWholeList(*made->GetOutlineList(), source);
  } else {
    DesignPointList outline(10);
    ShapeBoxToPath(0, outline, nullptr, source.GetOutlineExtent());
    made->SetStarFromPage(outline);
  }
  Finish(*made, type != T::Polyline);
  return HandOut(out, made);
}

bool ConvertToInlayLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source) {
  const T type = TypeOf(source);
  if (!(type == T::Ellipse || type == T::Rectangle || type == T::OppositeEdge || type == T::DoubleEdge ||
        type == T::CompoundFill))
    return false;
  CDrawObject* made = NewInlayLine(state);
  if (made == nullptr) return false;
  DesignPointList run(10);
  bool filled = true;
  if (type == T::CompoundFill) {
    for (INT side = 0; filled; ++side) {
      run.RemoveAll();
      if (!SecondaryDataToPointPath(run, source, side)) break;
      filled = AppendRunsTo(*made, run, nullptr);
    }
  } else {
    if (type == T::OppositeEdge || type == T::DoubleEdge) {
      TakeRails(run, source);
    } else if (type == T::Ellipse) {
      TakePath(run, source, false);
      DropLast(run);
    } else {
      TakeWholeList(run, source);
    }
    filled = AppendRunsTo(*made, run, nullptr);
  }
  if (!filled) {
    delete made;
    return false;
  }
  Finish(*made, true);
  return HandOut(out, made);
}

bool ConvertToSunkenLine(CDrawObject*& out, tagDocEditState& state, CDrawObject& source, bool append) {
  const T type = TypeOf(source);
  if (!(Within(type, T::Polyline, T::Rectangle) || Within(type, T::Manual, T::Star) || type == T::Inlay))
    return false;
  CDrawObject* made = append ? out : nullptr;
  const bool fresh = made == nullptr;
  if (fresh) made = NewSunkenLine(state);
  if (made == nullptr) return false;
  auto addRun = [&](const DesignPointList& run) { return AppendRunsTo(*made, run, nullptr); };
  DesignPointList run(10);
  bool filled = true;
  switch (type) {
    case T::Ellipse:
    case T::Star:
      TakePath(run, source, false);
      DropLast(run);
      filled = addRun(run);
      break;
    case T::Branch:
      SecondaryDataToPointPath(run, source, 0);
      filled = addRun(run);
      break;
    case T::OppositeEdge:
    case T::DoubleEdge:
      TakeRails(run, source);
      filled = addRun(run);
      break;
    case T::CompoundFill:
      TakeAllRuns(run, source);
      filled = addRun(run);
      break;
    case T::Inlay:
      for (INT side = 0; filled; ++side) {
        run.RemoveAll();
        if (!SecondaryDataToPointPath(run, source, side)) break;
        filled = addRun(run);
      }
      break;
    default:  // polyline, rectangle, manual, adjust and centre lines: the point list as one run
      TakeWholeList(run, source);
      if (const void* treatment = TreatmentOf(source, type)) BuildAuxOutlinePath(run, treatment);
      filled = addRun(run);
      break;
  }
  if (!filled) {
    if (fresh) delete made;
    return false;
  }
  out = made;
  if (append) return true;
  made->RebuildHoles();
  Finish(*made, true);
  return true;
}

}  // namespace kuv
