#include "kuv/model/lines/line_stitch_computation.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/point_records.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_end_codes.h"
#include "kuv/model/lines/line_request_blocks.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/lines/link_codes.h"
#include "kuv/model/lines/quilting_line_stitches.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/objectbase/outline_snapping.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/model/store_walks.h"
#include "kuv/stitch/dispatch/stitch_dispatch.h"
#include "kuv/stitch/paths/connecting_stitches.h"

namespace kuv {
namespace {

constexpr BYTE kQuiltingMode = 1;
constexpr BYTE kStyleCodeSequinsA = 1;
constexpr BYTE kStyleCodeSequinsB = 2;
constexpr INT kSequinStitchCode = 11;
constexpr double kLongestStitch = 121.0;      // 12.1 mm, the regulation's longest stitch
constexpr double kShortLinkLength = 100.0;    // 10 mm
constexpr double kSameSequinDistance = 0.01;  // a regenerated sequin keeps the form of a kept one this close
constexpr BYTE kLinkEndMark = 8;
constexpr BYTE kColourChange = 1;
constexpr BYTE kTrim = 5;
constexpr BYTE kJump = 1;
constexpr BYTE kManualPointKind = 7;
constexpr BYTE kInnerConnectionKind = 1;  // the geometry kind of connections inside an object

bool IsLinkLine(CDrawObject& owner) { return owner.GetObjType() == INT(ObjectType::None); }

tagsu_dPOINT FlagsCleared(const tagsu_dPOINT& p) { return tagsu_dPOINT{p.x, p.y}; }

// --- the request records ---

void CopyDefaultGroupIndexes(const tagDocEditState& ctx, tagGroupParamBlock& geometry) {
  if (ctx.m_pDocDefaults) CopyGroupIndexList(geometry.m_GroupInfo, ctx.m_pDocDefaults->m_GroupIndexes);
}

void CopySequinForms(tagGroupParamBlock& geometry) {
  for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) geometry.m_SequinForms.m_Forms[i].CopyFrom(g_SequinForms[i]);
}

// After the line data went in: the owner's end points and hooks, its closed flag and the group indexes.
void FillOwnerGeometry(CDrawObject& owner, const tagDocEditState& ctx, tagGroupParamBlock& geometry,
                       bool withSequinForms) {
  if (const tagsu_dPOINT* start = owner.GetStartPoint()) {
    CopyDesignPoint(geometry.m_Points[kGeometryStartPointSlot], *start);
  }
  if (const tagsu_dPOINT* end = owner.GetEndPoint()) CopyDesignPoint(geometry.m_Points[kGeometryEndPointSlot], *end);
  owner.FillGeometryRecord(geometry);
  geometry.m_byFlags[kGeometryClosedFlag] = owner.IsClosed() ? 1 : 0;
  CopyDefaultGroupIndexes(ctx, geometry);
  if (withSequinForms) CopySequinForms(geometry);
  owner.FillGeometryPointRecords(geometry);
}

void FillRequestBlocks(tagLineObjData& data, tagStitchParamBlock& block, tagEffectParamBlock& effects) {
  FillStitchParamBlock(data, block);
  FillEffectCalcParam(effects, data);
}

void ClearAuxByte(CDrawObject& owner) {
  if (owner.Kind != INT(ObjectKind::None)) owner.AuxByte2 = 0;
}

// The first stitched object of the design lets the object before it end where the two come closest and
// regenerate once; a link line that is its host's entry link lets the host refresh its links instead.
void RefreshPredecessor(tagLineObjData& data, tagDocEditState& ctx) {
  CDrawObject& owner = *data.m_pOwner;
  if (data.m_bRefreshPredecessor && !IsLinkLine(owner)) {
    data.m_bRefreshPredecessor = 0;
    CDrawObject* predecessor = nullptr;
    if (!IsFirstStitchedObject(owner, ctx) || !FindStitchedPredecessor(ctx, owner, predecessor)) return;
    const auto type = ObjectType(predecessor->GetObjType());
    if (type == ObjectType::Adjust || type == ObjectType::Manual || type == ObjectType::RawStitch) return;
    ConnectPredecessor(*predecessor, data);
    predecessor->GenerateStitches(ctx);
    predecessor->MarkEntryLinkOutdated(1);
    return;
  }
  if (owner.IsEntryLink()) {
    if (CDrawObject* host = owner.GetLinkHost()) host->RefreshLinks(ctx);
  }
}

// --- the generation requests ---

void ReverseStitchList(StitchPointList& list) {
  POSITION front = list.GetHeadPosition();
  POSITION back = list.GetTailPosition();
  for (INT_PTR i = 0, n = list.GetCount(); i < n / 2; ++i) {
    std::swap(list.GetAt(front), list.GetAt(back));
    list.GetNext(front);
    list.GetPrev(back);
  }
}

bool HasSequinStitches(const StitchPointList& list) {
  for (const tagSTITCH_PT& s : list) {
    if (GetStitchKindCode(&s) == kSequinStitchCode) return true;
  }
  return false;
}

// Exchanges the thread directions 1 and 2 of the lent schemes for one generation and back afterwards, so the
// object's own schemes end as they were.
class ReversedSequinDirections {
 public:
  explicit ReversedSequinDirections(CList<tagSEQUIN_SCHEME*, tagSEQUIN_SCHEME*>& schemes) : schemes_(schemes) {
    Exchange();
  }
  ReversedSequinDirections(const ReversedSequinDirections&) = delete;
  ReversedSequinDirections& operator=(const ReversedSequinDirections&) = delete;
  ~ReversedSequinDirections() { Exchange(); }

 private:
  void Exchange() {
    for (tagSEQUIN_SCHEME* scheme : schemes_) {
      if (scheme->byThreadDir == 1) {
        scheme->byThreadDir = 2;
      } else if (scheme->byThreadDir == 2) {
        scheme->byThreadDir = 1;
      }
    }
  }
  CList<tagSEQUIN_SCHEME*, tagSEQUIN_SCHEME*>& schemes_;
};

struct Requests {
  tagGroupParamBlock geometry;
  tagStitchParamBlock block;
  tagEffectParamBlock effects;
};

void Generate(tagLineObjData& data, tagDocEditState& ctx, Requests& r, CList<INT, INT>* segmentCounts,
              BYTE altStartMode, void* altStartRecord) {
  GenerateObjectStitches(r.effects, r.block, &ctx, data.m_StitchList, data.m_pOwner->GetInputList(), r.geometry,
                         data.m_nRailSplit, &data.m_RailDivide, segmentCounts, altStartMode, altStartRecord);
}

// An adjust line with sequins on and its keep switch set keeps the stitches it has.
bool KeepsStitchesForSequins(const tagLineObjData& data) {
  const tagSequinSchemeSet* sequins = data.m_Parm.m_pSequinSchemes.get();
  return data.m_pOwner->Kind == INT(ObjectKind::Adjust) && sequins != nullptr && sequins->m_bOn != 0 &&
         sequins->m_nKeep != 0;
}

void ReverseSequinObject(tagLineObjData& data, tagDocEditState& ctx, Requests& r, CList<INT, INT>* segmentCounts,
                         BYTE altStartMode, void* altStartRecord) {
  if (!HasSequinStitches(data.m_StitchList)) {
    ReverseStitchList(data.m_StitchList);
    return;
  }
  StitchPointList kept;
  for (const tagSTITCH_PT& s : data.m_StitchList) {
    if (GetStitchKindCode(&s) == kSequinStitchCode) kept.AddTail(s);
  }
  {
    ReversedSequinDirections reversed(r.effects.m_SequinSchemes.m_Schemes);
    data.m_StitchList.RemoveAll();
    Generate(data, ctx, r, segmentCounts, altStartMode, altStartRecord);
  }
  TakeKeptFormMasks(data.m_StitchList, kept);
}

// Step 10 of the computation: the dispatcher, or the request the owner left.
void GenerateOrServeRequest(tagLineObjData& data, tagDocEditState& ctx, Requests& r, CList<INT, INT>* segmentCounts,
                            BYTE altStartMode, void* altStartRecord, bool linkVariant) {
  CDrawObject& owner = *data.m_pOwner;
  if (owner.GetObjType() == INT(ObjectType::RawStitch) || (data.m_bEffectsDiffer && data.m_bHasStoredStitches)) {
    return;
  }
  const BYTE request = data.m_nGenerateMode;
  if (request == kGenerateNormal) {
    if (linkVariant || !KeepsStitchesForSequins(data)) data.m_StitchList.RemoveAll();
    Generate(data, ctx, r, segmentCounts, altStartMode, altStartRecord);
    return;
  }
  ConsumeGenerateRequest(data);
  if (request == kGenerateReverse) {
    ReverseStitchList(data.m_StitchList);
  } else if (request == kGenerateReverseSequins && !linkVariant) {
    ReverseSequinObject(data, ctx, r, segmentCounts, altStartMode, altStartRecord);
  }
}

// --- finishing the result ---

// Two stitches closer than 10 mm (or on one spot) make no link unless a link mark or trim says otherwise.
void DropShortLink(tagLineObjData& data, const tagDocEditState& ctx) {
  StitchPointList& list = data.m_StitchList;
  if (list.GetCount() != 2) return;
  const tagSTITCH_PT a = list.GetHead();
  const tagSTITCH_PT b = list.GetTail();
  const bool shortDrop = ctx.DropShortLinks != 0 && PointDistance(a, b) < kShortLinkLength;
  if (data.m_Parm.m_byInputStyle != kInnerConnectionKind) {
    if (shortDrop && a.funcCode != kLinkEndMark && b.funcCode != kLinkEndMark) list.RemoveAll();
    return;
  }
  if (a.funcCode == kColourChange) return;
  if (shortDrop && b.funcCode != kLinkEndMark) {
    if (a.kind == kTrim) {
      list.RemoveTail();
    } else if (a.funcCode != kLinkEndMark) {
      list.RemoveAll();
    }
  }
  if (!list.IsEmpty() && a.x == b.x && a.y == b.y) {
    if (b.funcCode == kLinkEndMark) {
      list.RemoveHead();
    } else if (a.funcCode != kLinkEndMark) {
      list.RemoveAll();
    }
  }
}

void FinishLinkStitches(tagLineObjData& data, tagDocEditState& ctx, CDrawObject* exitHost) {
  StitchPointList& list = data.m_StitchList;
  const bool two = list.GetCount() == 2;
  if (two) {
    const BYTE jump = ctx.LinkAsJump == 1 ? kJump : 0;
    for (tagSTITCH_PT& s : list) s.subCode = jump;
  }
  SetLinkEndFunctionCodes(data, ctx, two ? 1 : 0, exitHost);
  DropShortLink(data, ctx);
  if (list.GetCount() == 1 && ctx.DropShortLinks != 0 && list.GetHead().subCode == kJump) list.RemoveAll();
  AddLinkLockStitches(ctx, data);
}

void FinishObjectStitches(tagLineObjData& data, const tagDocEditState& ctx, bool withEndCode) {
  if (ctx.RemoveShortStitches) RegulateStitchLengths(data.m_StitchList, ctx.ShortStitchLength * 10, kLongestStitch);
  ApplyStartFunctionCode(data);
  if (withEndCode) ApplyEndFunctionCode(data);
}

void TakeCurrentColour(tagLineObjData& data, const tagDocEditState& ctx) {
  if (data.m_Parm.m_nObjAttr3 == -1 && ctx.CurrentColorNo != -1) data.m_Parm.m_nObjAttr3 = ctx.CurrentColorNo;
}

// Step 12, shared by the object and the link variant. The dispatcher reports no region result, so compound fills
// keep the jump marks their engines left.
void FinishComputation(tagLineObjData& data, const tagDocEditState& ctx) {
  CDrawObject& owner = *data.m_pOwner;
  if (data.m_bEffectsDiffer) {
    data.m_bEffectsDiffer = 0;
  } else {
    data.m_bHasStoredStitches = 0;
  }
  TakeCurrentColour(data, ctx);
  if (owner.Kind == INT(ObjectKind::None)) {
    CDrawObject* host = owner.GetLinkHost();
    if (const tagStitchParmSet* hostParm = host ? host->GetParmSet() : nullptr) {
      ApplyHostEndFunctionCode(data, *hostParm);
    }
  }
  RefreshLineStitchDisplay(data);
  if (owner.ObjectNumber != 0) owner.SetHasStoredStitches(1);
}

template <class Target, class Source>
void SetXY(Target& target, const Source& source) {
  target.x = source.x;
  target.y = source.y;
}

}  // namespace

// A grid of the cell size 0.01 finds the candidates, so that large sequin fills stay linear.
void TakeKeptFormMasks(StitchPointList& stitches, const StitchPointList& kept) {
  auto cellOf = [](double v) { return std::int64_t(std::floor(v / kSameSequinDistance)); };
  auto key = [](std::int64_t cx, std::int64_t cy) { return (cx * 73856093) ^ (cy * 19349663); };
  std::vector<const tagSTITCH_PT*> order;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> cells;
  for (const tagSTITCH_PT& k : kept) {
    if (!std::isfinite(k.x) || !std::isfinite(k.y)) continue;
    cells[key(cellOf(k.x), cellOf(k.y))].push_back(order.size());
    order.push_back(&k);
  }
  for (tagSTITCH_PT& s : stitches) {
    if (!std::isfinite(s.x) || !std::isfinite(s.y)) continue;
    std::size_t best = SIZE_MAX;
    const std::int64_t cx = cellOf(s.x), cy = cellOf(s.y);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        const auto cell = cells.find(key(cx + dx, cy + dy));
        if (cell == cells.end()) continue;
        for (std::size_t i : cell->second) {
          if (i >= best) break;
          const tagSTITCH_PT& k = *order[i];
          if (std::fabs(k.x - s.x) < kSameSequinDistance && std::fabs(k.y - s.y) < kSameSequinDistance) {
            best = i;
            break;
          }
        }
      }
    }
    if (best != SIZE_MAX) s.formMask = order[best]->formMask;
  }
}

void ConsumeGenerateRequest(tagLineObjData& data) {
  data.m_nGenerateMode = kGenerateNormal;
  if (data.m_pOwner == nullptr) return;
  data.m_pOwner->SetStitchesOutdated(0);
  data.m_pOwner->SetHasStoredStitches(1);
}

void ComputeLineStitches(tagLineObjData& data, CList<INT, INT>* segmentCounts, tagDocEditState& ctx, BYTE styleCode,
                         BYTE altStartMode, void* altStartRecord, CDrawObject* exitHost) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || g_bMachineImport) return;
  if (ctx.AppMode == kQuiltingMode && data.m_nGenerateMode != kGenerateReverseSequins) {
    ComputeQuiltingLineStitches(data, ctx, segmentCounts);
    if (owner->ObjectNumber != 0) owner->SetHasStoredStitches(1);
    return;
  }
  if (!owner->HasStitches()) return;

  Requests r;
  RefreshPredecessor(data, ctx);
  FillGeometryFromLineData(data, r.geometry);
  FillOwnerGeometry(*owner, ctx, r.geometry, true);
  FillRequestBlocks(data, r.block, r.effects);
  if (styleCode == kStyleCodeSequinsA || styleCode == kStyleCodeSequinsB) r.effects.m_SequinSchemes.m_bOn = 1;
  ClearAuxByte(*owner);

  GenerateOrServeRequest(data, ctx, r, segmentCounts, altStartMode, altStartRecord, false);
  if (IsLinkLine(*owner)) {
    FinishLinkStitches(data, ctx, exitHost);
  } else {
    FinishObjectStitches(data, ctx, false);
  }
  FinishComputation(data, ctx);
}

void ComputeLinkLineStitches(const tagxypoint& startPoint, const tagxypoint& endPoint, tagLineObjData& data,
                             tagDocEditState& ctx) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || !owner->HasStitches() || g_bMachineImport) return;

  Requests r;
  tagGroupParamBlock& geometry = r.geometry;
  FillGeometryFromLineData(data, geometry);
  SetXY(geometry.m_Points[kGeometryStartPointSlot], startPoint);
  SetXY(geometry.m_Points[kGeometryEndPointSlot], endPoint);
  owner->FillGeometryRecord(geometry);
  geometry.m_byFlags[kGeometryClosedFlag] = owner->IsClosed() ? 1 : 0;
  SetXY(geometry.m_Markers[kGeometryStartRecordSlot], startPoint);
  SetXY(geometry.m_Markers[kGeometryEndRecordSlot], endPoint);
  CopyDefaultGroupIndexes(ctx, geometry);
  CopySequinForms(geometry);
  owner->FillGeometryPointRecords(geometry);
  FillRequestBlocks(data, r.block, r.effects);

  // A link into an adjust line sewn with sequins runs between the line's own first and last point.
  CDrawObject* host = owner->GetLinkHost();
  const tagSequinSchemeSet& sequins = r.effects.m_SequinSchemes;
  if (host != nullptr && host->Kind == INT(ObjectKind::Adjust) && sequins.m_bOn && sequins.m_byAutoStitch == 1) {
    const DesignPointList* input = host->GetInputList();
    if (input != nullptr && !input->IsEmpty()) {
      SetXY(geometry.m_Markers[kGeometryStartRecordSlot], input->GetHead());
      SetXY(geometry.m_Markers[kGeometryEndRecordSlot], input->GetTail());
    }
  }
  ClearAuxByte(*owner);

  GenerateOrServeRequest(data, ctx, r, nullptr, 0, nullptr, true);
  if (IsLinkLine(*owner)) {
    FinishLinkStitches(data, ctx, nullptr);
  } else {
    FinishObjectStitches(data, ctx, true);
  }
  FinishComputation(data, ctx);
}

void FinishExternalLineStitches(tagLineObjData& data, tagDocEditState& ctx) {
  if (data.m_pOwner == nullptr) return;
  if (ctx.AppMode == kQuiltingMode) {
    ComputeQuiltingLineStitches(data, ctx, nullptr);
    return;
  }
  ApplyStartFunctionCode(data);
  ApplyEndFunctionCode(data);
  data.m_bHasStoredStitches = 0;
  TakeCurrentColour(data, ctx);
  RefreshLineStitchDisplay(data);
}

void PrepareLineStitchRequest(tagLineObjData& data, tagDocEditState& ctx, tagGroupParamBlock& geometry,
                              tagStitchParamBlock& block, tagEffectParamBlock& effects) {
  if (data.m_pOwner == nullptr) return;
  RefreshPredecessor(data, ctx);
  FillGeometryFromLineData(data, geometry);
  FillOwnerGeometry(*data.m_pOwner, ctx, geometry, false);
  FillRequestBlocks(data, block, effects);
  ClearAuxByte(*data.m_pOwner);
}

void GenerateRunBetweenPoints(const tagxypoint& startPoint, StitchPointList& out, tagLineObjData& data,
                              tagDocEditState& ctx, const tagxypoint& endPoint) {
  if (data.m_pOwner == nullptr) return;
  tagGroupParamBlock geometry;
  FillGeometryAsSingleStitch(data, geometry);
  FillOwnerGeometry(*data.m_pOwner, ctx, geometry, false);
  tagStitchParamBlock block;
  FillStitchParamBlock(data, block);
  StitchPointList run;
  GenerateStitchesBetweenPoints(startPoint, endPoint, run, geometry, block);
  for (const tagSTITCH_PT& s : run) out.AddTail(s);
}

void AddManualStartStitches(tagDocEditState&, tagLineObjData& data, signed char formNumber) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || !owner->HasStitches()) return;
  const DesignPointList* points = owner->GetInputList();
  if (points == nullptr || points->IsEmpty()) return;
  tagSTITCH_PT plain;
  SetXY(plain, points->GetHead());
  data.m_StitchList.AddTail(plain);
  tagSTITCH_PT point = plain;
  point.kind = kManualPointKind;
  point.formMask = WORD(SHORT(formNumber));
  data.m_StitchList.AddTail(point);
  RefreshLineStitchDisplay(data);
  owner->SetStitchesOutdated(0);
  data.m_bHasStoredStitches = 1;
}

void ConnectPredecessor(CDrawObject& predecessor, tagLineObjData& data) {
  if (data.m_pOwner == nullptr) return;
  tagsu_dPOINT onPredecessor, onOwner;
  if (!NearestPointsBetweenObjects(predecessor, *data.m_pOwner, onPredecessor, onOwner)) return;
  predecessor.SetEndPoint(FlagsCleared(onPredecessor));
  data.m_pOwner->SetStartPoint(FlagsCleared(onOwner));
}

}  // namespace kuv
