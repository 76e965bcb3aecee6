// The base of every design object and tool object: the base attributes with their rules, the base block that opens
// every object record, and the virtual interface that the view, the canvas, the tools, the undo store and the
// commands call without knowing the class.
//
// The interface has 372 operations in a fixed order (the first three are CObject's); no class adds one. Base
// bodies answer what a plain object answers: nothing, false, 0, null, -1, -4, -5, 0.0, 70000.0, true, or an empty
// box. Subclasses override; a later name for an operation maps onto the slot that does its work.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/colors.h"
#include "kuv/model/object_codes.h"
#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/base/types.h"
#include "platform/gfx/dc.h"

class CArchive;
class CRgn;

namespace kuv {

class CDrawObject;
class CDrawObjectNew;
class CLinkLine;
struct tagDocEditState;
struct tagFunctionCodeRecord;
struct tagGroupParamBlock;
struct tagOBJ_COLOR;
struct tagLineObjData;
struct tagOutlineInfo;
struct tagStitchParmSet;
struct tagTransformRecord;

using DrawObjectPtrList = CList<CDrawObject*, CDrawObject*>;
using IntList = CList<INT, INT>;
using FunctionCodeRecordList = CList<tagFunctionCodeRecord, tagFunctionCodeRecord>;
using ObjColorList = CList<tagOBJ_COLOR, tagOBJ_COLOR>;

// The display record of a second, shifted copy of an object's stitches.
struct RepeatViewRecord {
  BYTE Kind = 0;         // 4, 5 a shifted copy; 6, 7 mirrored left to right, then shifted
  double Distance = 25.6;  // the shift in millimetres
  BYTE On = 0;
};

// An operation that takes the archive stores or loads by the archive's direction; `version` points at the design
// file's version number.
class CDrawObject : public CObject {
  PLAT_DECLARE_SERIAL(CDrawObject)

 public:
  CDrawObject() = default;
  // Starts from the defaults, then copies the base attributes (CopyBaseAttributes) unless `source` is this object;
  // serves the by-value copy that IsSameBaseAttributes consumes.
  CDrawObject(const CDrawObject& source);
  CDrawObject& operator=(const CDrawObject&) = delete;

  // ---------------------------------------------------------------------------------------------------------------
  // The interface, in slot order (slot 1, GetRuntimeClass, comes with the run-time class above).
  // ---------------------------------------------------------------------------------------------------------------

  // FreeBaseData, the back-up copy, then the GDI objects of OwnBitmap and OwnDC.
  ~CDrawObject() override;
  // Design objects are stored through SerializeObject; this one stays empty.
  void Serialize(CArchive& ar) override;

  // Moves every stitch by (dx, dy), keeping its other fields.
  virtual void OffsetStitches(double dx, double dy) {}
  // Removes the marked stitch (every marked one with Ctrl) and joins the gap; 1 when a stitch went.
  virtual INT RemoveMarkedStitch(tagDocEditState& ctx) { return 0; }
  virtual void ClearPointSet() {}
  // The auxiliary outline of the column and fill classes with its point marks.
  virtual void DrawGuideOutline(tagDocEditState& ctx) {}
  // 1 with `point` replaced by the box centre when it lies in the object box widened by 4 pixels.
  virtual INT SnapPointToCentre(tagDocEditState& ctx, tagsu_dPOINT& point) { return 0; }
  virtual void GetCentrePoint(tagsu_dPOINT& centre) {}
  // 1 with `centre` set to the box centre when the segment crosses an edge of the object box.
  virtual INT SegmentCrossesBox(const tagsu_dPOINT& start, const tagsu_dPOINT& end, tagsu_dPOINT& centre) {
    return 0;
  }
  // Whether the effect records of the two parameter sets are equal.
  virtual bool IsSameEffects(CDrawObject& other) { return false; }
  virtual INT GetParmColorNumber() { return 0; }
  // A colour change with the colour in front of the stitches, unless the first stitch is one.
  virtual void AddStartColorChange(INT color) {}
  // Mirrors every stitch about the line through a and b, without refreshing the display.
  virtual void MirrorStitches(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {}
  // 1 keeps the stitches at the next computation, 0 asks for a normal one.
  virtual void SetGenerateMode(BYTE mode) {}
  // Recomputes the cached stitch extents (GetLineExtents).
  virtual void ComputeStitchExtent() {}
  // The next computation reverses the stitch order.
  virtual void RequestReverseStitches() {}
  // Replaces BackUpCopy by a fresh CloneForBackUp; every edit calls it before it changes the object.
  virtual void TakeBackUpCopy(tagDocEditState& ctx);
  // 1 when the stitches differ from the saved copy.
  virtual INT IsStitchListChanged() { return 0; }
  // The saved stitch copy (or a fresh copy); the caller owns it.
  virtual StitchPointList* TakeSpareStitchList() { return nullptr; }
  // Exchanges the stitches with `list`; `stored` becomes the stitches-stored byte; a raw stitch object also takes
  // `second` as its reference list.
  virtual void RestoreStitchList(BYTE stored, StitchPointList* list, StitchPointList* second) {}
  virtual void SaveStitchListCopy() {}
  virtual void ShowMirrorPreview(tagDocEditState& ctx) {}
  virtual void ShowRotatePreview(tagDocEditState& ctx) {}
  virtual void RotateByViewAngle(tagDocEditState& ctx) {}
  // Applies the pending transform of a handle drag when the button is released.
  virtual void CommitHandleTransform(tagDocEditState& ctx) {}
  virtual void SetMoveOffset(double x, double y) {}
  // Moves the marked outline points by the editing state's pending offset (MoveMarkedPoints).
  virtual INT MoveMarkedOutlinePoints(tagDocEditState& ctx) { return 0; }
  // The outline's control points; null for classes without an outline.
  virtual DesignPointList* GetOutlineList() { return nullptr; }
  virtual tagLineObjData* GetLineData() { return nullptr; }
  // The outline box (minimum, maximum, centre).
  virtual tagsu_dBOX* GetOutlineBox() { return nullptr; }
  // Widens the four bounds by the stitches; while `first` is set the first point sets them and clears it.
  virtual void GetStitchBoundsChecked(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) {}
  // The base block of the object record; never overridden.
  virtual void SerializeBaseData(CArchive& ar, const double* version);

  // Base attributes and their rules.
  virtual bool IsOutlineOnly() const { return OutlineOnly; }
  virtual void SetOutlineOnly(bool value) { OutlineOnly = value; }
  virtual bool IsLocked() const { return Locked; }
  // Changes nothing on a reference object.
  virtual void SetLocked(bool value);
  virtual bool IsObjHidden() const { return Hidden; }
  virtual void SetObjHidden(bool value) { Hidden = value; }
  virtual bool IsReference() const { return Reference; }
  // True locks and deselects; false ends a reference (unlocked, selected) and changes nothing on other objects.
  virtual void SetReference(const bool& value);
  virtual bool IsClosed() const { return Closed; }
  virtual void SetClosed(bool value) { Closed = value; }
  virtual bool IsModified() const { return Modified; }
  virtual void SetModified(bool value) { Modified = value; }
  virtual bool GetLineOption() const { return LineOption; }
  virtual void SetLineOption(bool value) { LineOption = value; }
  // Ellipse, rectangle and polyline look at their stitch list; every other kind answers the stored byte.
  virtual bool HasStitches() const;
  virtual void SetHasStitchData(bool value) { HasStitchData = value; }
  virtual bool GetExtraFlagC() const { return ExtraFlagC; }
  virtual void SetExtraFlagC(bool value) { ExtraFlagC = value; }
  virtual bool IsFilled() const { return Filled; }
  virtual void SetFilled(bool value) { Filled = value; }
  virtual bool IsSelected() const { return Selected; }
  // A locked object (IsLocked, so an override counts) is deselected whatever `value` is.
  virtual void Select(tagDocEditState& ctx, bool value);
  // Stores the value without looking at Locked; false also clears EditFocus.
  virtual void SetSelected(bool value);
  // Select; text and combined objects select their parts as well.
  virtual void SelectWithParts(tagDocEditState& ctx, bool value) { Select(ctx, value); }
  virtual bool GetExtraFlagA() const { return ExtraFlagA; }
  virtual void SetExtraFlagA(bool value) { ExtraFlagA = value; }
  virtual bool IsPendingAction() const { return PendingAction != 0; }
  virtual void SetPendingAction(INT value) { PendingAction = value; }
  virtual bool HasEditFocus() const { return EditFocus; }
  virtual void SetEditFocus(bool value) { EditFocus = value; }
  virtual INT GetPendingAction() const { return PendingAction; }
  virtual INT GetObjType() const { return ObjType; }
  virtual void SetObjType(INT type) { ObjType = type; }
  virtual INT GetHandleKind() const { return HandleKind; }
  virtual void SetHandleKind(INT kind) { HandleKind = kind; }
  virtual INT GetNodeEditMode() const { return NodeEditMode; }
  virtual void SetNodeEditMode(INT mode) { NodeEditMode = mode; }
  virtual void GetColor(INT& r, INT& g, INT& b) const;
  virtual void SetColorFromParts() {}
  virtual void SetColor(const INT& r, const INT& g, const INT& b);
  virtual INT GetInCompound() const { return InCompound; }
  virtual void SetInCompound(INT value) { InCompound = value; }

  // Fills the editing state's status fields (input kind, stitch type) for the object.
  virtual bool FillStatusInfo(tagDocEditState& ctx) { return true; }
  // The inlay's and the compound fill's own input-state byte.
  virtual bool GetInputFlag() { return false; }
  // An empty hook; the conversions into manual lines call it with 1.
  virtual void Reserved77(BYTE value) {}

  // Drawing. Every drawing operation returns at once for a hidden object.
  virtual void Draw(tagDocEditState& ctx) {}
  // Redraws the marked stitches, moved by `offset` when one is given.
  virtual void DrawStitches(tagDocEditState& ctx, const tagsu_dPOINT* offset) {}
  // The marks of the input points of a selected, modified object.
  virtual void DrawInputPoints(tagDocEditState& ctx) {}
  virtual void DrawFill(tagDocEditState& ctx) {}
  virtual void DrawCopies(tagDocEditState& ctx) {}
  // The outline shifted by `offset` (the move preview), or in place without one.
  virtual void DrawOutlineMoved(tagDocEditState& ctx, const tagsu_dPOINT* offset) {}
  virtual void DrawOutline(tagDocEditState& ctx) {}
  // The four sides of a square of half size 4 around a screen point.
  virtual void DrawNodeSquare(tagDocEditState& ctx, const POINT& point);
  // The start and end node marks of node editing.
  virtual void DrawNodeEditMarks(tagDocEditState& ctx, BYTE flag) {}
  // A 16-pixel diamond with black corner squares around the design point: blue when highlighted, else green.
  virtual void DrawDiamondMark(tagDocEditState& ctx, double x, double y, BYTE highlight);
  // The same diamond's diagonals: blue when highlighted, else red.
  virtual void DrawCrossMark(tagDocEditState& ctx, double x, double y, BYTE highlight);
  // Square marks at both ends of the two-point `segment` extended by 10 pixels, with the mark pen.
  virtual void DrawLineEndMarks(tagDocEditState& ctx, const tagsu_dPOINT* segment);
  virtual void DrawFrameOutline(tagDocEditState& ctx) {}
  // A mark at every outline point by its point kind.
  virtual void DrawPointKindMarks(tagDocEditState& ctx) {}
  virtual void DrawImageContent(tagDocEditState& ctx) {}
  virtual void DrawStitchesFull(tagDocEditState& ctx) {}
  // Stores the first stitch's position in the editing state; true only when there are stitches.
  virtual bool GetFirstStitchPosition(tagDocEditState& ctx) { return false; }
  // Stores the first stitch in RefX, RefY and widens the four bounds by the stitches.
  virtual void GetStitchBounds(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) {}
  virtual void DrawNeedlePoints(tagDocEditState& ctx) {}
  // The stitches `first` to `last`, numbered from `running`; `asLink` set when drawn as a link. A class without
  // range drawing draws all its stitches once, for the range that starts the run.
  virtual void DrawStitchRange(tagDocEditState& ctx, INT first, INT last, INT running, BYTE asLink) {
    if (first == 0) DrawStitchesFull(ctx);
  }

  // Drag steps of the selection tool's modes.
  virtual void StretchCopyDrag(tagDocEditState& ctx) {}
  virtual void ScaleDrag(tagDocEditState& ctx) {}
  virtual void RotateSkewDrag(tagDocEditState& ctx) {}
  // With `flag` 0: the object in inverting drawing with DrawFlag set.
  virtual void DrawDragImage(tagDocEditState& ctx, BYTE flag) {}
  // With `noRedraw` 0 the copies are drawn again after they are laid out.
  virtual void CopiesDrag(tagDocEditState& ctx, BYTE noRedraw) {}
  virtual void MoveDrag(tagDocEditState& ctx) {}
  virtual void NudgeDrag(tagDocEditState& ctx) {}
  virtual void ApplyNudgeOffset(tagDocEditState& ctx) {}

  // Copies of the matrix and arc copy commands.
  virtual INT GetCopyCount() { return 0; }
  virtual void MirrorCopyAboutLine(const tagsu_dPOINT& a, const tagsu_dPOINT& b, INT index) {}
  // About the line through (x, y): axis kind 0 horizontal, 1 vertical, 2 diagonal.
  virtual void MirrorCopyAboutAxis(double x, double y, INT axisKind, INT index) {}
  // For the frame box, the cursor point and the copy command `kind` (4 to 8).
  virtual void LayoutCopies(const tagsu_dBOX& frame, const tagsu_dPOINT& point, INT kind) {}

  // Combined object only.
  virtual void RefreshCombined() {}
  virtual void AddPartClone(tagDocEditState& ctx, CDrawObject& object) {}
  virtual void AddPartClones(tagDocEditState& ctx, DrawObjectPtrList& objects) {}
  virtual void FreeParts() {}

  // Whether the cursor lies on the mark of `form` (0 square, 1 circle, 2 triangle, 3 diamond) at the node.
  virtual bool HitTestNodeMark(tagDocEditState& ctx, double x, double y, WORD mark, double cursorX, double cursorY,
                               INT form);
  // False with `skip`; else whether both coordinates, times the zoom, differ by at most 12.726 pixels.
  virtual bool IsNearNode(tagDocEditState& ctx, double x1, double y1, double x2, double y2, BYTE skip);
  // The stored first and last input points.
  virtual INT SetEndPoint(const tagsu_dPOINT& point) { return 0; }
  virtual INT SetStartPoint(const tagsu_dPOINT& point) { return 0; }
  virtual tagsu_dPOINT* GetEndPoint() { return nullptr; }
  virtual tagsu_dPOINT* GetStartPoint() { return nullptr; }
  virtual void ReshapeCombined(tagDocEditState& ctx) {}
  virtual void SetEndPointsValid(BYTE valid) {}
  // The first and last outline point into the stored end points; an empty list changes nothing.
  virtual void StoreEndPoints() {}
  virtual void FreeCopies() {}
  virtual bool CreateCopyObject(tagDocEditState& ctx, INT index) { return false; }
  virtual void GetCopyOutlinePoints(INT index, DesignPointList& out) {}
  // Rows and columns (0 to 30) and the two spacings of the copy grid.
  virtual void SetCopyGrid(INT rows, INT columns, double spaceA, double spaceB) {}

  // Selection frame only.
  virtual void GetFrameCounts(INT& first, INT& second) {}
  virtual void BuildCopies(tagDocEditState& ctx) {}
  virtual void RecomputeFrameHandles() {}
  virtual void ClearFrameLists() {}
  virtual void MapPointIntoFrame(const tagsu_dPOINT& point, tagsu_dPOINT& out) {}
  virtual void RefreshOutlineOnly() {}
  // Tool shapes: the normalised box of the first and last point.
  virtual tagsu_dBOX* GetNormalizedRect() { return nullptr; }
  virtual tagsu_dBOX* GetNormalizedRectMarkDirection() { return nullptr; }
  // Tool shapes: the inverted redraw that removes the shape.
  virtual void Erase(tagDocEditState& ctx) {}
  // Lasso only: the region of the shape, owned by the shape until it builds the next one or goes.
  virtual CRgn* BuildRegion(tagDocEditState& ctx) { return nullptr; }
  // Picture only.
  virtual bool LoadImageFile(const CString& path) { return false; }
  virtual void SetImagePath(const CString& path) {}
  virtual bool SaveImageFile(const CString& path) { return false; }
  // Selection frame only: its boxes.
  virtual void UniteScreenRect(tagsu_dBOX& box) {}
  virtual void UniteBounds(const tagsu_dBOX* box) {}
  virtual void ClearBounds() {}
  virtual void UniteSelectionBox(tagsu_dBOX& box) {}
  virtual void UniteMoveBox(const tagsu_dBOX& box) {}
  virtual void UniteStitchBox(const tagsu_dBOX& box) {}
  virtual INT FrameHitCode(tagDocEditState& ctx) { return -4; }
  virtual void ClearSelectionBox() {}
  virtual INT HitTestFrame(tagDocEditState& ctx) { return 0; }
  // The mode that the combined object hands to its parts.
  virtual void SetPartMode(INT mode) {}
  // Centre line and column classes: toggles their direction byte and answers the new value.
  virtual BYTE ToggleDirection() { return 0; }
  virtual void SetMoveBox(const tagsu_dBOX* box) {}
  virtual bool Reserved151() { return false; }
  virtual void SetStitchBox(const tagsu_dBOX* box) {}
  virtual bool GetFrameBox(tagsu_dBOX& box) { return false; }
  // Repaints a design box, 6 pixels wider when `widen` is set.
  virtual void InvalidateBox(tagDocEditState& ctx, const tagsu_dBOX& box, BYTE widen) {}
  virtual void DrawRegionOutline(tagDocEditState& ctx, const DesignPointList& points) {}
  virtual void DrawFrame(tagDocEditState& ctx) {}
  virtual void GetFrameReferencePoint(tagsu_dPOINT& point) {}
  virtual void SetClickFlag(BYTE flag) {}
  virtual bool IsClickFlagSet() { return false; }
  // The cursor code of the frame part under the cursor; 0 elsewhere.
  virtual INT GetFrameCursorKind(tagDocEditState& ctx) { return 0; }
  virtual void SetFrameFlag(BYTE flag) {}
  virtual bool IsFrameFlagSet() { return false; }
  virtual void RedrawFrameArea(tagDocEditState& ctx) {}
  // Combined object only.
  virtual bool PartsAreLinked() { return false; }
  virtual bool AllPartsHaveStitches() { return false; }

  // Hit tests, boxes and extents.
  // HitTestOutline at the editing state's cursor does not give -4.
  virtual bool IsCursorOnOutline(tagDocEditState& ctx) { return false; }
  // Whether the cursor lies within 4 pixels of a segment between two stitches.
  virtual bool HitTestStitches(tagDocEditState& ctx) { return false; }
  virtual void RemoveLastPoint(tagDocEditState& ctx) {}
  // The box of the outline points.
  virtual tagsu_dBOX GetOutlineExtent() { return {}; }
  // The cached stitch extents, widened by 12 pixels when there are decorated stitches.
  virtual tagsu_dBOX GetStitchExtent() { return {}; }
  virtual void GetOutlineBoxOf(tagsu_dBOX& box) {}
  virtual void UpdateObjectBox() {}
  virtual void UpdateOutlineBox() {}
  virtual void ComputeStitchExtent2() {}
  // Unites the stitch extents with those of the link lines into `box`.
  virtual void GetStitchExtentEx(tagsu_dBOX& box) {}
  // The two stored end points widened by 16 pixels.
  virtual tagsu_dBOX GetEndPointsBox(tagDocEditState& ctx) { return {}; }
  // A box around the node: margin 6 for mark kinds 0 and 1, 7 for 2 and 3, 0 otherwise; its centre slot takes the
  // node with its bytes.
  virtual void GetNodeMarkBox(const tagsu_dPOINT& node, const INT& kind, tagsu_dBOX& box);
  virtual void SetObjectBox(tagsu_dBOX box) {}
  virtual void SetOutlineBox(tagsu_dBOX box) {}
  // The extent box.
  virtual tagsu_dBOX* GetBounds() { return nullptr; }
  virtual tagsu_dBOX* GetObjectBox() { return nullptr; }
  virtual tagsu_dBOX* GetOutlineBox2() { return nullptr; }
  // The cached stitch extents; null while there are none.
  virtual tagsu_dBOX* GetLineExtents() { return nullptr; }
  // The node under the cursor; -4 for none.
  virtual INT HitTestNode(tagDocEditState& ctx) { return -5; }
  // -2 within 4 pixels of the outline, -4 otherwise.
  virtual INT HitTestOutline(tagDocEditState& ctx, const tagsu_dPOINT& point) { return -5; }
  // Whether the shape has enough points to be finished.
  virtual bool IsValidShape() { return true; }
  // -4 for a hidden object.
  virtual INT HitTestAt(tagDocEditState& ctx, const tagsu_dPOINT& cursor) { return 0; }

  // Input and node editing.
  virtual void DragStep(tagDocEditState& ctx) {}
  // Starts input or a drag at the cursor.
  virtual void StartShape(tagDocEditState& ctx) {}
  // Takes the next input point at the cursor.
  virtual void AddPoint(tagDocEditState& ctx) {}
  virtual void DragNodes(tagDocEditState& ctx) {}
  virtual INT PickNode(tagDocEditState& ctx, const tagsu_dPOINT& cursor) { return 0; }
  virtual INT GetNodeCount() { return 0; }
  virtual void RefreshOutlineExtent() {}
  // After a change of the outline: sets Modified, recomputes the boxes and the stitch display.
  virtual void OnOutlineChanged() {}
  virtual void CopyStitchesToReference() {}
  // Whether the object box lies inside the rectangle of the two corners.
  virtual bool IsInsideRect(double x1, double y1, double x2, double y2) { return false; }
  virtual bool IsTouchedBySegment(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return false; }
  virtual bool IsBoxInRegion(const CRgn& region) { return false; }
  virtual void SmoothOutline(tagDocEditState& ctx) {}
  // Writes the last outline point; 1 without writing when the object is modified or has no points.
  virtual INT GetLastOutlinePoint(tagsu_dPOINT& point) { return 1; }
  // 70000.0, the canvas extent, is the start value of the nearest-point searches: an object without an outline is
  // never the nearer candidate.
  virtual double DistanceToOutline(const tagsu_dPOINT& point, tagsu_dPOINT& nearest) { return 70000.0; }
  virtual double DistanceToOutlineSegment(const tagsu_dPOINT& point, tagsu_dPOINT& nearest) { return 70000.0; }
  virtual void CancelShape(tagDocEditState& ctx) {}
  // Whether the outline box, times the zoom, overlaps the visible rectangle.
  virtual bool IsVisibleInView(tagDocEditState& ctx) { return false; }
  virtual void BuildGroups() {}
  // Takes the two points of the direct-line tool.
  virtual bool ApplyDirectLine(tagDocEditState& ctx, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
    return false;
  }
  // The node operation of a press, when NodeEditMode and HandleKind allow it.
  virtual bool EditNodesAt(tagDocEditState& ctx) { return false; }
  virtual bool SetCurrentNode(POSITION node, const tagsu_dPOINT& point) { return false; }
  virtual bool GetCurrentNode(POSITION& node, tagsu_dPOINT& point) { return false; }
  // DeleteMarkedPoints when NodeEditMode is not 0 or HandleKind is 3.
  virtual bool DeleteMarkedNodes(tagDocEditState& ctx) { return false; }
  virtual bool ConvertMarkedNodes(tagDocEditState& ctx) { return false; }
  virtual bool HasMarkedNodes() { return false; }
  virtual void MarkedNodesToArcStart(tagDocEditState& ctx) {}
  virtual void MarkedNodesToCurves(tagDocEditState& ctx) {}
  virtual void MarkedNodesToSmoothCurves(tagDocEditState& ctx) {}
  virtual void MarkedNodesToLines(tagDocEditState& ctx) {}
  virtual DesignPointList* GetInputList() { return nullptr; }
  // The runs of the input list (memory form) of the two-list classes: a group of kind below 2 is an outline run.
  virtual GroupIndexList* GetSecondList() { return nullptr; }
  // Picture only: a name of at most 260 characters.
  virtual bool SetImageName(const CString& name) { return false; }
  virtual void PlaceStretchCopy(tagDocEditState& ctx) {}

  // Copies, comparisons and records.
  // Copies the object into `target`, making the back-up object when it is null.
  virtual void CloneForBackUp(tagDocEditState& ctx, CDrawObject*& target) {}
  virtual void CopyStitchesFrom(tagDocEditState& ctx, CDrawObject*& target) {}
  virtual void AssignFrom(const CDrawObject& other) {}
  // The class's own data and IsSameBaseAttributes.
  virtual bool IsSameAs(CDrawObject& other) { return false; }
  virtual bool IsSameStitches(CDrawObject& other) { return false; }
  // The temporary library: the object written through an archive into "\Temporary\tmplib" below the program folder
  // and handed back as a scrambled block the caller owns.
  virtual void SaveToTempLib(const CString& programFolder, BYTE*& block, INT& length) {}
  virtual bool LoadFromTempLib(WORD reserved, BYTE* block, const INT* length) { return false; }
  virtual void WriteLineParameters(const CString& programFolder, BYTE*& block, INT& length) {}
  virtual bool ReadLineParameters(WORD reserved, BYTE* block, const INT* length) { return false; }
  // The type code of a scrambled parameter block, read from a copy of its first 12 bytes; 0 for a negative length.
  virtual INT PeekParameterType(const BYTE* block, const INT* length) { return 0; }
  // The path as points with the groups of its sub-paths.
  virtual void GetPathWithGroups(GroupIndexList& groups, DesignPointList& points) {}
  virtual void WriteObjectFile(const CString& programFolder, BYTE*& block, INT& length) {}
  virtual void AppendStitchesFrom(StitchPointList& target) {}
  virtual void WriteStitchFile(const CString& programFolder, BYTE*& block, INT& length) {}
  virtual void MergeOutline(const DesignPointList& outline) {}
  // The object record: the base block, then the class's own data.
  virtual void SerializeObject(CArchive& ar, const double* version) { SerializeBaseData(ar, version); }
  virtual void ApplyParameterRecord(tagDocEditState& ctx, const tagStitchParmSet& parms) {}

  // Tool input: the editing state carries the cursor, keys and tool state.
  virtual void OnToolLButtonDown(tagDocEditState& ctx) {}
  virtual void OnToolLButtonUp(tagDocEditState& ctx) {}
  virtual void OnToolLButtonDblClk(tagDocEditState& ctx) {}
  virtual void OnToolRButtonDown(tagDocEditState& ctx) {}
  virtual void OnToolRButtonUp(tagDocEditState& ctx) {}
  virtual void OnToolRButtonDblClk(tagDocEditState& ctx) {}
  virtual void OnToolMouseMove(tagDocEditState& ctx) {}
  // Also the finish codes 13 and 15.
  virtual void OnToolKeyDown(tagDocEditState& ctx) {}
  virtual void OnToolKeyUp(tagDocEditState& ctx) {}
  virtual void OnToolChar(tagDocEditState& ctx) {}

  // The outline box and the transforms of the outline.
  virtual double GetOutlineMinY() { return 0.0; }
  virtual double GetOutlineMaxY() { return 0.0; }
  virtual double GetOutlineMinX() { return 0.0; }
  virtual double GetOutlineMaxX() { return 0.0; }
  virtual double GetOutlineCentreY() { return 0.0; }
  virtual double GetOutlineCentreX() { return 0.0; }
  virtual double GetOutlineHeight() { return 0.0; }
  virtual double GetOutlineWidth() { return 0.0; }
  // Resizes to the target size in `box` (or the gathered selection extents); nothing when both sizes differ by
  // less than 1.
  virtual INT ResizeTo(tagDocEditState& ctx, const tagsu_dBOX* box, double width, double height) { return 0; }
  // ScaleObjectGeometry on the outline; `ctx` may be null (no back-up copy).
  virtual INT ScaleGeometry(tagDocEditState* ctx, double scaleX, double scaleY, const tagsu_dBOX& box) { return 0; }
  // Skews by `angle` degrees about the middle of `box`: with `axis` set y moves along x, else x along y.
  virtual void SkewGeometry(const tagsu_dBOX& box, double angle, INT axis) {}
  // Rotates about `centre` by `angle` radians; the line classes turn their stitches with it.
  virtual void RotateGeometry(const tagsu_dPOINT& centre, double angle) {}
  virtual void MirrorGeometryAtAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {}
  virtual void MirrorColumn() {}
  // Moves the stitches by (dx, dy), or sets them to the base stitch list moved by it.
  virtual void TransformStitches(double dx, double dy) {}
  // Scales the outline to the given width and height, its minimum corner staying put.
  virtual void ScaleOutlineAbout(double width, double height) {}
  virtual void RotateOutlineAbout(const tagsu_dPOINT& centre, double angle) {}
  virtual void MirrorOutlineAboutLine(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {}
  virtual void GetBoxMinPoint(tagsu_dPOINT& point) {}
  virtual void GetBoxMaxPoint(tagsu_dPOINT& point) {}
  virtual void FitIntoBox(const tagsu_dBOX& box) {}
  virtual void SetStarFromPage(const DesignPointList& points) {}
  virtual void RebuildHoles() {}
  virtual void RebuildColumn() {}
  // ComputeObjectOutlineInfo on the object's box.
  virtual void ComputeOutlineInfo(tagDocEditState& ctx, tagOutlineInfo& info) {}
  // The values of the transform dialog; while the editing state gathers extents it only widens them.
  // With `keepScale` set the record's sizes count, not its factors.
  virtual void ApplyTransformValues(tagDocEditState& ctx, const tagTransformRecord& record, BYTE keepScale) {}
  // Writes the stored move offset; callers start from (0, 0).
  virtual void GetMoveOffset(double& dx, double& dy) {}
  // Adds the class's data to the geometry record of the stitch computation.
  virtual void FillGeometryRecord(tagGroupParamBlock& geometry) {}
  virtual void FillGeometryPointRecords(tagGroupParamBlock& geometry) {}

  // Link lines.
  virtual void SetLinkStart(const tagsu_dPOINT& point) {}
  virtual tagsu_dPOINT* GetLinkStart() { return nullptr; }
  virtual void SetLinkEnd(const tagsu_dPOINT& point) {}
  virtual tagsu_dPOINT* GetLinkEnd() { return nullptr; }
  virtual void SetLinkHost(CDrawObject* host) {}
  virtual CDrawObject* GetLinkHost() { return nullptr; }
  // 1 the host's entry link, 0 its exit link.
  virtual void SetEntryLink(BYTE entry) {}
  virtual bool IsEntryLink() { return false; }
  virtual void RefreshLinks(tagDocEditState& ctx) {}
  virtual void MarkEntryLinkOutdated(BYTE flag) {}
  virtual void MarkExitLinkOutdated(BYTE flag) {}
  virtual bool IsEntryLinkOutdated() { return false; }
  virtual bool IsExitLinkOutdated() { return false; }
  virtual void UpdateEntryLink(tagDocEditState& ctx) {}
  virtual void UpdateExitLink(tagDocEditState& ctx) {}
  virtual CDrawObject* GetBaseObject() { return nullptr; }
  virtual CLinkLine* GetEntryLink() { return nullptr; }
  virtual CLinkLine* GetExitLink() { return nullptr; }
  virtual void UpdateLinkEnds(tagDocEditState& ctx) {}

  // Outline cuts and order.
  virtual INT CutAtPoints(tagDocEditState& ctx) { return -1; }
  virtual INT SplitAtNode(tagDocEditState& ctx, POSITION node) { return -1; }
  virtual INT FindNodeIndex(POSITION node) { return -1; }
  // Reverses the outline direction, keeping Closed.
  virtual bool ReverseOutline() { return false; }
  // After a committed stitch drag: joins the moved stitches to their neighbours with jump runs.
  virtual void EditStitchRange(tagDocEditState& ctx) {}
  virtual DrawObjectPtrList* GetPartList() { return nullptr; }
  virtual DrawObjectPtrList* GetCharacterList() { return nullptr; }

  // Stitches.
  virtual INT GetStitchCount() { return 0; }
  // Sets the end point and the next object's start point to the nearest points between the outlines.
  virtual INT ConnectToNext(CDrawObject* next) { return 0; }
  // The live stitch list; null for classes (and outline objects) without stitch data.
  virtual StitchPointList* GetStitchList() { return nullptr; }
  virtual StitchPointList* GetBaseStitchList() { return nullptr; }
  virtual StitchPointList* GetReferenceStitchList() { return nullptr; }
  virtual tagStitchParmSet* GetParmSet() { return nullptr; }
  virtual void CopyLineParameters(const tagStitchParmSet& source) {}
  virtual INT GetParameterSubtype() { return -1; }
  virtual INT GetColorNumber() { return 0; }
  virtual void SetColorNumber(INT number) {}
  // The colours the object sews, in order, each with its thread colour.
  virtual void CollectColorSequence(ObjColorList& list, const tagDocEditState& ctx) {}
  virtual void StoreEndsAndNextStitch(tagDocEditState& ctx) {}
  // True with the index of the current stitch when the design's current stitch lies in the object.
  virtual bool IsCurrentStitchInObject(tagDocEditState& ctx, INT& index) { return false; }
  virtual void ClearStitchMarks(tagDocEditState& ctx) {}
  virtual void RefreshStitchDisplay() {}
  virtual void RefreshStitchExtent() {}
  // Moves the marked stitches by the drag offset with an inverted preview.
  virtual bool DrawEditedStitches(tagDocEditState& ctx) { return false; }
  // Marks the stitches in `box` (null: the picked stitch at `node`/`index`); with a box, whether any was marked.
  virtual INT HandleStitchKey(tagDocEditState& ctx, const tagsu_dBOX* box, POSITION node, INT index, BYTE pick) {
    return 0;
  }
  virtual bool HasStoredStitches() { return false; }
  virtual void SetHasStoredStitches(BYTE stored) {}
  virtual void SetStitchEditActive(const BYTE* active) {}
  virtual bool IsStitchEditActive() const { return false; }
  // Whether a marked stitch lies under the cursor.
  virtual bool FindStitchAtPoint(tagDocEditState& ctx) { return false; }
  // The stitch under the cursor with its node and index: -21 for a hit, -4 for none.
  virtual INT FindStitchAtPoint2(tagDocEditState& ctx, POSITION& node, INT& index, BYTE markedOnly) { return -4; }
  // Numbers the stitches from the running counter, which grows by their count.
  virtual void NumberStitches(INT& counter) {}
  virtual void GetStitchNumbers(INT& first, INT& last) {}
  virtual bool HasStitchNumber(INT number) { return false; }
  // Adjust line only: splits the line at the cursor into two objects.
  virtual void SplitAtCursor(tagDocEditState& ctx) {}
  // Ignored while OutlineOnly is set.
  virtual void SetStitchesOutdated(BYTE outdated) {}
  virtual bool AreStitchesOutdated() { return false; }
  virtual void ClearStitches() {}
  // A plain needle point of the sewing unit forwards or backwards, counting the skipped stitches.
  virtual bool FindPlainNeedle(BYTE backward, INT& count, POSITION& node, CDrawObject*& found) { return false; }
  virtual void SetRefreshAtCursor(BYTE refresh) {}
  // The first stitch (or first outline point without stitches); nothing is written without either.
  virtual void GetStartStitch(tagSTITCH_PT& stitch) {}
  virtual void StoreEndStitches() {}
  virtual bool IsRefreshAtCursor() { return false; }
  virtual bool InsertStitchAtCursor(tagDocEditState& ctx) { return false; }
  // Deletes the marked stitches (or the one under the stitch cursor) and bridges the gap with jumps.
  virtual INT DeleteMarkedStitches(tagDocEditState& ctx) { return -1; }
  virtual bool ToggleStitchJumps(tagDocEditState& ctx) { return false; }
  // The colour number and the colour bytes that depend on it.
  virtual void ChangeLineColor(INT color) {}
  virtual void RecolourStitches(tagDocEditState& ctx) {}
  // Recolours from `node` up to the next colour change.
  virtual bool SetStitchColorFrom(POSITION node, INT color) { return true; }
  // The attributes of the first (`atStart` 1) or last stitch.
  virtual bool SetEndStitchAttributes(tagDocEditState& ctx, BYTE atStart, INT code, INT number) { return false; }
  // Inserts the records' function-code stitches at the stitch cursor by `mode` (0 before, 1 by placement, 2 after).
  virtual bool ApplyFunctionCodes(tagDocEditState& ctx, const FunctionCodeRecordList& records, const BYTE* mode) {
    return false;
  }
  // An object without stitches hands the code on to a neighbour.
  virtual bool SetFunctionCode(tagDocEditState& ctx, INT code, INT value) { return false; }
  // Requests that no operation issues; the line classes pass them between their link lines and themselves.
  virtual bool ProcessLinkedRequest(INT request, void* data) { return false; }
  virtual bool ProcessRequest(INT request, void* data) { return false; }
  virtual bool GetRequestData(INT request, void* data, void* extra) { return false; }
  virtual bool SetRequestData(INT request, void* data, void* extra) { return false; }
  virtual bool UsesColor(INT color) { return false; }
  // The colour of the last colour change walking back from the last stitch, else the colour number; -1 without
  // stitches.
  virtual INT GetStitchColor() { return -1; }
  virtual void GetEndStitch(tagSTITCH_PT& stitch) {}
  // The first stitch of the next stitched object into the line data.
  virtual bool FetchNextStitch(tagDocEditState& ctx) { return false; }
  virtual INT GetStitchCount2() { return 0; }
  // The function code (`funcCode` 1) or the stitch-kind code (0) of one stitch node.
  virtual void SetStitchNodeCode(POSITION node, INT code, BYTE funcCode) {}
  virtual tagDocEditState* GetDocState() { return nullptr; }
  virtual void GenerateStitches(tagDocEditState& ctx) {}
  // Selection frame only: arc middle points back onto their arcs.
  virtual void RecomputeFrameArcs() {}
  virtual tagSTITCH_PT* GetStitchAtCurrentIndex(tagDocEditState& ctx) { return nullptr; }
  virtual bool IsStitchListModified() { return false; }
  // The next plain needle point from `start` forwards (`forward` not 0) or backwards: 0 found, -1 none.
  virtual INT FindStitchNodeFrom(POSITION start, POSITION& node, tagSTITCH_PT& stitch, BYTE forward) { return -1; }
  virtual bool MarkStitchAtCursor(tagDocEditState& ctx) { return false; }
  virtual INT GetFirstStitchIndex() { return 0; }
  // Rubber band only.
  virtual bool IsRightToLeft() { return false; }
  // One step of a walk over the design's stitches.
  virtual void ReadStitchStatus(tagDocEditState& ctx, tagSTITCH_PT& current, tagSTITCH_PT& next, BYTE& wantCurrent,
                                BYTE& wantNext) {}
  virtual bool Reserved369() { return false; }
  virtual void UniteLineExtent(tagsu_dBOX& box) {}
  // Selection frame only: the box of the points of its two point lists.
  virtual void GetFrameListsBox(tagsu_dBOX& box) {}

  // ---------------------------------------------------------------------------------------------------------------
  // Base attributes: copy, comparison and owned data.
  // ---------------------------------------------------------------------------------------------------------------

  // Copies Locked, Hidden, Reference, HasStitchData, OutlineOnly, Closed, Modified, Selected, ObjType, Filled,
  // ExtraFlagC, EditFocus, the colour, ObjectNumber, Layer, ColorNumber and the repeat view; nothing on itself.
  void CopyBaseAttributes(const CDrawObject& source);
  // The target's own record goes; it gets a copy of the source's when the source owns one.
  static void CopyRepeatView(const CDrawObject& source, CDrawObject& target);
  // Compares the saved attributes that matter for undo; repeat-view distances within 0.001, their Kind not at all.
  // Selected, Hidden, Reference, EditFocus and ColorNumber are not compared.
  bool IsSameBaseAttributes(CDrawObject copy) const;
  // Frees IndexArray and an owned repeat view.
  void FreeBaseData();
  // Gives the object a new IndexArray holding the list's integers in order (empty without a list).
  static void BuildIndexArray(const IntList* list, CDrawObject& object);
  // Kind 1 to 12 or 14 to 17 with a back-up copy.
  bool HasBackUpCopy() const;

  // ---------------------------------------------------------------------------------------------------------------
  // Fields, in declaration order.
  // ---------------------------------------------------------------------------------------------------------------
  INT ObjectNumber = 0;  // the object's number in the design (the editing state's next number when committed)
  tagDocEditState* DocState = nullptr;  // the editing state of the document holding the object; not owned
  bool Reference = false;               // a reference object: locked, never selected, skipped by stitch drawing
  BYTE OwnsRepeatView = 0;              // 1 when RepeatView is owned
  RepeatViewRecord* RepeatView = nullptr;
  INT ColorR = 0;  // display colour, 0 to 255 per component
  INT ColorG = 0;
  INT ColorB = 0;
  bool Closed = false;
  bool Selected = false;
  INT HandleKind = 0;  // handles the object answers to: 0 while entered, 1 scale, 2 rotate, 3 node editing ...
  bool Hidden = false;     // skipped by rendering, picking and drawing
  bool Modified = false;   // extents come from the outline, and a selected object's input points are drawn
  BYTE AuxFlag = 1;
  BYTE StyleCode = 0;      // input style of the line objects (copied and saved by them)
  CDrawObject* BackUpCopy = nullptr;  // for undo; owned (the base destructor deletes it)
  BYTE Layer = 0;                     // index into the editing state's layer table
  CDrawObjectNew* ChainEntry = nullptr;  // cache of the object's entry in the object chain; trusted only when its
                                         // object pointer is this object
  BYTE AuxByte = 0;
  BYTE SpecialFlag = 0;  // saved only for file versions 8.33 to below 20
  bool Locked = false;   // cannot be selected
  bool OutlineOnly = false;    // a graphic outline without stitches of its own
  bool HasStitchData = false;  // stored answer of HasStitches for classes that do not look at their stitch list
  bool LineOption = false;
  bool ExtraFlagA = false;
  bool Filled = false;  // a closed outline-only object drawn filled
  bool ExtraFlagC = false;
  bool EditFocus = false;  // holds the focus of node editing; cleared whenever the object is deselected
  INT PendingAction = 0;   // work mark of the division (1 = to be cut)
  INT ObjType = 0;         // ObjectType code
  INT NodeEditMode = 0;    // nodes editable: 0 only while HandleKind is 3, 1 in the first node mode, 2 always
  bool DrawFlag = false;   // inverting drawing of tool shapes: cleared by their erase
  bool DrawGate = false;   // tool shapes draw only while DrawFlag is set
  BYTE FirstDrawDone = 0;
  INT SpacingOrder = 0;  // order number of the equal-spacing commands
  INT InCompound = 0;    // 1 on the parts of a text or combined object
  WORD AuxWord = 0;
  INT Kind = 0;           // ObjectKind code
  INT ColorNumber = -1;   // thread colour number; -1 none
  BYTE AuxByte2 = 0;
  CDC OwnDC;
  INT AuxInt2 = 0;
  INT AuxInt3 = 0;
  double AuxX = 0;
  double AuxY = 0;
  INT AuxInt4 = 0;
  CBitmap OwnBitmap;
  INT AuxInt6 = 0;
  BYTE AuxByte3 = 0;
  double RefX = 0;  // the first stitch, stored by the line classes with their stitch bounds
  double RefY = 0;
  INT AuxInt5 = 0;
  BYTE AuxFlag2 = 1;
  CArray<INT, INT>* IndexArray = nullptr;  // owned; BuildIndexArray makes it, FreeBaseData frees it
  BYTE m_nLinkState = 0;  // the link ends: 0 up to date, 1 requested, 2 being placed (never stored)
};

}  // namespace kuv
