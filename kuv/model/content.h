// The design content: the container of a design's objects. Its object store is a chain of CDrawObjectNew nodes in
// sewing and drawing order, from m_pHead to m_pTail. Beside the chain it keeps the plain object list, the stitch
// order tree, the object groups, the internal clipboard, the off-screen surfaces of the view and the symbol images
// of the sequin and bead forms.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/content_list_releases.h"
#include "kuv/model/design_notifications.h"
#include "kuv/model/drawing/scratch_image.h"
#include "kuv/model/drawing/sequin_pictures.h"
#include "kuv/model/stitch_tree.h"  // CStitch, the nodes of the sewing-order trees
#include "kuv/model/tools/guide_lines.h"
#include "platform/base/geometry.h"
#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/map.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
class CDrawObjectNew_Back;
struct tagDocEditState;
struct tagStitchRun;
struct tagColorRun;

// One off-screen drawing surface: a memory DC with its bitmap, its size and, for a symbol image, the offset of the
// symbol's reference point inside it.
using tagMemSurface = tagScratchImage;

// --- Stitch order tree and object groups ---

// The stitch order tree: CStitch nodes (stitch_tree.h), freed with FreeStitchTreeList.
using StitchOrderList = StitchNodeList;

// An object group: the numbers of its members.
class CCombine {
 public:
  BYTE bSelected = 0;                  // 1 while a member is selected
  CList<long, long> Members{10};       // member object numbers, in the order they were added
  CMap<long, long, void*, void*> Lookup{10};
};
using GroupList = CList<CCombine*, CCombine*>;

// Deletes every group of the list (map, member list, record), then empties the list.
void FreeGroupList(GroupList& list);

class CDesignContent {
 public:
  static constexpr int kSurfaceCount = 13;
  static constexpr int kSymbolStyles = 5;
  static constexpr int kSequinForms = 15;
  static constexpr int kBeadForms = 8;
  // Surfaces by role.
  static constexpr int kComposeSurface = 0;
  static constexpr int kLastFrameSurface = 1;
  static constexpr int kRedrawScratchSurface = 2;
  static constexpr int kDesignSurface = 3;
  static constexpr int kObjectSurface = 6;
  static constexpr int kOverlaySurface = 9;
  static constexpr int kOriginMarkSurface = 11;
  static constexpr int kStitchMarkSurface = 12;

  CDesignContent();
  // Releases the colour-scheme, parameter-record and owned-pointer lists.
  ~CDesignContent();
  CDesignContent(const CDesignContent&) = delete;
  CDesignContent& operator=(const CDesignContent&) = delete;

  // Registers the private clipboard format and ties the editing state to the content's lists; the state's object
  // numbers start at 1 and the current stitch point moves by the design area's size.
  static void RegisterClipboardAndInit(CDesignContent* canvas, tagDocEditState* state);
  // Frees every object, node, record and list the content holds, then the surfaces' DCs and bitmaps. The editing
  // state's release calls it; destroying the record alone frees only the surfaces.
  void Shutdown();
  // Sizes the view surfaces to the client area, loads the two mark pictures, renders the symbol images, gives the
  // grid its colour, makes surface 6 the current DC and, unless `bNoRepaint`, repaints the design.
  void SizeSurfaces(tagDocEditState* state, bool bNoRepaint);
  void RenderSequinImages(tagDocEditState* state);
  void RenderBeadImages(tagDocEditState* state);

 private:
  void RenderSequinSet(tagDocEditState* state);

 public:

  // --- Off-screen surfaces and symbol images ---
  tagMemSurface m_aSurfaces[kSurfaceCount];
  tagMemSurface m_aSequinImages[kSymbolStyles][kSequinForms];
  tagMemSurface m_aBeadImages[kSymbolStyles][kBeadForms];
  CGuideLine m_GuideLine;
  // The editing state of the view's drawing document (the drawing state), which receives the display settings and
  // its own symbol images; not owned, null until the view sets it.
  tagDocEditState* m_pDrawDoc = nullptr;
  // Where the design buffer is rendered: surface 3 unless another DC is put here (a print or a recording target).
  CDC* m_pDesignBufferDc = nullptr;
  CDC* DesignBufferDc();

  // --- Guard flags ---
  BYTE m_bDrawEnabled = 1;  // rendering happens only while set
  INT m_bComposing = 0;
  INT m_bRepainting = 0;
  INT m_bLinkRecalcBusy = 0;
  CDrawObject* m_pLastAdded = nullptr;

  // --- The current stitch: where the last stitch search stopped ---
  CDrawObject* m_pCurStitchObj = nullptr;  // the object holding it; null for none
  CDrawObjectNew* m_nCurStitchAux = nullptr;  // the chain node of that object; cleared with it
  BYTE m_nCurStitchPart = 2;               // 0 the object's entry link, 1 its own stitches, 2 its exit link
  INT m_nCurStitch = 0;                    // the stitch's index in that part's stitch list
  tagsu_dPOINT m_ptCurStitch;

  BYTE m_bOrderDirty = 0;  // the order changed: the next recount of the current stitch counts from the end
  BYTE m_bRecordUndo = 1;  // cleared while a design is read; the next sizing refreshes the document defaults
  BYTE m_bFrameDraw = 1;
  BYTE m_bSequinImagesReady = 0;
  BYTE m_bDrawStitchForms = 0;  // the form switch: line objects draw sequin forms and function-code marks too
  // The distance down the machine between the copies a quilting head sews of the design; renewed with the
  // design's extent.
  double m_dRepeatDistance = 0.0;
  BYTE m_bBeadImagesReady = 0;

  // --- Internal clipboard ---
  tagsu_dPOINT m_ptCopyCorner1;
  tagsu_dPOINT m_ptCopyCorner2;
  tagsu_dPOINT m_ptCopyCentre;
  tagSTITCH_PT m_RefStitch;  // x and y start at the marker -1000
  INT m_nCanvasOption = 1;
  UINT m_nClipFormat = 0;    // the registered private clipboard format
  double m_dCanvasValue = 0.0;

  // --- Object containers ---
  CObList m_Objects{10};  // objects of the older representation or from the clipboard before they join the chain
  StitchOrderList m_StitchOrder{10};
  CDrawObjectNew* m_pHead = nullptr;  // first object sewn and drawn; the chain's nodes own their objects
  CDrawObjectNew* m_pTail = nullptr;  // last object sewn, drawn topmost
  CObList m_ClipObjects{10};
  StitchOrderList m_ClipStitchOrder{10};
  CList<CDrawObjectNew_Back*, CDrawObjectNew_Back*> m_ClipRecords{10};
  GroupList m_Groups{10};
  StitchPointList m_StitchPts{10};
  GroupList m_ClipGroups{10};
  BYTE m_bOption1 = 1;
  BYTE m_bOption2 = 1;
  double m_dCopyHalfWidth = 0.0;
  double m_dCopyHalfHeight = 0.0;
  INT m_nOrderValue1 = 0;
  INT m_nOrderValue2 = 0;
  // A stitch list prepared for the off-screen images, used with its bounds below while the ready flag is set.
  StitchPointList m_PreviewStitches{10};
  INT m_bPreviewListReady = 0;
  // Records the content owns; its destructor releases them.
  ContentSchemeList m_ColorSchemes{10};
  ContentParmRecordList m_ParmRecords{10};
  CObList m_OwnedPointers{10};
  double m_dPreviewMinX = 0.0;
  double m_dPreviewMinY = 0.0;
  double m_dPreviewMaxX = 0.0;
  double m_dPreviewMaxY = 0.0;
  INT m_nComposeValue = 0;
  POSITION m_nFontPickValue = nullptr;
  POSITION m_posFontHit = nullptr;
  tagsu_dPOINT m_ptFontPick;
  double m_dHalf = 0.5;

  // --- Stitch order tree (stitch_order.cpp) ---
  // The target of an insertion is the current stitch object: its part 0 (or own stitch 0) puts the node before
  // it, part 2 (or its last two own stitches) after it, any other own stitch nests the node at that stitch.
  // 0 when the target is not in `list` (the node stays with the caller).
  BYTE InsertInStitchOrder(StitchOrderList& list, CStitch* node);
  // Several nodes at the current stitch, in their order. 1 when the nodes went into the tree; 0 when nothing
  // was inserted or copies were appended to an empty list (the nodes then stay with the caller).
  BYTE InsertListInStitchOrder(StitchOrderList& list, StitchOrderList& nodes, BYTE appendOnly);
  // The node directly before (or after) the reference object's node; 0 when the reference is not in the tree.
  BYTE InsertBesideObject(StitchOrderList& list, CStitch* node, CDrawObject& reference, BYTE before);
  // Removes the object's node, moving the objects inserted into it to its place and marking the links around
  // them; 0 when the number is not in the tree.
  BYTE RemoveFromStitchOrder(StitchOrderList& list, INT number);
  // Removes the node without looking at its neighbours' links (the recursive part of RemoveFromStitchOrder).
  BYTE RemoveStitchNode(StitchOrderList& list, INT number);
  // Moves each insertion point of the object to its nearest stitch (the first on ties); 0 when not in the tree.
  BYTE ReanchorInsertPoints(StitchOrderList& list, CDrawObject& object);
  // Ascending by insertion index; equal indexes keep their order.
  static void SortInsertPoints(StitchOrderList& insertPoints);
  static void OffsetInsertPoints(StitchOrderList& list, double dx, double dy);
  // After loading: puts the basic shapes into the tree or takes them out, by the editing state's flat order.
  BYTE SyncShapesWithStitchOrder(tagDocEditState& state);
  // The object whose stitch list holds the current stitch (the current object or one of its links); null for none.
  CDrawObject* GetCurrentStitchPartObject() const;

  // --- Stitch order queries (stitch_order_queries.cpp) ---
  // The stitched object sewn after (before) the object numbered `number`. `state` starts at 0, becomes 1 once the
  // object is passed and 2 when the neighbour is found; `outNode` takes its number and, for the parent the object
  // is sewn inside, the insertion index (callers start it at number 0, index -1).
  void FindStitchedAfter(StitchOrderList& list, INT number, BYTE& state, CStitch& outNode, CDrawObject** outObject);
  void FindStitchedBefore(StitchOrderList& list, INT number, BYTE& state, CStitch& outNode, CDrawObject** outObject);
  BYTE FirstStitchedIn(StitchOrderList& list, INT& outNumber, CDrawObject** outObject);
  BYTE LastStitchedIn(StitchOrderList& list, INT& outNumber, CDrawObject** outObject);
  // The neighbour's end stitch meeting the object's link (a), the first stitch after it at another place (b) and
  // where the run leaves the line a-b (c).
  BYTE GetNeighbourEndStitches(tagSTITCH_PT& a, tagSTITCH_PT& b, tagSTITCH_PT& c, CDrawObject& object, BYTE backward);
  tagsu_dBOX GetLinksBox(CDrawObject& object);
  tagsu_dBOX GetObjectBoxWithLinks(INT number);
  // Overwrites the stitch numbered *target in sewing order (counting in *counter); the object (or link) holding
  // it, or null past the design's end.
  CDrawObject* SetStitchAtIndex(StitchOrderList& list, const tagSTITCH_PT& stitch, const INT* target, INT* counter);
  // Walking back from the given stitch of the object, counts the jump stitches up to the run's start.
  BYTE CountStitchRunBefore(StitchOrderList& list, CDrawObject& object, POSITION stitchNode, BYTE& state,
                            tagSTITCH_PT& scratch, INT& counter);
  BYTE ClearStitchMarks(StitchOrderList& list);
  void AppendSewingObjects(StitchOrderList& list, CList<CDrawObject*, CDrawObject*>& out);
  void BuildSewingList(CList<CDrawObject*, CDrawObject*>& out);
  // 0 the only stitched object, 1 the first, 2 the last, 3 joined to a neighbour at a stitch, 4 otherwise.
  INT GetOrderPosition(tagDocEditState& state, CDrawObject& object);
  INT GetColorOfNumber(INT number);
  // The stitches sewn just before and after the given stitch of the part object.
  void GetAdjacentStitches(POSITION stitchNode, CDrawObject& partObject, tagSTITCH_PT& previous, bool& hasPrevious,
                           tagSTITCH_PT& next, bool& hasNext);

  // --- Sewing order over the chain (sewing_order.cpp); global stitch indexes are 1-based ---
  // Makes the stitch numbered n the current position; false (position kept) past the design's end.
  bool LocateStitchIndex(INT n);
  // Global index of (part object, index); of the current position without arguments. 0 without a current object;
  // the design total when the part object is never reached.
  INT GetGlobalIndexOf(CDrawObject* partObject, INT index);
  INT GetGlobalIndexOf();
  // The same, counted back from the design's end with `total` stitches.
  INT CountBackToCurrent(INT total);
  INT CountDesignStitches();
  bool GetFirstDesignStitchPoint(tagSTITCH_PT& stitch);
  bool GetLastDesignStitchPoint(tagSTITCH_PT& stitch);
  // Widens the box by the stitches numbered first to last + 1.
  void AccumulateRangeBounds(INT first, INT last, tagsu_dBOX& box);
  bool FindNextObjectStart(INT current, INT& index);
  bool FindPreviousObjectStart(INT current, INT& index);
  bool FindNextColorChange(INT current, INT colour, INT& index, INT& newColour);
  bool FindPreviousColorChange(INT current, INT colour, INT& index);
  // Appends the design's stitches in sewing order from `start`; with a state, objects on layers whose stitches are
  // not collected are left out; with `linksOnly` only the links' stitches.
  void CollectStitchesInOrder(CDrawObjectNew* start, StitchPointList& out, tagDocEditState* state, BYTE linksOnly);

  // --- Stitch lists and stitch edits by index (stitch_lists.cpp) ---
  // The stitches of the stitched objects that are not hidden (only those selected, with the branches of
  // unselected objects left out as well), links included, in sewing order.
  void CollectVisibleStitches(CDrawObjectNew* start, StitchPointList& out);
  void CollectSelectedStitches(CDrawObjectNew* start, StitchPointList& out);
  // Appends one run per stretch of an object's own stitches between its branches, with the object's colour index;
  // `counter` grows by every stitch passed, links included (they are not copied).
  void CollectObjectRuns(CDrawObjectNew* start, CArray<tagStitchRun*, tagStitchRun*>& out, INT& counter);
  // Appends one record per stretch sewn in one colour.
  void CollectColorRuns(CList<tagColorRun, tagColorRun>& out, tagDocEditState& state);
  // Overwrites the stitch numbered `index`; the node of the object that holds it, or null past the design.
  CDrawObjectNew* ReplaceStitchAtIndex(INT index, const tagSTITCH_PT& stitch);
  // Every stitch whose function code, kind and sub-code equal the old template's takes the new template's codes,
  // with undo and the stitch-edit refresh; 1, or 0 when nothing matched.
  INT ReplaceStitchCodes(tagDocEditState& state, const tagSTITCH_PT& oldCodes, const tagSTITCH_PT& newCodes);

  // --- Current stitch (current_stitch.cpp) ---
  // The editing state's current index becomes the number of stitches in chain order up to the object's last one.
  INT SetCurrentStitchAfterObject(tagDocEditState& state, CDrawObject* object);
  // The colour index in effect at the current stitch; -1 without a current object.
  INT GetCurrentStitchColor();

  // --- Links between objects (link_lines.cpp) ---
  void RecalcPendingLinks(tagDocEditState& state);
  void RecalcNodeLinks(tagDocEditState& state, CDrawObjectNew* node);

  // --- Object colour list (object_color_list.cpp) ---
  // Brings the editing state's object colour list in line with the chain: the first entries are refilled in place,
  // new ones are appended and the surplus deleted. True when the chain holds a node.
  bool RebuildObjectColorList(tagDocEditState& state);

  // --- Object groups (object_groups.cpp) ---
  // Spreads a selection over the groups: every member of a group with a selected member is selected, and each
  // group's bSelected says whether it has one. Skipped in the reshape and mode-13 sub-modes of the selection tool
  // and without groups; 0, or the tool's sub-mode when it was skipped.
  INT PropagateGroupSelection(tagDocEditState& state);
  // 1 when a selected group lists the number.
  BYTE IsInSelectedGroup(INT number) const;

  // --- Sequin form pictures of the stitch drawing ---
  // (Not filled from the symbol images above: the stitch drawing's pictures are sized in design units.)
  tagSequinFormPicture m_SequinPictures[kMaskedPictureCount];       // one per bit of a stitch's form mask
  tagSequinFormPicture m_FormTablePictures[kNumberedPictureCount];  // one per form number 1 to 8
};

// The name of the private clipboard format.
inline constexpr char16_t kPrivateClipFormatName[] = u"CF_Ulk_SOFT";

// The symbol scale of a zoom: the zoom held to 1 to 32.
double SymbolScaleOfZoom(double zoom);

// Brings the design's link records up to date for the host before a lock is added beside it.
void UpdateLinkBookkeeping(CDesignContent& content, CDrawObject& host);

// --- Selection questions ---
// True when any object of the design is selected.
bool IsAnyObjectSelected(const CDesignContent& content);
// Stores as the editing state's clicked object the first object in drawing order that is visible (not hidden) and
// whose bounds, widened by the pick tolerance in pixels divided by the zoom, hold the cursor; null for none.
void RememberClickedObject(CDesignContent& content, tagDocEditState& state);

// --- Repaints and notifications ---
// Repaints the design into the back buffer and invalidates the view, clipped to `rect` (the whole view for null).
void RepaintDesignRect(tagDocEditState& state, const RECT* rect);
// The same with the state's content; the full form is in design_repaint.h.
// Draws the current-stitch mark at the point, or with `erase` set removes it (repainting the small box around it).
void DrawInsertPointMark(tagDocEditState& state, const tagsu_dPOINT& point, BYTE erase);
// The after-edit notifications (OnDesignChanged and its companions) are in design_notifications.h.
// Brings the display of the design up to date without recomputing stitches.
void UpdateContentDisplay(CDesignContent& content, tagDocEditState& state);
// After an abandoned edit: recomputes and redraws the objects (and their neighbours) that carry edit marks.
void RefreshAffectedDisplay(CDesignContent& content, tagDocEditState& state);
// Invalidates the view and updates it at once (after a zoom-window change).
void ApplyViewChange(CDesignContent& content);
// Renews the content's cached stitch data of the object after its stitch list changed.
void RefreshObjectStitchCache(CDesignContent& content, CDrawObject& object);
// The big cross-hair cursor: with `atStored` set drawn again at its stored place (removing it), else at the
// cursor, which it stores.
void DrawCrossHairCursor(BYTE atStored, tagDocEditState& state);

// --- Edits of the selection sub-modes ---
// Performs the pending matrix or arc copy command of sub-modes 4 to 8 on the selection.
void RunMatrixArcCopy(CDesignContent& content, tagDocEditState& state);
// Clears the sequin marks of the design's objects after a sequin pick found nothing.
void ResetSequinMarks(CDesignContent& content, tagDocEditState& state);
// Files an undo item of kind 2 listing the objects just inserted, when there are any.
void RecordInsertedObjectsUndo(CDesignContent& content, tagDocEditState& state);

// Copies every field of the source shape into the destination: name, values, box, segment ends and points.
struct tagPointListParam;
void CopyPointListParam(const tagPointListParam& source, tagPointListParam& destination);

}  // namespace kuv
