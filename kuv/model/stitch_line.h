// The raw stitch object: needle points taken as they are (machine files, pasted stitch data, older designs, splits
// and copies), not generated from an outline. The stitches are kept twice: the live list of the line data and the
// reference list, which is the object's geometry (drawn as its outline, hit-tested, boxed, edited).
#pragma once

#include <memory>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/handle_transform.h"
#include "kuv/model/line_point_set.h"
#include "kuv/model/lineobjdata.h"

namespace kuv {

class CStitchLine : public CDrawObject {
  PLAT_DECLARE_SERIAL(CStitchLine)

 public:
  // Class creation: no editing state, no link lines; fit only to be loaded, assigned or destroyed.
  CStitchLine() : CStitchLine(nullptr) {}
  // With an editing state: the frame's current layer, both link lines and the parameter set of kind 12.
  explicit CStitchLine(tagDocEditState* ctx);
  // The machine file readers' form: the same, with layer 0.
  static std::unique_ptr<CStitchLine> MakeForImport(tagDocEditState* ctx);
  ~CStitchLine() override;

  // Base attributes, editing state, reference list and line data; the link lines stay.
  void Assign(const CStitchLine& other);
  // Same reference points exactly, and the same line data (parameter sets, stored-stitches flag).
  bool IsSameGeometry(const CStitchLine& other) const;
  // Inserts jump stitches into reference segments longer than the long-stitch rule of the parameter set allows.
  void SplitLongSegments();

  // ---- slots ----
  void OffsetStitches(double dx, double dy) override;
  void ClearPointSet() override;
  void GetCentrePoint(tagsu_dPOINT& centre) override;
  bool IsSameEffects(CDrawObject& other) override;
  INT GetParmColorNumber() override;
  void SetGenerateMode(BYTE mode) override { m_LineData.m_nGenerateMode = mode; }
  void RequestReverseStitches() override { m_LineData.m_nGenerateMode = 100; }
  void ComputeStitchExtent() override;
  tagLineObjData* GetLineData() override { return &m_LineData; }
  tagsu_dBOX* GetOutlineBox() override { return &m_OutlineBox; }
  tagsu_dBOX* GetOutlineBox2() override { return &m_OutlineBox; }
  void SetHandleKind(INT kind) override;

  tagsu_dBOX GetStitchExtent() override;
  void GetOutlineBoxOf(tagsu_dBOX& box) override;
  void UpdateObjectBox() override;
  void UpdateOutlineBox() override;
  void ComputeStitchExtent2() override { ComputeStitchExtent(); }
  void GetStitchExtentEx(tagsu_dBOX& box) override;
  void SetObjectBox(tagsu_dBOX box) override { m_ObjectBox = box; }
  void SetOutlineBox(tagsu_dBOX box) override { m_OutlineBox = box; }
  tagsu_dBOX* GetBounds() override { return &m_ExtentBox; }
  tagsu_dBOX* GetObjectBox() override { return &m_ObjectBox; }
  tagsu_dBOX* GetLineExtents() override { return &m_LineData.m_StitchExtent; }
  INT HitTestOutline(tagDocEditState& ctx, const tagsu_dPOINT& point) override;

  void OnOutlineChanged() override;
  void CopyStitchesToReference() override;
  bool IsInsideRect(double x1, double y1, double x2, double y2) override;

  void CloneForBackUp(tagDocEditState& ctx, CDrawObject*& target) override;
  void CopyStitchesFrom(tagDocEditState& ctx, CDrawObject*& target) override;
  bool IsSameAs(CDrawObject& other) override;
  bool IsSameStitches(CDrawObject& other) override;
  void WriteLineParameters(const CString& programFolder, BYTE*& block, INT& length) override;
  bool ReadLineParameters(WORD reserved, BYTE* block, const INT* length) override;
  INT PeekParameterType(const BYTE* block, const INT* length) override;
  void GetPathWithGroups(GroupIndexList& groups, DesignPointList& points) override;
  void WriteStitchFile(const CString& programFolder, BYTE*& block, INT& length) override;
  void SerializeObject(CArchive& ar, const double* version) override;

  double GetOutlineMinY() override { return m_OutlineBox.min.y; }
  double GetOutlineMaxY() override { return m_OutlineBox.max.y; }
  double GetOutlineMinX() override { return m_OutlineBox.min.x; }
  double GetOutlineMaxX() override { return m_OutlineBox.max.x; }
  double GetOutlineCentreY() override { return m_OutlineBox.centre.y; }
  double GetOutlineCentreX() override { return m_OutlineBox.centre.x; }
  double GetOutlineHeight() override;
  double GetOutlineWidth() override;

  void MarkEntryLinkOutdated(BYTE flag) override;
  void MarkExitLinkOutdated(BYTE flag) override;
  bool IsEntryLinkOutdated() override;
  bool IsExitLinkOutdated() override;
  CLinkLine* GetEntryLink() override { return m_pLinkIn; }
  CLinkLine* GetExitLink() override { return m_pLinkOut; }

  INT GetStitchCount() override { return INT(m_LineData.m_StitchList.GetCount()); }
  INT GetStitchCount2() override { return GetStitchCount(); }
  StitchPointList* GetStitchList() override { return &m_LineData.m_StitchList; }
  StitchPointList* GetReferenceStitchList() override { return &m_RefStitches; }
  tagStitchParmSet* GetParmSet() override { return &m_LineData.m_Parm; }
  INT GetColorNumber() override { return GetParmColorNumber(); }
  void SetColorNumber(INT number) override;
  void RefreshStitchDisplay() override;
  bool HasStoredStitches() override { return m_LineData.m_bHasStoredStitches != 0; }
  void SetHasStoredStitches(BYTE stored) override { m_LineData.m_bHasStoredStitches = stored; }
  void SetStitchEditActive(const BYTE* active) override {
    if (active) m_LineData.m_bStitchEditActive = *active;
  }
  bool IsStitchEditActive() const override { return m_LineData.m_bStitchEditActive != 0; }
  void NumberStitches(INT& counter) override;
  void GetStitchNumbers(INT& first, INT& last) override;
  bool HasStitchNumber(INT number) override;
  void SetStitchesOutdated(BYTE outdated) override;
  bool AreStitchesOutdated() override { return m_LineData.m_bStitchesOutdated != 0; }
  void ClearStitches() override { m_LineData.m_StitchList.RemoveAll(); }
  void SetRefreshAtCursor(BYTE refresh) override { m_LineData.m_bRefreshAtCursor = refresh; }
  bool IsRefreshAtCursor() override { return m_LineData.m_bRefreshAtCursor != 0; }
  void GetStartStitch(tagSTITCH_PT& stitch) override;
  void GetEndStitch(tagSTITCH_PT& stitch) override;
  void StoreEndStitches() override;
  bool ProcessLinkedRequest(INT request, void* data) override;
  bool ProcessRequest(INT request, void* data) override;
  void GenerateStitches(tagDocEditState& ctx) override;
  tagSTITCH_PT* GetStitchAtCurrentIndex(tagDocEditState& ctx) override;
  INT GetFirstStitchIndex() override { return m_LineData.m_nFirstStitchNo; }

  // Drawing.
  void Draw(tagDocEditState& ctx) override;
  // The outline inverted (the given list while previewing, else the reference list), with the copies while a copy
  // command has built them; a stitch-edited object that is not selected redraws its marked stitches instead.
  void DrawOutlineXor(tagDocEditState& ctx, const StitchPointList* list = nullptr);
  void DrawStitchesFull(tagDocEditState& ctx) override;
  void DrawStitchRange(tagDocEditState& ctx, INT first, INT last, INT running, BYTE asLink) override;
  void DrawNeedlePoints(tagDocEditState& ctx) override;
  bool DrawEditedStitches(tagDocEditState& ctx) override;
  INT HandleStitchKey(tagDocEditState& ctx, const tagsu_dBOX* box, POSITION node, INT index, BYTE pick) override;
  bool ApplyFunctionCodes(tagDocEditState& ctx, const FunctionCodeRecordList& records, const BYTE* mode) override;
  bool SetFunctionCode(tagDocEditState& ctx, INT code, INT value) override;
  void CollectColorSequence(ObjColorList& list, const tagDocEditState& ctx) override;
  void ShowMirrorPreview(tagDocEditState& ctx) override;
  void ShowRotatePreview(tagDocEditState& ctx) override;

  // Hit tests, bounds and regions.
  INT SnapPointToCentre(tagDocEditState& ctx, tagsu_dPOINT& point) override;
  INT SegmentCrossesBox(const tagsu_dPOINT& start, const tagsu_dPOINT& end, tagsu_dPOINT& centre) override;
  bool HitTestStitches(tagDocEditState& ctx) override;
  bool IsTouchedBySegment(const tagsu_dPOINT& a, const tagsu_dPOINT& b) override;
  bool IsBoxInRegion(const CRgn& region) override;
  bool IsVisibleInView(tagDocEditState& ctx) override;
  void GetStitchBoundsChecked(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) override;
  bool GetFirstStitchPosition(tagDocEditState& ctx) override;
  void GetStitchBounds(BYTE& first, double& minX, double& minY, double& maxX, double& maxY) override;
  INT ResizeTo(tagDocEditState& ctx, const tagsu_dBOX* box, double width, double height) override;

  // Stitch search and status walks: entry link, the object, exit link.
  INT FindStitchNodeFrom(POSITION start, POSITION& node, tagSTITCH_PT& stitch, BYTE forward) override;
  void ReadStitchStatus(tagDocEditState& ctx, tagSTITCH_PT& current, tagSTITCH_PT& next, BYTE& wantCurrent,
                        BYTE& wantNext) override;

  // Stitch editing through the shared line routines.
  INT RemoveMarkedStitch(tagDocEditState& ctx) override;
  void AddStartColorChange(INT color) override;
  void MirrorStitches(const tagsu_dPOINT& a, const tagsu_dPOINT& b) override;
  INT IsStitchListChanged() override;
  StitchPointList* TakeSpareStitchList() override;
  // The shared restore, then the reference list becomes a copy of `second` (empty without one).
  void RestoreStitchList(BYTE stored, StitchPointList* list, StitchPointList* second) override;
  void SaveStitchListCopy() override;
  bool FillStatusInfo(tagDocEditState& ctx) override;
  void OnToolLButtonUp(tagDocEditState& ctx) override;
  void EditStitchRange(tagDocEditState& ctx) override;
  INT ConnectToNext(CDrawObject* next) override;
  void CopyLineParameters(const tagStitchParmSet& source) override;
  INT GetParameterSubtype() override;
  void StoreEndsAndNextStitch(tagDocEditState& ctx) override;
  bool IsCurrentStitchInObject(tagDocEditState& ctx, INT& index) override;
  void ClearStitchMarks(tagDocEditState& ctx) override;
  void RefreshStitchExtent() override;
  bool FindStitchAtPoint(tagDocEditState& ctx) override;
  INT FindStitchAtPoint2(tagDocEditState& ctx, POSITION& node, INT& index, BYTE markedOnly) override;
  bool FindPlainNeedle(BYTE backward, INT& count, POSITION& node, CDrawObject*& found) override;
  bool InsertStitchAtCursor(tagDocEditState& ctx) override;
  INT DeleteMarkedStitches(tagDocEditState& ctx) override;
  bool ToggleStitchJumps(tagDocEditState& ctx) override;
  void ChangeLineColor(INT color) override;
  bool SetStitchColorFrom(POSITION node, INT color) override;
  bool SetEndStitchAttributes(tagDocEditState& ctx, BYTE atStart, INT code, INT number) override;
  bool UsesColor(INT color) override;
  INT GetStitchColor() override;
  bool FetchNextStitch(tagDocEditState& ctx) override;
  void SetStitchNodeCode(POSITION node, INT code, BYTE funcCode) override;
  bool IsStitchListModified() override;
  bool MarkStitchAtCursor(tagDocEditState& ctx) override;

  // Transforms of the reference list; the geometric ones split long segments and refresh the live list.
  INT ScaleGeometry(tagDocEditState* ctx, double scaleX, double scaleY, const tagsu_dBOX& box) override;
  void RotateGeometry(const tagsu_dPOINT& centre, double angle) override;
  void MirrorGeometryAtAngle(const tagsu_dPOINT& a, const tagsu_dPOINT& b) override;
  void TransformStitches(double dx, double dy) override;
  void RotateOutlineAbout(const tagsu_dPOINT& centre, double angle) override;
  void MirrorOutlineAboutLine(const tagsu_dPOINT& a, const tagsu_dPOINT& b) override;
  void SkewGeometry(const tagsu_dBOX& box, double angle, INT axis) override;
  // Reference list only: no split, no refresh of the live list.
  void ScaleOutlineAbout(double width, double height) override;
  void RotateByViewAngle(tagDocEditState& ctx) override;
  void ApplyTransformValues(tagDocEditState& ctx, const tagTransformRecord& record, BYTE keepScale) override;
  void SetMoveOffset(double x, double y) override;
  void GetMoveOffset(double& dx, double& dy) override;

  // Handle drags of the selection tool. In preview mode (m_Transform.PreviewMode) a drag shows its result on a
  // copy and keeps its parameters in m_Transform for the commit; otherwise it writes the reference list at once.
  void StartShape(tagDocEditState& ctx) override;
  void DragStep(tagDocEditState& ctx) override;
  void StretchCopyDrag(tagDocEditState& ctx) override { StretchCopyDrag(ctx, 0); }
  void StretchCopyDrag(tagDocEditState& ctx, BYTE noRedraw);
  void ScaleDrag(tagDocEditState& ctx) override { ScaleDrag(ctx, 0); }
  void ScaleDrag(tagDocEditState& ctx, BYTE noRedraw);
  void RotateSkewDrag(tagDocEditState& ctx) override { RotateSkewDrag(ctx, 0); }
  void RotateSkewDrag(tagDocEditState& ctx, BYTE noRedraw);
  // The slot's nudge comes from the keyboard while the editing state's key nudge is active.
  void NudgeDrag(tagDocEditState& ctx) override;
  void NudgeDrag(tagDocEditState& ctx, BYTE fromKeyboard, BYTE noRedraw);
  void ApplyNudgeOffset(tagDocEditState& ctx) override;
  void PlaceStretchCopy(tagDocEditState& ctx) override;
  void CommitHandleTransform(tagDocEditState& ctx) override;
  void OnToolKeyUp(tagDocEditState& ctx) override;
  // For the combined object's parts: `object`'s reference list drawn inverted as this record's rotate-mode drag
  // would leave it; the copy is then dropped.
  void DrawTransformPreview(CDrawObject& object, tagDocEditState& ctx);
  // For the combined object's parts: `record` applied to `object`'s reference list as the commit applies it
  // (mode 1 scale and move, mode 2 rotate and skew), with no undo and no byte of the record cleared.
  void ApplyHandleTransform(tagDocEditState& ctx, const tagHandleTransform& record, INT mode, CDrawObject& object);

  // Matrix and arc copies.
  // The copies of the copy command `kind` (HandleKind 4 to 8), copy 0 (the object itself) included.
  INT GetCopyCountOf(INT kind) const;
  INT GetCopyCount() override { return GetCopyCountOf(HandleKind); }
  void SetCopyGrid(INT rows, INT columns, double spaceA, double spaceB) override;
  void FreeCopies() override;
  void BuildCopies(tagDocEditState& ctx) override;
  // Lays the copies out for the frame box and the cursor point `cursor`.
  void LayoutCopies(const tagsu_dBOX& frame, const tagsu_dPOINT& cursor, INT kind) override;
  // Copies 1 to count - 1 as polylines, with the pen and raster operation the caller selected.
  void DrawCopies(tagDocEditState& ctx) override;
  // While the copies are built: laid out for the selection frame and the cursor, then drawn again in XOR.
  void CopiesDrag(tagDocEditState& ctx, BYTE noRedraw) override;
  void MirrorCopyAboutLine(const tagsu_dPOINT& a, const tagsu_dPOINT& b, INT index) override;
  // Any axis kind but 0, 1 and 2 mirrors about the line x = 0.
  void MirrorCopyAboutAxis(double x, double y, INT axisKind, INT index) override;
  // Overwrites the points of `out` with outline copy `index` as far as both reach; this class keeps no outline
  // points in its copies.
  void GetCopyOutlinePoints(INT index, DesignPointList& out) override;
  // Gives both copy arrays a list for every copy of the current count; lists already there stay.
  void EnsureCopyLists();
  // With 1 <= index < count: a new, selected raw stitch object holding copy `index`; else the copies are freed
  // and the answer is false.
  bool CreateCopyObject(tagDocEditState& ctx, INT index) override;
  bool CreateCopyObjectAt(tagDocEditState& ctx, INT index, CStitchLine*& made);
  // Cuts the source's stitches into new raw stitch objects where the knife line crosses them; the source stays.
  // `made` receives the new objects in sewing order; the editing state's inserted-object lists get them from the
  // last to the first, for the knife command to put in the design.
  static void SplitAtBreaks(CStitchLine& source, tagDocEditState& ctx, std::vector<CStitchLine*>& made);
  // The stitches of copy `index`; null while the copies are not built or past the count.
  const StitchPointList* GetCopyStitches(INT index) const;

  // ---- members, in record order ----
  StitchPointList m_RefStitches{10};
  tagLinePointSet m_PointSet;
  tagsu_dBOX m_ObjectBox;
  tagsu_dBOX m_OutlineBox;
  tagsu_dBOX m_FitBox;
  tagsu_dBOX m_ExtentBox;
  tagsu_dPOINT m_AnchorPoint;
  INT m_nMaxCopies = 0;  // set to the copy count when the copies are built
  std::vector<DesignPointList> m_CopyOutlines;
  std::vector<StitchPointList> m_CopyStitches;
  INT m_nCopiesDown = 0;
  INT m_nCopiesAcross = 0;
  double m_dCopySpaceA = 0;
  double m_dCopySpaceB = 0;
  BYTE m_bCopiesBuilt = 0;
  tagHandleTransform m_Transform;
  tagLineObjData m_LineData;
  CLinkLine* m_pLinkIn = nullptr;  // owned
  CLinkLine* m_pLinkOut = nullptr;  // owned

 private:
  CStitchLine(tagDocEditState* ctx, bool takeLayer);
  void Initialise(tagDocEditState* ctx);
  // The clone and the stitch copy differ only in how the link lines copy themselves.
  void CopyInto(tagDocEditState& ctx, CDrawObject*& target, bool clone);
};

}  // namespace kuv
