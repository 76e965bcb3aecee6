#include "kuv/model/chain_records.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_factory.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"
#include "kuv/model/store.h"

namespace kuv {
namespace {

using archive_io::CheckStoredCount;
using archive_io::Within;

constexpr double kLeadingByteFrom = 8.32;
// No design lists this many branches under one object; a larger count comes from a damaged file.
constexpr INT kMaxBranches = 16'000'000;
constexpr ULONGLONG kBranchNumberBytes = 4;

[[noreturn]] void Damaged(CArchive& ar) {
  const CFile* file = ar.GetFile();
  throw CArchiveException(CArchiveException::endOfFile, file ? file->GetFilePath() : CString());
}

void AppendAtTail(CDesignContent& canvas, CDrawObjectNew* node) {
  node->pPrev = canvas.m_pTail;
  if (canvas.m_pTail != nullptr) canvas.m_pTail->pNext = node;
  if (canvas.m_pHead == nullptr) canvas.m_pHead = node;
  canvas.m_pTail = node;
  if (node->pObject != nullptr) node->pObject->ChainEntry = node;
}

void SetInsertPoint(CDrawObjectNew& node, double x, double y, BYTE mark, BYTE kind) {
  node.ptInsert = tagsu_dPOINT{};
  node.ptInsert.x = x;
  node.ptInsert.y = y;
  node.ptInsert.mark = mark;
  node.ptInsert.kind = kind;
}

// --- Storing ---

CDrawObjectNew* NextWithObject(CDrawObjectNew* node) {
  while (node != nullptr && node->pObject == nullptr) node = node->pNext;
  return node;
}

void StoreChain(CArchive& ar, CDesignContent& canvas, double version) {
  CDrawObjectNew* node = NextWithObject(canvas.m_pHead);
  if (Within(version, kLeadingByteFrom)) ar << BYTE(node != nullptr ? 1 : 0);
  while (node != nullptr) {
    CDrawObject& object = *node->pObject;
    double v = version;
    tagsu_dPOINT insert = node->ptInsert;
    ar << node->nInsertIndex;
    SerializeSuDPoint(&insert, ar, v);
    ar << node->nParentNo << object.GetObjType();
    object.SerializeObject(ar, &v);
    ar << object.AuxX << object.AuxY;
    ar << INT(node->pBranches != nullptr ? node->pBranches->GetCount() : 0);
    if (node->pBranches != nullptr) {
      for (const CDrawObjectNew* branch : *node->pBranches)
        ar << INT(branch->pObject != nullptr ? branch->pObject->ObjectNumber : -1);
    }
    node = NextWithObject(node->pNext);
    ar << BYTE(node != nullptr ? 1 : 0);
  }
}

// --- Loading ---

struct Bounds {
  BYTE& first;
  double& minX;
  double& minY;
  double& maxX;
  double& maxY;
};

// The branch numbers of a node read, kept until the whole chain is in: they name nodes further on.
struct PendingBranches {
  size_t owner = 0;  // index into the nodes read
  std::vector<INT> numbers;
};

// Each owner takes, for each of its numbers, the first node after it that has the number. The search starts after
// the owner so that a node never lists itself; a number naming no later node is dropped.
void ResolveBranches(const std::vector<CDrawObjectNew*>& nodes, const std::vector<PendingBranches>& pending) {
  if (pending.empty()) return;
  std::unordered_map<INT, std::vector<size_t>> positions;  // ascending indexes of the nodes with a number
  for (size_t i = 0; i < nodes.size(); ++i) positions[nodes[i]->pObject->ObjectNumber].push_back(i);
  for (const PendingBranches& entry : pending) {
    CDrawObjectNew& owner = *nodes[entry.owner];
    for (const INT number : entry.numbers) {
      const auto found = positions.find(number);
      if (found == positions.end()) continue;
      const auto later = std::upper_bound(found->second.begin(), found->second.end(), entry.owner);
      if (later == found->second.end()) continue;
      CDrawObjectNew* branch = nodes[*later];
      branch->nParentNo = owner.pObject->ObjectNumber;
      owner.pBranches->AddTail(branch);
    }
  }
}

void ReadNodes(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double version, Bounds* bounds) {
  std::vector<CDrawObjectNew*> nodes;
  std::vector<PendingBranches> pending;
  BYTE more = 1;
  while (more == 1) {
    INT insertIndex = 0;
    tagsu_dPOINT insert;
    INT parentNo = -1;
    INT code = 0;
    double v = version;
    ar >> insertIndex;
    SerializeSuDPoint(&insert, ar, v);
    ar >> parentNo >> code;
    CDrawObject* object = nullptr;
    // A type code without a class ends the chain; the branch lists of the nodes read stay empty.
    if (!CreateObjectFromArchive(object, state, ar, code, version)) return;
    auto* node = new CDrawObjectNew;
    node->pObject = object;
    node->nInsertIndex = insertIndex;
    SetInsertPoint(*node, insert.x, insert.y, insert.mark, insert.kind);
    node->nParentNo = parentNo;
    AppendAtTail(canvas, node);
    nodes.push_back(node);
    if (bounds != nullptr)
      WidenExtentByOutline(*object, bounds->first, bounds->minX, bounds->minY, bounds->maxX, bounds->maxY);
    ar >> object->AuxX >> object->AuxY;
    INT count = 0;
    ar >> count;
    if (count > 0) {
      if (count > kMaxBranches) Damaged(ar);
      CheckStoredCount(ar, count, kBranchNumberBytes);
      node->pBranches = new NodeList(10);
      PendingBranches& entry = pending.emplace_back();
      entry.owner = nodes.size() - 1;
      entry.numbers.reserve(size_t(count));
      for (INT i = 0; i < count; ++i) {
        INT number = 0;
        ar >> number;
        entry.numbers.push_back(number);
      }
    }
    ar >> more;
  }
  ResolveBranches(nodes, pending);
}

// --- The chain from the older representation ---

// The first record of the stitch order tree for each object number, at any depth.
void IndexOrderTree(StitchOrderList& list, std::unordered_map<INT, CStitch*>& records) {
  for (CStitch* record : list) {
    records.emplace(record->nObjectNo, record);
    for (CStitch* point : record->InsertPoints) IndexOrderTree(point->Sequence, records);
  }
}

struct PlacedObject {
  CStitch* record = nullptr;  // its stitch order record; null when it has none
  CDrawObjectNew* node = nullptr;
};

// A node listed by a parent's insertion point becomes its branch only where the older order puts it: the n-th
// object the parent's points list stands n places after the parent in the plain list.
void GiveBranches(const std::vector<PlacedObject>& placed,
                  const std::unordered_map<INT, std::vector<size_t>>& positions, size_t parentPosition) {
  const PlacedObject& parent = placed[parentPosition - 1];
  CDrawObjectNew& owner = *parent.node;
  owner.pBranches = new NodeList(10);
  size_t counter = parentPosition;
  for (CStitch* point : parent.record->InsertPoints) {
    for (const CStitch* listed : point->Sequence) {
      const auto found = positions.find(listed->nObjectNo);
      if (found == positions.end()) continue;
      for (const size_t position : found->second) {
        if (++counter != position) continue;
        CDrawObjectNew& branch = *placed[position - 1].node;
        branch.nInsertIndex = point->nInsertIndex;
        SetInsertPoint(branch, point->ptInsert.x, point->ptInsert.y, point->ptInsert.flags[0],
                       point->ptInsert.flags[1]);
        branch.nParentNo = owner.pObject->ObjectNumber;
        owner.pBranches->AddTail(&branch);
      }
    }
  }
  if (owner.pBranches->IsEmpty()) {
    delete owner.pBranches;
    owner.pBranches = nullptr;
  }
}

}  // namespace

void SerializeObjectChain(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double version) {
  if (ar.IsStoring()) {
    StoreChain(ar, canvas, version);
    return;
  }
  if (Within(version, kLeadingByteFrom)) {
    BYTE notEmpty = 0;
    ar >> notEmpty;
    if (notEmpty == 0) return;
  }
  ReadNodes(ar, canvas, state, version, nullptr);
}

void ReadObjectChainWithBounds(CArchive& ar, CDesignContent& canvas, tagDocEditState& state, double version,
                               BYTE& first, double& minX, double& minY, double& maxX, double& maxY) {
  Bounds bounds{first, minX, minY, maxX, maxY};
  ReadNodes(ar, canvas, state, version, &bounds);
}

void OffsetObjectChain(CDrawObjectNew* head, tagDocEditState& state, double dx, double dy) {
  for (CDrawObjectNew* node = head; node != nullptr; node = node->pNext) {
    if (node->pObject == nullptr) continue;
    node->ptInsert.x += dx;
    node->ptInsert.y += dy;
    OffsetObjectWithLinks(*node->pObject, state, dx, dy);
  }
}

void BuildChainFromObjectList(tagDocEditState& state) {
  CDesignContent* canvas = state.m_pCanvas;
  if (canvas == nullptr) return;
  if (canvas->m_Objects.IsEmpty() && canvas->m_pHead != nullptr) return;
  FreeObjectChain(canvas->m_pHead);
  canvas->m_pHead = canvas->m_pTail = nullptr;

  std::unordered_map<INT, CStitch*> records;
  IndexOrderTree(canvas->m_StitchOrder, records);
  std::vector<PlacedObject> placed;
  std::unordered_map<INT, std::vector<size_t>> positions;  // 1-based, ascending
  for (CObject* entry : canvas->m_Objects) {
    auto* object = static_cast<CDrawObject*>(entry);
    if (object == nullptr) continue;
    auto* node = new CDrawObjectNew;
    node->pObject = object;
    AppendAtTail(*canvas, node);
    const auto record = records.find(object->ObjectNumber);
    placed.push_back({record != records.end() ? record->second : nullptr, node});
    positions[object->ObjectNumber].push_back(placed.size());
  }
  for (size_t position = 1; position <= placed.size(); ++position) {
    const PlacedObject& entry = placed[position - 1];
    if (entry.record != nullptr && !entry.record->InsertPoints.IsEmpty()) GiveBranches(placed, positions, position);
  }
  FreeStitchTreeList(canvas->m_StitchOrder);
  canvas->m_Objects.RemoveAll();
}

}  // namespace kuv
