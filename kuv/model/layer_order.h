// Layer order: the design's object list stays grouped by layer, lower layer indexes first, and so does the top level
// of the stitch order tree for the objects with stitches. Swapping two layers, merging layers into one and moving
// an object to another layer keep both grouped, each as one undo step whose record undoes and redoes it.
#pragma once

#include "kuv/model/layers.h"
#include "platform/base/array.h"
#include "platform/base/map.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// Edit kinds and atom codes of the three steps.
inline constexpr INT kEditKindLayerSwap = 67;
inline constexpr INT kEditKindLayerMerge = 68;
inline constexpr INT kEditKindLayerMove = 69;
inline constexpr INT kUndoLayerSwap = 34;
inline constexpr INT kUndoLayerMerge = 35;
inline constexpr INT kUndoLayerMove = 36;

// A swap is its own inverse.
struct tagLayerSwapRecord {
  BYTE nLayerA = 0;
  BYTE nLayerB = 0;
  BYTE bDone = 0;  // 1 once the swap has been completed and repainted
};

struct tagLayerMoveRecord {
  BYTE nOldLayer = 0;
  BYTE nNewLayer = 0;
  INT nObject = 0;       // number of the moved object
  INT nPrevObject = -1;  // number of the object before it in the object list before the move; -1 when first
};

// The object list (and the stitch order tree's top level) to restore; every application replaces them by the state
// it left behind, so one record serves undo and redo alternately.
struct tagLayerMergeRecord {
  tagLayerMergeRecord() { mapMoved.InitHashTable(17, FALSE); }
  tagLayerMergeRecord(const tagLayerMergeRecord&) = delete;
  tagLayerMergeRecord& operator=(const tagLayerMergeRecord&) = delete;
  // Frees the layer table copy with its records.
  ~tagLayerMergeRecord();

  CArray<INT, INT> aNumbers;
  CArray<BYTE, BYTE> aLayers;
  CArray<INT, INT> aTreeNumbers;  // empty when the merge moved no tree entry
  CMap<long, long, BYTE, BYTE> mapMoved{10};  // numbers of the objects whose tree entries the merge moved
  LayerArray* pLayerTable = nullptr;  // the other layer table (owned with its records)
};

using LayerSet = CMap<BYTE, BYTE, BYTE, BYTE>;

// The layer window exchanged layer records A and B: the objects of the two layers exchange their layer bytes and
// those now on the lower index move ahead. `replay` applies a recorded swap without filing a step.
void SwapLayerObjects(CDesignContent& content, tagDocEditState& state, BYTE layerA, BYTE layerB, BYTE replay);

// The objects of the layers in `layers` take layer `target` and move behind its last object at or after `start`;
// `table` is the layer table before the merge, which the step takes over. No object of `target` from `start` on
// raises CInvalidArgException.
void MergeLayerObjects(CDesignContent& content, tagDocEditState& state, LayerArray* table, POSITION start,
                       BYTE target, const LayerSet& layers);

// Undoes or redoes a merge: the object list, its layer bytes and the tree's top level take the recorded state, and
// the record keeps the one they had.
void ApplyLayerMergeRecord(CDesignContent& content, tagDocEditState& state, tagLayerMergeRecord& record);

// The object numbered `number` moves behind the last object of layer `newLayer`. Replaying with `back` set puts it
// behind the object numbered `previous` instead (at the front for -1).
void MoveObjectToLayer(CDesignContent& content, tagDocEditState& state, BYTE oldLayer, BYTE newLayer, INT number,
                       BYTE replay, INT previous, BYTE back);

}  // namespace kuv
