// Splicing runs of new nodes into the object chain. Objects arrive as back-up records; they are turned into a run
// of nodes that goes in at the current stitch, after a given node or at the chain's end, and a chain insert record
// says exactly which links the splice changed, so that undo can take the run out again.
#pragma once

#include <unordered_map>

#include "kuv/model/store.h"
#include "kuv/model/undo.h"
#include "platform/base/array.h"
#include "platform/base/map.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

using BackUpArray = CArray<CDrawObjectNew_Back*, CDrawObjectNew_Back*>;
using BackUpNumberMap = CMap<long, long, CDrawObjectNew_Back*, CDrawObjectNew_Back*>;
using NodeArray = CArray<CDrawObjectNew*, CDrawObjectNew*>;
// Nodes to reuse for objects that already had one.
using ObjectNodeMap = std::unordered_map<CDrawObject*, CDrawObjectNew*>;

// Splice cases of a chain insert record.
enum ChainSpliceCase : INT {
  kSpliceBeforeFirst = 1,
  kSpliceAfterFirst = 2,
  kSpliceAppended = 3,
  kSpliceBeforeObject = 4,
  kSpliceBranchBefore = 9,
  kSpliceBranchAtEnd = 10,
  kSpliceBranchInside = 11,
  kSpliceIntoEmpty = 15,
  kSpliceAfterObject = 16,
  kSpliceAfterOnly = 17,
  kSpliceAfterHead = 18,
  kSpliceAfterMiddle = 19,
  kSpliceAfterTail = 20,
  kSpliceNoAnchor = 21,
};

// Edit kinds of insert steps.
inline constexpr INT kEditKindPlain = 0;
inline constexpr INT kEditKindWithoutStitchLists = 86;
inline constexpr INT kEditKindMarkedLinks = 87;

// Makes (or takes from `nodeMap`) a node for every record with an object, in array order, linked pPrev/pNext, each
// object owned by its node from now on; branch numbers of the records become branch lists. The number of nodes
// made; `first` and `last` are the run's ends (null when none).
INT BuildNodesFromBackUps(const BackUpArray& records, INT count, const BackUpNumberMap& byNumber,
                          CDrawObjectNew** first, CDrawObjectNew** last, const ObjectNodeMap* nodeMap);

// Splices the record's run in at the canvas's current stitch; 1 when attached, 0 when there is no current stitch
// object or its node is not in the chain (the run is then left out).
INT AttachRunAtCurrentStitch(tagChainInsertRecord& record, CDesignContent& canvas);

// The nodes of the records spliced in at the current stitch (or at the end with `noAttach`, or when the current
// stitch is the design's last). The new record (owned by the caller), or null when no node was made.
tagChainInsertRecord* InsertBackUpsAtPosition(CDesignContent& canvas, tagDocEditState& state, INT counter,
                                              const BackUpArray& records, INT count, const BackUpNumberMap& byNumber,
                                              BYTE noAttach);

// InsertBackUpsAtPosition, then by `undoMode`: 0 frees the record; 10 puts it in `atom` (operation 102) for the
// caller to file; any other value files the atom as one undo step. 1 when the atom was filed, 10 when it was
// prepared, 0 when nothing was inserted or filed. An atom that was not filed stays the caller's; without an undo
// store the record is freed and the atom left empty.
INT InsertBackUpSet(CDesignContent& canvas, tagDocEditState& state, const BackUpNumberMap& byNumber,
                    tagUNREDO_ATOM* atom, INT count, INT undoMode, BYTE markFlag, const BackUpArray& records,
                    const INT* counter, BYTE append);

// The run's nodes are marked for link recalculation with their neighbours and entered in the touched objects.
void MarkRunForRecompute(tagChainInsertRecord& record, tagDocEditState& state);

// The node's object (for a branch, its parent's) is marked for regeneration with its entry and exit links.
void MarkNodeObjectForRecompute(CDrawObjectNew* node);

// The records' nodes spliced in after `anchor` (before the chain's first node without one), filling `record`.
// With `saveBranches` the nodes' branch places are saved in the record and the nodes join the main sequence.
void InsertBackUpsAfterNode(CDesignContent& canvas, tagDocEditState& state, INT counter, const BackUpArray& records,
                            const BackUpNumberMap& byNumber, tagChainInsertRecord& record, CDrawObjectNew* anchor,
                            const ObjectNodeMap* nodeMap, BYTE saveBranches, BYTE markFlag);

// The same for nodes that exist already; their branch places are always saved.
void InsertNodeArrayAfterNode(CDesignContent& canvas, tagDocEditState& state, INT counter, const NodeArray& nodes,
                              tagChainInsertRecord& record, CDrawObjectNew* anchor, BYTE skipMarking);

// Duplicates: mode 1 only gathers the run into the atom's record; mode 2 splices the gathered run (with this one)
// at the current stitch and files the atom. 1 when the atom was filed, 0 otherwise (the atom stays the caller's).
INT InsertBackUpArray(const BackUpNumberMap& byNumber, CDesignContent& canvas, tagDocEditState& state, INT counter,
                      const BackUpArray& records, tagUNREDO_ATOM* atom, INT count, INT mode);

}  // namespace kuv
