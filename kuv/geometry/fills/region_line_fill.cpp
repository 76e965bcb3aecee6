#include "kuv/geometry/fills/region_line_fill.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/fills/line_fill_scan.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/point_extent.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/wait_cursor.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv {

namespace {

constexpr double kFlatness = 0.4;
constexpr double kRadiansPerDegree = 0.017453292519943295;

// The mode and spacing that the block walk reads, published for one fill.
class SharedFillScope {
 public:
  SharedFillScope(BYTE mode, double spacing) {
    LineFillShared().mode = mode;
    LineFillShared().lineSpacing = spacing;
  }
  ~SharedFillScope() { LineFillShared().mode = 0; }
  SharedFillScope(const SharedFillScope&) = delete;
  SharedFillScope& operator=(const SharedFillScope&) = delete;
};


// The satin region fill lays its lines along x and the simple towel fill along y, whatever the values say.
double FirstPassAngle(const LineFillValues& values, BYTE mode) {
  if (mode == kLineFillSatinRegion) return 0.0;
  if (mode == kLineFillSimpleTowel) return 90.0;
  return values.angle;
}

bool IsContourEntry(const tagGROUP_INDEX& group) {
  const BYTE kind = GroupKindOf(group);
  return kind == kGroupPlain || kind == kGroupFromShaping;
}

std::vector<const tagGROUP_INDEX*> ContourEntries(const GroupIndexList& groups) {
  std::vector<const tagGROUP_INDEX*> entries;
  for (const tagGROUP_INDEX& g : groups) {
    if (IsContourEntry(g)) entries.push_back(&g);
  }
  return entries;
}

// The contour of an entry: its path flattened as a closed outline, closed once more by its first point, cleaned.
void BuildContour(const DesignPointList& points, const tagGROUP_INDEX& entry, DesignPointList& contour, PointExtent& box) {
  DesignPointList path;
  CopyPointListRange(path, points, entry.first, entry.last);
  OutlineToPolyline(path, contour, kFlatness, 1);
  for (const tagsu_dPOINT& p : contour) box.Add(p);
  if (!contour.IsEmpty()) contour.AddTail(contour.GetHead());
  RemoveNearDuplicatePoints(contour);
}

// A horizontal line through the box's middle, reaching beyond the region on both sides.
DesignPointList BuildBaseLine(const PointExtent& box) {
  DesignPointList straight;
  tagsu_dPOINT a, b;
  a.x = box.minX - kBaseLineShift;
  b.x = box.maxX - kBaseLineShift;
  a.y = b.y = box.CentreY();
  straight.AddTail(a);
  straight.AddTail(b);
  DesignPointList line;
  OutlineToPolyline(straight, line, kFlatness, 0);
  RemoveNearDuplicatePoints(line);
  if (line.GetCount() > 1) {
    const double reach = box.LongerSide();
    POSITION pos = line.GetHeadPosition();
    tagsu_dPOINT& first = line.GetNext(pos);
    const tagsu_dPOINT& second = line.GetAt(pos);
    PlaceDPointAtDistance(second, first, float(PointDistance(first, second) + reach));
    pos = line.GetTailPosition();
    tagsu_dPOINT& last = line.GetPrev(pos);
    const tagsu_dPOINT& beforeLast = line.GetAt(pos);
    PlaceDPointAtDistance(beforeLast, last, float(PointDistance(last, beforeLast) + reach));
  }
  return line;
}

void RotateRecords(StitchFillList& records, double radians, double cx, double cy) {
  const double c = std::cos(radians), s = std::sin(radians);
  for (tagStitch_Fill& r : records) {
    const double dx = r.x - cx, dy = r.y - cy;
    r.x = cx + dx * c - dy * s;
    r.y = cy + dy * c + dx * s;
  }
}

// The values of the record the mode reads; that record must be given.
LineFillValues ValuesOfRecords(const tagSatinParm* satin, const tagSimpleTowelParm* simpleTowel,
                               const tagTowelParm* towel, BYTE mode) {
  LineFillValues values;
  if (mode == kLineFillSatinRegion) {
    values.spacing = satin->m_dSpacing * 10;
    values.runStep = satin->m_dSplitLength * 10;
    values.jump = satin->m_dSplitLength * 10;
  } else if (mode == kLineFillSimpleTowel) {
    values.spacing = simpleTowel->m_dSpacing * 10;
    values.runStep = simpleTowel->m_dTowelLength * 10;
    values.angle = 90.0;
    values.jump = simpleTowel->m_dSpacing * 10;
  } else {
    values.spacing = towel->m_dRowInterval * 10;
    values.runStep = towel->m_dColumnInterval * 10;
    values.angle = towel->m_dAngle;
    values.jump = towel->m_dLinkStep * 10;
  }
  return values;
}

}  // namespace

void BuildFillPasses(LineFillContext& context, const DesignPointList& points, const GroupIndexList& groups,
                     const LineFillValues& values, BYTE mode, LineFillPasses& result) {
  result.passes.clear();
  result.region = LineFillRegion();
  const double spacing = values.spacing;
  if (!(spacing > 0)) return;
  const std::vector<const tagGROUP_INDEX*> entries = ContourEntries(groups);
  if (entries.empty()) return;

  SharedFillScope shared(mode, spacing);
  const int passCount = mode == kLineFillSatinRegion || mode == kLineFillSimpleTowel ? 1 : 2;
  for (FillPassInfo& info : context.passes) info.ClearScratch();
  result.passes.reserve(std::size_t(passCount));
  std::optional<tagStitch_Fill> previous;

  for (int pass = 0; pass < passCount; ++pass) {
    LineFillShared().turningPoints = 0;
    const double angle = FirstPassAngle(values, mode) + (pass == 1 ? 90.0 : 0.0);
    context.lineSpacing = spacing;
    StitchFillList& records = result.passes.emplace_back();
    FillPassInfo& info = context.passes[pass];
    context.current = &info;
    info.ClearScratch();

    std::vector<std::unique_ptr<DesignPointList>> contours;
    PointExtent box;
    for (const tagGROUP_INDEX* entry : entries) {
      contours.push_back(std::make_unique<DesignPointList>());
      BuildContour(points, *entry, *contours.back(), box);
    }
    std::vector<const DesignPointList*> contourLists;
    for (const auto& c : contours) contourLists.push_back(c.get());
    if (pass == 0) result.region.Build(contourLists, box.minX, box.minY);

    const double cx = box.CentreX(), cy = box.CentreY();
    const double radians = angle * kRadiansPerDegree;
    if (angle != 0) {
      tagsu_dPOINT centre;
      centre.x = cx;
      centre.y = cy;
      PointExtent rotated;
      for (const auto& c : contours) {
        for (tagsu_dPOINT& p : *c) {
          RotatePointAboutCentre(p, centre, radians);
          rotated.Add(p);
        }
      }
      box = rotated;
    }

    std::vector<const tagsu_dPOINT*> pointVector;
    for (const auto& c : contours) {
      for (const tagsu_dPOINT& p : *c) pointVector.push_back(&p);
    }
    const DesignPointList baseLine = BuildBaseLine(box);

    info.rotated = 0;
    if (previous && angle != 0) {
      info.rotated = 1;
      info.angle = angle;
      info.centreX = cx;
      info.centreY = cy;
    }

    const tagStitch_Fill* last = previous ? &*previous : nullptr;
    if (entries.size() == 1) {
      ScanSingleContour(spacing, last, context, baseLine, pointVector, records);
    } else {
      ScanContourSet(last, context, spacing, baseLine, contourLists, records);
    }

    if (angle != 0) RotateRecords(records, radians, cx, cy);
    if (!records.IsEmpty()) {
      for (tagStitch_Fill& r : records) r.passMark = BYTE(pass + 1);
      previous = records.GetTail();
    }
    info.ClearScratch();
  }
}

int FillRegionWithLineValues(StitchPointList& out, LineFillContext& context, const DesignPointList& points,
                             const GroupIndexList& groups, const LineFillValues& values, BYTE mode) {
  out.RemoveAll();
  ScopedWaitCursor waiting;
  LineFillPasses fill;
  BuildFillPasses(context, points, groups, values, mode, fill);
  const double jump = values.jump >= 1 ? values.jump : 1.0;
  for (std::size_t pass = 0; pass < fill.passes.size(); ++pass) {
    FinishFillPass(fill.passes[pass], int(pass), mode, values.spacing, values.runStep, fill.region, out);
  }
  if (mode != kLineFillSatinRegion) SplitLongJumps(out, jump, fill.region);
  return 0;
}

bool LineFillValuesOf(const tagStitchParmSet& parameters, BYTE mode, LineFillValues& values) {
  const tagSatinParm* satin = parameters.m_pSatin.get();
  const tagSimpleTowelParm* simpleTowel = parameters.m_pSimpleTowel.get();
  const tagTowelParm* towel = parameters.m_pTowel.get();
  const bool present = mode == kLineFillSatinRegion   ? satin != nullptr
                       : mode == kLineFillSimpleTowel ? simpleTowel != nullptr
                                                      : towel != nullptr;
  values = present ? ValuesOfRecords(satin, simpleTowel, towel, mode) : LineFillValues();
  return present;
}

bool LineFillValuesOf(const tagStitchParamBlock& block, BYTE mode, LineFillValues& values) {
  values = ValuesOfRecords(&block.m_Satin, &block.m_SimpleTowel, &block.m_Towel, mode);
  return true;
}

int FillRegionWithLines(StitchPointList& out, LineFillContext& context, const DesignPointList& points,
                        const GroupIndexList& groups, const tagStitchParmSet& parameters, BYTE mode) {
  LineFillValues values;
  if (!LineFillValuesOf(parameters, mode, values)) {
    out.RemoveAll();
    return 0;
  }
  return FillRegionWithLineValues(out, context, points, groups, values, mode);
}

}  // namespace kuv
