#include "kuv/model/side_blocks.h"

#include <memory>

#include "kuv/model/editstate.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"
#include "kuv/model/ui_hooks.h"

namespace kuv {
namespace {

using archive_io::CheckStoredCount;

// Limits no design reaches; a count above them comes from a damaged file. The object layer index is a byte, yet a
// table may list more layers than objects use.
constexpr INT kMaxLayers = 65536;
constexpr INT kMaxOrderCount = 16'000'000;  // object nodes of a list, insertion points of a node, group members
constexpr int kMaxOrderDepth = 1000;        // objects sewn inside objects sewn inside ...
// A list keeps this many object nodes; the rest are read only to pass them.
constexpr INT kKeptOrderNodes = 2'000'001;

// The least bytes one stored element takes, for the count checks.
constexpr ULONGLONG kLeastLayerBytes = 1 + 4 * 1 + 4;     // empty name, four switches, colour
constexpr ULONGLONG kLeastOrderNodeBytes = 4 + 4;         // number, insertion point count
constexpr ULONGLONG kLeastInsertPointBytes = 4 + 18 + 4;  // index, point (x, y, two bytes), sequence count
constexpr ULONGLONG kLeastGroupBytes = 1 + 4;             // selected byte, member count
constexpr ULONGLONG kMemberBytes = 4;

[[noreturn]] void Damaged(CArchive& ar) {
  const CFile* file = ar.GetFile();
  throw CArchiveException(CArchiveException::endOfFile, file ? file->GetFilePath() : CString());
}

// A count about to be read element by element: within the limit and the bytes the archive still holds.
void CheckCount(CArchive& ar, INT count, INT limit, ULONGLONG leastBytesEach) {
  if (count > limit) Damaged(ar);
  CheckStoredCount(ar, count, leastBytesEach);
}

// --- Layer table ---

void StoreLayers(CArchive& ar, const LayerArray* layers) {
  if (layers == nullptr) {
    ar << BYTE(0);
    return;
  }
  ar << BYTE(1) << INT(layers->GetSize());
  for (INT i = 0; i < layers->GetSize(); ++i) {
    const tagLayerInfo& layer = *layers->GetAt(i);
    ar << layer.strName << layer.bStitches << layer.bVisible << layer.bPickable << layer.bCurrent
       << UINT(layer.crColor);
  }
}

// With `tellFrame` clear the main frame is left alone: the table read is not the design's.
void LoadLayers(CArchive& ar, LayerArray*& layers, bool tellFrame) {
  BYTE hasLayers = 0;
  ar >> hasLayers;
  if (tellFrame) SetMainFrameCurrentLayer(0);
  if (hasLayers == 0) {
    FreeLayerTable(layers);
    return;
  }
  if (layers != nullptr) {
    for (INT i = 0; i < layers->GetSize(); ++i) delete layers->GetAt(i);
    layers->RemoveAll();
  } else {
    layers = new LayerArray;
  }
  INT count = 0;
  ar >> count;
  if (count > 0) CheckCount(ar, count, kMaxLayers, kLeastLayerBytes);
  for (INT i = 0; i < count; ++i) {
    auto layer = std::make_unique<tagLayerInfo>();
    UINT colour = 0;
    ar >> layer->strName >> layer->bStitches >> layer->bVisible >> layer->bPickable >> layer->bCurrent >> colour;
    layer->crColor = COLORREF(colour);
    layers->Add(layer.release());
  }
  // Exactly one layer is current: the first marked one, else the first.
  INT current = -1;
  for (INT i = 0; i < layers->GetSize(); ++i) {
    tagLayerInfo& layer = *layers->GetAt(i);
    if (layer.bCurrent == 0) continue;
    if (current < 0)
      current = i;
    else
      layer.bCurrent = 0;
  }
  if (current >= 0) {
    if (tellFrame) SetMainFrameCurrentLayer(BYTE(current));
  }
  else if (layers->GetSize() > 0)
    layers->GetAt(0)->bCurrent = 1;
}

// --- Stitch order tree ---

struct StitchTreeFree {
  void operator()(CStitch* node) const { FreeStitchTree(node); }
};
using OwnedStitch = std::unique_ptr<CStitch, StitchTreeFree>;

void StoreOrderList(CArchive& ar, StitchOrderList& list, double& version) {
  ar << INT(list.GetCount());
  for (CStitch* node : list) {
    ar << node->nObjectNo << INT(node->InsertPoints.GetCount());
    for (CStitch* point : node->InsertPoints) {
      ar << point->nInsertIndex;
      tagsu_dPOINT stored;
      stored.x = point->ptInsert.x;
      stored.y = point->ptInsert.y;
      stored.mark = point->ptInsert.flags[0];
      stored.kind = point->ptInsert.flags[1];
      SerializeSuDPoint(&stored, ar, version);
      StoreOrderList(ar, point->Sequence, version);
    }
  }
}

void LoadOrderList(CArchive& ar, StitchOrderList& list, double& version, int depth) {
  INT count = 0;
  ar >> count;
  if (count <= 0) return;
  if (depth > kMaxOrderDepth) Damaged(ar);
  CheckCount(ar, count, kMaxOrderCount, kLeastOrderNodeBytes);
  for (INT i = 0; i < count; ++i) {
    OwnedStitch node(new CStitch);
    ar >> node->nObjectNo;
    // Object numbers start at 1; a negative one would also make the node unowned and never freed.
    if (node->nObjectNo < 0) Damaged(ar);
    INT points = 0;
    ar >> points;
    if (points > 0) CheckCount(ar, points, kMaxOrderCount, kLeastInsertPointBytes);
    for (INT j = 0; j < points; ++j) {
      OwnedStitch point(new CStitch);
      ar >> point->nInsertIndex;
      tagsu_dPOINT stored;
      SerializeSuDPoint(&stored, ar, version);
      point->ptInsert.x = stored.x;
      point->ptInsert.y = stored.y;
      point->ptInsert.flags[0] = stored.mark;
      point->ptInsert.flags[1] = stored.kind;
      LoadOrderList(ar, point->Sequence, version, depth + 1);
      node->InsertPoints.AddTail(point.release());
    }
    if (i < kKeptOrderNodes) list.AddTail(node.release());
  }
}

// --- Groups ---

void StoreGroups(GroupList& groups, CArchive& ar) {
  INT withMembers = 0;
  for (const CCombine* group : groups) {
    if (!group->Members.IsEmpty()) ++withMembers;
  }
  ar << withMembers;
  for (CCombine* group : groups) {
    if (!group->Members.IsEmpty()) StoreGroupRecord(ar, *group);
  }
}

void LoadGroups(GroupList& groups, CArchive& ar) {
  INT count = 0;
  ar >> count;
  if (count <= 0) return;
  CheckCount(ar, count, kMaxOrderCount, kLeastGroupBytes);
  for (INT i = 0; i < count; ++i) {
    auto group = std::make_unique<CCombine>();
    BYTE selected = 0;
    INT members = 0;
    ar >> selected >> members;
    group->bSelected = selected != 0 ? 1 : 0;
    if (members <= 0) continue;
    CheckCount(ar, members, kMaxOrderCount, kMemberBytes);
    for (INT j = 0; j < members; ++j) {
      INT number = 0;
      ar >> number;
      group->Members.AddTail(number);
    }
    groups.AddTail(group.release());
  }
}

}  // namespace

BOOL SerializeLayerTable(CArchive& ar, tagDocEditState& state) {
  if (ar.IsStoring())
    StoreLayers(ar, state.m_aLayers);
  else
    LoadLayers(ar, state.m_aLayers, true);
  return TRUE;
}

void SkipLayerTable(CArchive& ar) {
  LayerArray* passed = nullptr;
  try {
    LoadLayers(ar, passed, false);
  } catch (...) {
    FreeLayerTable(passed);
    throw;
  }
  FreeLayerTable(passed);
}

void FreeLayerTable(LayerArray*& layers) {
  if (layers == nullptr) return;
  for (INT i = 0; i < layers->GetSize(); ++i) delete layers->GetAt(i);
  delete layers;
  layers = nullptr;
}

void SerializeStitchOrder(CArchive& ar, StitchOrderList& list, double version) {
  if (ar.IsStoring())
    StoreOrderList(ar, list, version);
  else
    LoadOrderList(ar, list, version, 0);
}

void StoreGroupRecord(CArchive& ar, const CCombine& group) {
  ar << BYTE(group.bSelected ? 1 : 0) << INT(group.Members.GetCount());
  for (long member : group.Members) ar << INT(member);
}

void SerializeGroupList(GroupList& groups, CArchive& ar) {
  if (ar.IsStoring())
    StoreGroups(groups, ar);
  else
    LoadGroups(groups, ar);
}

}  // namespace kuv
