// The design's object store: a doubly linked chain of nodes in sewing and drawing order (the head is drawn
// first, the tail is topmost). The canvas owns the chain and keeps its head and tail.
#pragma once

#include <unordered_map>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

class CCombine;
class CDesignContent;
class CDrawObject;
struct tagDocEditState;

// One node of the chain. The chain's free routines delete the object and the branch list; the node itself does
// not.
class CDrawObjectNew {
 public:
  CDrawObject* pObject = nullptr;  // owned by the node
  INT nInsertIndex = 0;            // branch: the parent's stitch after which the branch is sewn
  tagsu_dPOINT ptInsert;           // branch: where it was inserted
  INT nParentNo = -1;              // number of the object whose stitch run this node is spliced into; -1 none
  INT nDrawSeq = -1;               // sequence number given while drawing the chain
  CDrawObjectNew* pPrev = nullptr;
  CDrawObjectNew* pNext = nullptr;
  CList<CDrawObjectNew*, CDrawObjectNew*>* pBranches = nullptr;  // branches in sewing order; null while none
};

// The link bookkeeping knows a node of the chain by this name.
using tagLinkNode = CDrawObjectNew;
using NodeList = CList<CDrawObjectNew*, CDrawObjectNew*>;

// The pointer-free copy of a node that undo records, the clipboard and the insertion routines carry: neighbours and
// branches are named by object number.
class CDrawObjectNew_Back {
 public:
  CDrawObject* pObject = nullptr;  // usually a back-up clone; owned by the record
  INT nInsertIndex = 0;
  tagsu_dPOINT ptInsert;
  INT nParentNo = -1;
  INT nPrevNo = 0;  // number of the previous node's object; 0 when there is none
  INT nNextNo = 0;  // number of the next node's object; 0 when there is none
  CList<long, long>* pBranchNos = nullptr;  // numbers of the branches' objects, in order; null when none
};
using BackUpList = CList<CDrawObjectNew_Back*, CDrawObjectNew_Back*>;

// Where an unlinked node stood, so that undo can put it back.
struct tagObjectNew_DelInfo {
  BYTE bValid = 0;          // 1 once filled: the node is out of the chain and owned by the record's holder
  INT nPrevNo = -1;         // number of the chain predecessor's object at removal time
  INT nPrevBranchNo = -1;   // number of the branch listed before the node by its predecessor; -1 when first
  BYTE bInPrevBranches = 0;  // the node was listed among its predecessor's branches
  CDrawObjectNew* pNode = nullptr;
  CCombine* pGroup = nullptr;  // the group the node's number was removed from; null when none
  BYTE nPosition = 0;          // 0 the only node, 1 head, 2 inside, 3 tail
  CDrawObjectNew* pPrevNode = nullptr;  // position 2 only
  CDrawObjectNew* pNextNode = nullptr;
  CDrawObjectNew* pParentNode = nullptr;  // the parent found through nParentNo when it had a branch list
};
using DeleteInfoList = CList<tagObjectNew_DelInfo*, tagObjectNew_DelInfo*>;

// --- Release ---
// From `first` to the end of the chain: each node's branch list and object, then every node.
void FreeObjectChain(CDrawObjectNew* first);
// The same from `first` up to and including `last` (only `first` when `last` is null).
void FreeObjectChainUpTo(CDrawObjectNew* first, CDrawObjectNew* last);
// A node and what it owns: its branch list and its object.
void FreeChainNode(CDrawObjectNew* node);
void FreeBackUpRecord(CDrawObjectNew_Back* record);
// FreeBackUpRecord on every element, then the list is emptied.
void FreeBackUpList(BackUpList* list);

// --- Conversion ---
// Copies the node's placement, neighbours and branches by number into `back`; pObject is left to the caller.
void MakeBackUpRecord(const CDrawObjectNew* node, CDrawObjectNew_Back* back);
// Every field but the object; the number list is rebuilt from the source's.
void CopyBackUpRecord(const CDrawObjectNew_Back* src, CDrawObjectNew_Back* dst);

// --- Queries ---
// True, with `*found` set, when an object of the chain is selected.
bool HasSelectedObject(CDrawObjectNew* head, bool* found);
// 1 with the first node whose object has the number, else 0.
INT FindNodeByNumber(CDrawObjectNew* head, INT number, CDrawObjectNew** out);

// --- Unlinking and relinking ---
// Removes the node from the chain (and, when asked, its number from its group) and appends where it stood to
// `infos`; the node and its object stay alive, owned from now on by whoever owns the information list.
void UnlinkNode(CDesignContent* canvas, tagDocEditState* state, DeleteInfoList* infos, CDrawObjectNew** node,
                CDrawObjectNew** head, CDrawObjectNew** tail, bool removeFromGroups);
// The same, first marking the node's stitched neighbours for link recalculation when asked.
void UnlinkNodeWithMark(CDesignContent* canvas, tagDocEditState* state, DeleteInfoList* infos,
                        CDrawObjectNew** node, CDrawObjectNew** head, CDrawObjectNew** tail, bool removeFromGroups,
                        bool markNeighbours);
// Unlinks every node whose object is selected, with group removal, into `infos`.
void UnlinkSelectedNodes(CDesignContent* canvas, tagDocEditState* state, DeleteInfoList* infos,
                         CDrawObjectNew** head, CDrawObjectNew** tail);
// Splices out the first node whose object has the number, marking it for link recalculation; no delete
// information is written. 1, or 0 when no node has the number.
INT UnlinkNodeByNumber(CDrawObjectNew* head, INT* number, tagDocEditState* state, CDrawObjectNew** headOut,
                       CDrawObjectNew** tailOut);
// The same, marking the node and its previous and next stitched nodes straight into `marks`.
INT UnlinkNodeByNumberMarked(CDrawObjectNew* head, INT* number, std::unordered_map<CDrawObjectNew*, BYTE>& marks,
                             CDrawObjectNew** headOut, CDrawObjectNew** tailOut);
// Puts the node back after the node whose object has the record's nPrevNo (into its branch list first when it
// was listed there). 1, or 0 when that node is not in the chain.
INT RelinkNodeAfter(CDrawObjectNew** head, const tagObjectNew_DelInfo* info, CDesignContent* canvas,
                    CDrawObjectNew** node, CDrawObjectNew** tail);
// Removes the node's object number from the first group that lists it and stores that group in the record.
void RemoveFromGroups(CDrawObjectNew* node, CDesignContent* canvas, tagObjectNew_DelInfo* info);

// Removes the object from the design (with its undo step) and deletes it.
void RemoveObjectFromDesign(tagDocEditState& state, CDrawObject& object);

}  // namespace kuv
