// Recording edits for undo: the undo and redo store of a design, its steps and typed atoms, the records the
// structural atoms carry, and the routine that files the edit of the selected objects as one step.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/content.h"
#include "kuv/model/layers.h"
#include "kuv/model/store.h"
#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CEditBackUp;
struct tagDocEditState;

// Operation codes of undo atoms whose release this store knows by name.
enum UndoOperation : INT {
  kUndoStitchOrder = 0,
  kUndoObjectsLeave = 1,
  kUndoObjectsEnter = 2,
  kUndoReplaceByCopies = 3,
  kUndoReplaceByCopiesNumbered = 4,
  kUndoGroups = 5,
  kUndoObjectsLeaveWithGroups = 7,
  kUndoObjectsEnterWithGroups = 8,
  kUndoStitchOrderTree = 15,
  kUndoObjectCopies23 = 23,
  kUndoObjectsWithOrder = 24,
  kUndoObjectCopies27 = 27,
  kUndoStitchListSwap = 43,
  kUndoNumberedObjects = 100,
  kUndoDeleteList = 101,
  kUndoInsertRecord = 102,
  kUndoNodeMove = 103,
  kUndoNodeMoves = 104,
  kUndoShapingPair = 108,
  kUndoGroupPair = 116,
  kUndoUngroupPair = 117,
  kUndoReorderPair = 120,
  kUndoPairList = 121,
  kUndoPartialPair = 123,
  kUndoAppliedPair = 124,
  kUndoObjectVersions = 41,
  kUndoObjectVersionsLinked = 90,
  kUndoStitchListSwapLinked = 113,
  kUndoStitchOffset = 105,
  kUndoStitchListReplace = 106,
  kUndoObjectJoin = 107,
  kUndoObjectConversion = 109,
  kUndoObjectSlot = 118,
  kUndoNodeOrder = 122,
  kUndoNodePair = 131,
  kUndoStitchAngles = 137,
  kUndoPleat = 138,
  kUndoLayerTable = 119,
};

// One recorded part of a step. Its lists hold the design objects the part is about (or copies of them); what
// belongs to the atom beyond its lists is its payload, typed by the operation code.
struct tagUNREDO_ATOM {
  INT nOperation = 0;
  CList<CDrawObject*, CDrawObject*> Objects{10};
  CList<long, long> Numbers{10};  // per object: its list position or object number
  CList<POSITION, POSITION> Positions{10};
  StitchOrderList StitchOrder{10};  // a copy of the stitch order tree, owned
  GroupList Groups{10};             // a copy of the object groups, owned
  CArray<long, long> NumberArray;
  void* pPayload = nullptr;
};
using AtomList = CList<tagUNREDO_ATOM*, tagUNREDO_ATOM*>;

// The extra block of an edit-kind-35 step: the stitch that redo puts back, the one undo puts back, and a counter.
struct tagStitchSwapBlock {
  tagSTITCH_PT RedoStitch;
  tagSTITCH_PT UndoStitch;
  INT nCounter = 0;
};

// One undo step.
struct tagUNREDO_ITEM {
  INT nId = 0;    // the store's id when filed; 0 for an inverse built by undo or redo
  INT nKind = 0;  // the edit kind
  AtomList Atoms{10};
  tagStitchSwapBlock* pExtra = nullptr;

  // Releases and deletes every atom, head to tail, then the extra block; a failing release is swallowed.
  void FreeAtoms(CEditBackUp* store, bool ownsObjects);
};
using UndoItemList = CList<tagUNREDO_ITEM*, tagUNREDO_ITEM*>;

// --- Records of the structural atoms ---

// The stitch lists of objects whose stitches were edited one by one: entry i of each array belongs to one object.
// Applying the step exchanges each object's list and flag with the stored ones.
struct tagStitchListSwap {
  tagStitchListSwap() = default;
  tagStitchListSwap(const tagStitchListSwap&) = delete;
  tagStitchListSwap& operator=(const tagStitchListSwap&) = delete;
  // Deletes the stored lists.
  ~tagStitchListSwap();

  INT nKind = 1;
  CArray<CDrawObjectNew*, CDrawObjectNew*> Nodes;
  CArray<BYTE, BYTE> Flags;                              // the stitch-list flag to put back
  CArray<StitchPointList*, StitchPointList*> Lists;      // the list to put back, owned

  void Add(CDrawObjectNew* node, BYTE flag, StitchPointList* list) {
    Nodes.Add(node);
    Flags.Add(flag);
    Lists.Add(list);
  }
};

// A branch's place saved when a run joins the main sequence.
struct tagBranchPosition {
  INT nInsertIndex = 0;
  INT nParentNo = -1;
  double x = 0.0;
  double y = 0.0;
  CDrawObjectNew* pNode = nullptr;
};

// How a run of nodes was spliced into the chain.
struct tagChainInsertRecord {
  INT nCase = 0;  // the splice case
  INT nInsertIndex = 0;
  tagsu_dPOINT ptInsert;
  INT nAfterNo = -1;
  INT nParentNo = -1;
  INT nCounterBefore = -1;  // the object-number counter before and after the run was numbered
  INT nCounterAfter = -1;
  BYTE bAttached = 0;
  CDrawObjectNew* pAnchor = nullptr;
  CDrawObjectNew* pFirst = nullptr;  // the run, first to last node
  CDrawObjectNew* pLast = nullptr;
  CArray<CDrawObjectNew*, CDrawObjectNew*>* pRunNodes = nullptr;
  CDrawObjectNew* pSaved1 = nullptr;
  CDrawObjectNew* pSaved2 = nullptr;
  CDrawObjectNew* pSaved3 = nullptr;
  CDrawObjectNew* pSaved4 = nullptr;
  CArray<tagBranchPosition*, tagBranchPosition*>* pBranchPos = nullptr;
  BYTE bApplied = 1;  // 1 while the splice is in effect
};
using ChainInsertArray = CArray<tagChainInsertRecord*, tagChainInsertRecord*>;

// Frees the record's branch positions, run array and the record; with `withRun`, a record whose splice is not in
// effect first frees the nodes of its run (they are out of the chain) with their objects.
void FreeChainInsertRecord(tagChainInsertRecord* record, bool withRun);

// Frees the records of the list and the list; with `owning`, a node still out of the chain (bValid 1) is freed
// with its object first.
void FreeDeleteInfoList(DeleteInfoList* list, bool owning);

// An object to put back by number (payload list of operation 100).
struct tagNumberedObject {
  BYTE nKind = 0;  // 3: appended at the chain's end; otherwise after nAfterNo or into the parent's branches
  INT nInsertIndex = 0;
  double x = 0.0;
  double y = 0.0;
  BYTE byMark = 0;
  BYTE byKind = 0;
  CDrawObject* pObject = nullptr;  // the stored version, owned
  INT nAfterNo = -1;
  INT nParentNo = -1;
};
using NumberedObjectList = CList<tagNumberedObject*, tagNumberedObject*>;

// A node that moved along with a moved node.
struct tagNodeMoveEntry {
  CDrawObjectNew* pNode = nullptr;
  CDrawObjectNew* pOldNext = nullptr;
  CDrawObjectNew* pOldPrev = nullptr;
  NodeList* pOldBranches = nullptr;  // owned
};

// A node moved next to a run, with what it takes to move it back.
struct tagNodeMoveRecord {
  CDrawObjectNew* pNode = nullptr;
  CDrawObjectNew* pOldPrev = nullptr;
  CDrawObjectNew* pOldNext = nullptr;
  CDrawObjectNew* pHeadBefore = nullptr;
  CDrawObjectNew* pTailBefore = nullptr;
  CDrawObjectNew* pHeadAfter = nullptr;
  CDrawObjectNew* pTailAfter = nullptr;
  CDrawObjectNew* pRunFirst = nullptr;
  CDrawObjectNew* pRunLast = nullptr;
  BYTE bAfter = 0;  // 1: the run follows the node
  CArray<tagNodeMoveEntry*, tagNodeMoveEntry*>* pEntries = nullptr;
};
void FreeNodeMoveRecord(tagNodeMoveRecord* record);

// An edit made of an insert part and a delete part, each a sub-atom carrying its record.
struct tagEditPair {
  BYTE bApplied = 1;  // 1 while the edit is in effect, 0 after undo
  tagUNREDO_ATOM* pInsert = nullptr;  // payload: a chain insert record (or an array of them)
  tagUNREDO_ATOM* pDelete = nullptr;  // payload: a delete information list
};

// --- Records of the object and stitch atoms ---

// One stored version of a design object (operations 41 and 90); kind 7 is the only kind written.
struct tagObjectInsert_Info {
  BYTE nKind = 7;
  INT nReserved = 0;
  CDrawObject* pObject = nullptr;  // owned while the entry is on the undo or redo side
};
using ObjectInsertList = CList<tagObjectInsert_Info*, tagObjectInsert_Info*>;

// Stitches moved by an offset (operation 105): each entry names an object and its two links.
struct tagStitchOffsetEntry {
  CDrawObject* pObject = nullptr;
  CDrawObject* pLeadIn = nullptr;
  CDrawObject* pLeadOut = nullptr;
};
struct tagStitchOffsetRecord {
  CArray<tagStitchOffsetEntry, const tagStitchOffsetEntry&> Entries;
  double dx = 0.0;  // negated by every application
  double dy = 0.0;
};

// A stitch list replaced by a stitch edit (operation 106).
struct tagStitchMoveInfoNew {
  CDrawObject** ppObject = nullptr;       // the node's object field
  StitchPointList* pStitches = nullptr;   // the list to put back, owned
};
using StitchMoveArray = CArray<tagStitchMoveInfoNew*, tagStitchMoveInfoNew*>;

// Objects joined into one (operation 107).
struct tagObjectSwapEntry {
  INT nCount = 0;                   // entries with 0 are skipped
  CDrawObject* pStored = nullptr;   // owned
  CDrawObject** ppObject = nullptr;  // the node's object field
  tagUNREDO_ATOM* pDelete = nullptr;  // payload: a delete information list; may be null
};
struct tagObjectJoinRecord {
  BYTE bApplied = 1;
  CArray<tagObjectSwapEntry*, tagObjectSwapEntry*> Entries;
};

// An object converted to another shape or stitch type (operation 109). `pBefore` always holds the version that is
// out of the design; `pAfter` the one in it.
struct tagObjectExchTo {
  CDrawObjectNew* pNode = nullptr;
  CDrawObject* pBefore = nullptr;
  CDrawObject* pAfter = nullptr;
  CDrawObjectNew* pFollower = nullptr;  // a node the conversion added after the node; owned while out
};
struct tagObjectConversion {
  BYTE bApplied = 1;
  INT nCount = 0;
  CArray<tagObjectExchTo*, tagObjectExchTo*> Entries;
};

// One node's object replaced (operation 118); the version not in the slot is owned by the record.
struct tagObjectSlotReplace {
  BYTE bApplied = 1;
  CDrawObject** ppSlot = nullptr;
  CDrawObject* pUndone = nullptr;
  CDrawObject* pDone = nullptr;
};

// The sewing order permuted (operation 122): node i of one array and node i of the other exchange places.
struct tagNodeOrderRecord {
  CArray<CDrawObjectNew*, CDrawObjectNew*> Leave;
  CArray<CDrawObjectNew*, CDrawObjectNew*> Take;
};

// Stitch angles set (operation 137): per entry the lead-in, own and lead-out lists with the angles to put back.
struct tagStitchAngleEntry {
  CDrawObject** ppObject = nullptr;
  StitchPointList* pLists[3] = {nullptr, nullptr, nullptr};  // owned
  INT nStart[3] = {0, 0, 0};                                   // where the angle window's list starts
  CArray<INT, INT>* pIndexes[3] = {nullptr, nullptr, nullptr};  // owned; the window rows of selected stitches
  BYTE bSelectedOnly = 0;
};
using StitchAngleArray = CArray<tagStitchAngleEntry*, tagStitchAngleEntry*>;

// Pleat embroidery (operation 138): stored object i belongs to node i.
struct tagPleatRecord {
  CArray<CDrawObject*, CDrawObject*> Objects;  // owned
  CArray<CDrawObjectNew*, CDrawObjectNew*> Nodes;
};

// The layer table exchanged with a stored one (operation 119), with the nodes the edit took out.
struct tagLayerTableSwap {
  BYTE bApplied = 1;
  LayerArray Layers;                  // the entries to put back, owned
  tagUNREDO_ATOM* pDelete = nullptr;  // payload: a delete information list; may be null
};

// The undo and redo store of a design.
class CEditBackUp {
 public:
  static constexpr int kMaxUndoSteps = 40;

  CEditBackUp() = default;
  // Releases the undo list, then the redo list, owning their objects.
  virtual ~CEditBackUp();
  CEditBackUp(const CEditBackUp&) = delete;
  CEditBackUp& operator=(const CEditBackUp&) = delete;

  // Files a step of the kind with the leading atom (may be null) and the atom; drops the oldest step beyond 40 and
  // empties the redo list.
  void AddUndoItem(INT kind, tagUNREDO_ATOM* atom, tagUNREDO_ATOM* leading);
  // Files a step the caller built.
  void AddPreparedItem(tagUNREDO_ITEM* item);
  void ClearRedoList();
  void ClearUndoList();
  // Releases what the atom holds by its operation code; the atom itself stays for the caller to delete.
  void FreeAtomData(tagUNREDO_ATOM* atom, bool ownsObjects);
  // Files a kind-45 step of one operation-15 atom that takes over the given copy of the stitch order tree.
  void RecordStitchOrderStep(StitchOrderList* orderCopy);
  // Forwards to RecordSelectionUndo with this store.
  bool RecordSelection(CDrawObject* object, INT kind, tagDocEditState& state);
  // Applies the newest step of the undo (redo) list, files its inverse on the other list and refreshes by its
  // kind; false when the list is empty. `nested` is set only for the partner step of a 90/55 pair.
  bool Undo(tagDocEditState& state, bool nested);
  bool Redo(tagDocEditState& state, bool nested);

  INT m_nNextId = 1;
  INT m_nEditCount = 0;  // steps filed or redone since the last automatic backup
  UndoItemList m_UndoList{10};  // oldest at the head
  UndoItemList m_RedoList{10};  // most recently undone at the tail

 private:
  void FreeItemList(UndoItemList& list, bool ownsObjects);
  void FileItem(tagUNREDO_ITEM* item);
};

// Releases the atom's data through the store and deletes it.
void DeleteUndoAtom(CEditBackUp* store, tagUNREDO_ATOM* atom, bool ownsObjects);

// The subjects of the recording kinds 500 and 503 (store nodes) and 501 and 502 (design objects).
using UndoNodeArray = CArray<CDrawObjectNew*, CDrawObjectNew*>;
using UndoObjectArray = CArray<CDrawObject*, CDrawObject*>;

// Files the edit of the selected objects (their back-up copies, or copies taken now for edit kind 10) as one undo
// step of the given edit kind. `subject` is an object or null, for kinds 500 and 503 an UndoNodeArray, for 501
// and 502 an UndoObjectArray. True when a step was filed.
bool RecordSelectionUndo(CEditBackUp* store, tagDocEditState& state, INT kind, void* subject);

}  // namespace kuv
