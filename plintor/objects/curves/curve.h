// The library's general curve: an ordered list of typed nodes (corner nodes, spline runs, three-point arcs,
// quadratic and cubic pieces), open or closed. It is the base of every curve kind, the outline every stitch object
// keeps, and a drawing object of kind 4 in its own right.
//
// The virtual operations keep one fixed order, which every curve kind overrides entry by entry. A curve flattens
// itself inside the work buffer of its work-buffer owner (or one the caller passes) through a CWorkMemPool; with
// neither the shape computations give their empty results.
#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/types.h"
#include "plintor/base/curve_segments.h"
#include "plintor/base/objhead.h"
#include "plintor/base/objkind.h"
#include "plintor/base/work_buffer.h"
#include "plintor/objects/editrec.h"

class CArchive;
class CFile;

namespace plintor {

class CArtTextArcLayout;
class CArtTextEnvelope;
class CPolyLine;
class CWorkMemPool;
struct STITCHPOSITION;
struct tagDESIGN_STATS;
struct tagDRAW_CONTEXT;
struct tagHIT_TARGET;
struct tagMATRIX3;
struct tagMODIFY_REQ;
struct tagOBJ_HIT;
struct tagOUTPUTTAPE_PARA;
struct tagSHAPE_HIT;
struct tagVIEW_XFORM;

// Selection modes of Select and the hit tests.
constexpr int SELECT_TEST_ONLY = -1;
constexpr int SELECT_SET = 0;
constexpr int SELECT_SET_WHEN_CLEAR = 1;
constexpr int SELECT_TOGGLE = 2;

// Pick kinds of the pick-parameter record (tagOBJ_HIT::m_nMode) as HitTestAt reads them.
constexpr int PICK_BOUNDS = 0;
constexpr int PICK_LINE = 1;
constexpr int PICK_INSIDE_ONLY = 100;

// Part kinds a curve's line hit writes into the target.
constexpr int HIT_PART_NODE = 2;
constexpr int HIT_PART_LINE = 3;

// Point-editing commands the view sends through EditPoints.
enum CurveEditCode : int {
  CURVE_EDIT_CLOSE = 0,
  CURVE_EDIT_BREAK = 2,
  CURVE_EDIT_DELETE_POINT = 3,
  CURVE_EDIT_SMOOTH = 4,
  CURVE_EDIT_SYMMETRIC = 5,
  CURVE_EDIT_TO_SPLINE = 6,
  CURVE_EDIT_TO_ARC = 7,
  CURVE_EDIT_TO_QUADRATIC = 8,
  CURVE_EDIT_QUADRATIC_TO_CUBIC = 9,
  CURVE_EDIT_TO_LINE = 10,
  CURVE_EDIT_CONVERT_SELECTED = 11,
  CURVE_EDIT_OFFSET_SELECTED = 12,
  CURVE_EDIT_SELECT_NEXT = 13,
  CURVE_EDIT_SELECT_PREVIOUS = 14,
};

// The command record of EditPoints: the code, the target type of code 11 and the offset of code 12.
struct tagCURVE_EDIT_CMD {
  int m_nCode;
  BYTE m_byType;
  int m_nDx;
  int m_nDy;
};

class CCurve : public CObject {
  PLAT_DECLARE_SERIAL(CCurve)

 public:
  CCurve();
  // Empty; the link-line byte and attribute style of `style`, closed when `closed` is nonzero.
  CCurve(const CCurve& style, BYTE closed);
  // x, y and type of each record (flags and selected 0); closed when asked; shape with the reference point.
  CCurve(const CCurvePoint* points, int count, BOOL close, CWorkBuffer* owner);
  // The joined curve of two drawing objects (join 0..3 picks order and direction, see the join table).
  CCurve(CObject* a, CObject* b, int join, BOOL close, BOOL move);
  // A curve owns its edit records: copies are made with CopyFrom or Clone.
  CCurve(const CCurve&) = delete;
  CCurve& operator=(const CCurve&) = delete;

  // A new plain CCurve filled by CopyFrom, whatever the class of the source.
  static CCurve* Clone(const CCurve* src);

  // ---- virtual operations, in their fixed order ----
  ~CCurve() override;
  void Serialize(CArchive& ar) override;
  virtual void CopyFrom(const CCurve* src);
  virtual void CloseCurve(RECT* out);
  virtual void CloseAndDraw(RECT* out, tagDRAW_CONTEXT* dc);
  virtual void MapPoints(const CArtTextArcLayout* map, int cell, const tagMATRIX3* matrix, BOOL recompute);
  virtual void TransformPoints(const CArtTextEnvelope* map, int mode, const tagMATRIX3* matrix, BOOL recompute);
  virtual int Select(int hit, RECT* out, int mode);
  virtual int GetPolyline(CPolyLine* target);
  virtual int HitTestObject(CObject* other, BOOL crossing, RECT* out, int mode);
  virtual int HitTestInRect(const RECT& rect, RECT* out, int mode);
  virtual int HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick);
  virtual int HitTestOutline(int x, int y);
  // 0 hit, -1 none; `owner` is handed to the flat line test (null: the curve's own).
  virtual int HitTestLine(int x, int y, int* outKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target,
                          int filter, CWorkBuffer* owner = nullptr);
  virtual int SelectPointsIn(tagDRAW_CONTEXT* dc, const RECT& rect, int mode);
  virtual int CanEditPoints(const tagHIT_TARGET* pick);
  virtual int BeginEditPoints(POINT pt, tagHIT_TARGET* pick, int a, int b);
  virtual int EndEditPoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int a, int b);
  virtual int MovePoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  virtual int FindSegmentEnds(POSITION pos, POSITION& start, POSITION& end);
  virtual int NextSegment(POSITION node, POSITION& end, int& count);
  virtual int FindNodeControls(POSITION pos, POSITION& start, POSITION& end);
  virtual void RedrawSelectedPoint(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick);
  virtual int SetPointSelected(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int mode);
  virtual CCurve* GetSelectedPoint(tagHIT_TARGET* pick, int find);
  virtual CCurve* EditPoints(tagHIT_TARGET* pick, void* command);
  virtual int SetNodeSelected(tagDRAW_CONTEXT* dc, CCurvePoint& point, int value);
  virtual void SetPointSelectDraw(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, int value);
  virtual int SetPointSelect(const tagHIT_TARGET* pick, int value);
  virtual int SetEditMode(int flag);
  virtual void DrawNodesRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last);
  virtual void DrawNodes(tagDRAW_CONTEXT* dc);
  virtual void DrawAfterEdit(tagDRAW_CONTEXT* dc, POSITION first, POSITION last, int outline, int marks,
                             int control);
  virtual void DrawOutlineRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last, int direct);
  virtual void DrawOutline(tagDRAW_CONTEXT* dc, int direct);
  virtual void DrawPath(tagDRAW_CONTEXT* dc, POSITION first, POSITION last);
  virtual void DrawClosingSegments(tagDRAW_CONTEXT* dc);
  virtual void DrawControlPolygon(tagDRAW_CONTEXT* dc, POSITION first, POSITION last);
  // Bounds, centre and (with withRef) reference point from the flattened curve; answers the bounds.
  virtual RECT* RecalcShape(int withRef, BYTE* buffer = nullptr, int size = 0, CWorkBuffer* owner = nullptr);
  // The same, preferring the given owner to the curve's own.
  virtual RECT* RecalcShape2(int withRef, BYTE* buffer = nullptr, int size = 0, CWorkBuffer* owner = nullptr);
  virtual int InvalidateBounds(int empty);
  virtual double GetLength();
  virtual void AppendAutoPoint(int tool, int count, int x, int y);
  virtual void AddPoint(int x, int y, BYTE type, BYTE flags);
  virtual int ContinueSegment(tagDRAW_CONTEXT* dc, int x, int y, DWORD bytes, BYTE type);
  virtual void SetLastPoint(int x, int y, BYTE type, BYTE flags, int full);
  virtual void ReplaceLastPoint(int x, int y, BYTE type, BYTE flags);
  virtual BYTE ChoosePointType(int tool, int count, int useLast);
  virtual void DropUnfinishedSegment(tagDRAW_CONTEXT* dc);
  virtual int DeleteLastPoint(tagDRAW_CONTEXT* dc, int* rubberBand, BYTE type);
  virtual int RemoveLastPoint(tagDRAW_CONTEXT* dc, BYTE type);
  virtual int FixEndType();
  virtual BYTE GetEndType();
  virtual void GetInputState(int* complete, int* open);
  virtual int FinishSegment(tagDRAW_CONTEXT* dc, int outline, int mark, int control);
  virtual int AutoClose(tagDRAW_CONTEXT* dc, int outline, int mark, int control);
  virtual int IsLastNodeLine();
  virtual int CountOpenSegmentPoints();
  virtual int SnapLastPoint(POINT* out);
  virtual int SnapPoint45(POINT* point);
  virtual int ComputeTangentArcPoint(const POINT* three, int endX, int endY, int mode, POINT* out);
  virtual int InsertTangentArcPoint(tagDRAW_CONTEXT* dc, int mode);
  virtual int UpdateTangentArcPoint(tagDRAW_CONTEXT* dc, int mode);
  virtual int SetTangentFlag(int set);
  virtual int GetTangentFlag();
  virtual void ClearTangentFlag();
  // End points made corner nodes, edit mode off, shape recomputed.
  virtual void NormaliseNodes(tagDRAW_CONTEXT* dc, CWorkBuffer* owner);
  virtual COLORREF SetColor(COLORREF color, int index);
  virtual CCurve* CreateFlatCopy();
  virtual void SerializeOld(CArchive& ar);
  // The plain byte stream: kind, count, then x, negated y and type of each point. 0 (nothing written) when
  // empty.
  virtual int WriteToStream(CWorkMemPool& pool);
  // The stream after its kind code; y is kept as stored. 0 on a short read (the points read so far stay).
  virtual int ReadFromStream(CFile& file);

  // ---- construction and copying ----
  void Reset();
  // Head, attributes, closed and link-line bytes of src, then its points from first to last (see the walk).
  void CopyRangeFrom(const CCurve* src, POSITION first, POSITION last, BOOL backwards);
  // Link-line byte and attribute style; nonzero when either changed.
  int CopyAttributesFrom(const CCurve* src);
  void ReverseDirection();
  void SetLastPointType(BYTE type);
  POINT GetLastPoint() const;
  // 0-based index of a list position; -1 when it is not in the list.
  int GetPositionIndex(POSITION pos) const;

  // ---- point editing (besides the slots) ----
  // Nonzero in edit mode with a point selected; the arguments are not read.
  int HasSelectedPoints(int any = 0, CObject* owner = nullptr) const;
  // Every selected byte cleared without drawing; with endEdit also edit mode off.
  void ClearPointSelection(int endEdit);
  // Every point deselected, its mark redrawn where it changed; edit mode stays.
  void DeselectPoints(tagDRAW_CONTEXT* dc);
  int CountSelectedPoints(CCurvePoint** first = nullptr, POSITION* firstPos = nullptr);
  // Erases the drawing, removes every selected point and repairs the node types; 1 when the curve became empty
  // (the caller removes it), else the curve is drawn again and 0 answered.
  int DeleteSelectedPoints(tagDRAW_CONTEXT* dc, CObject* owner = nullptr);
  int DeletePointAt(POSITION pos);
  // After points were removed: the segment grammar restored (see the rules in the source).
  void RepairNodeTypes();
  int CanClose() const;
  int CanBreakAt(POSITION pos) const;
  // The points from pos on as a new open curve (the caller adds it); null when refused or when a closed curve
  // was only opened at its head or tail.
  CCurve* BreakAt(POSITION pos, CWorkBuffer* owner);
  int MoveWhole(tagDRAW_CONTEXT* dc, int x0, int y0, int x1, int y1);
  int MoveOnePoint(POSITION pos, tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  int MoveSelectedPoints(tagDRAW_CONTEXT* dc, int x0, int y0, int x1, int y1);

  // ---- point input (besides the slots) ----
  // A tool change during input: the type of the last point follows the tool where the segment allows; 1 handled,
  // 0 refused inside an arc, quadratic or cubic piece.
  int ChangeInputNodeType(tagDRAW_CONTEXT* dc, int rubberBand, BYTE type);

  // ---- node editing: with apply 0 only whether the change is possible; 1 possible (and done) ----
  int SmoothNode(POSITION pos, int apply);
  int SymmetricNode(POSITION pos, int apply);
  int MakeSplineNode(POSITION pos, int apply);
  int MakeArcNode(POSITION pos, int apply);
  int MakeQuadraticNode(POSITION pos, int apply);
  int QuadraticToCubic(POSITION pos, int apply);
  int MakeLineNode(POSITION pos, int apply);
  // Selected points converted one after another (target 0 tries spline, arc, quadratic, cubic in turn).
  int ConvertSelectedNodes(BYTE target);
  int OffsetSelectedNodes(int dx, int dy);
  // Moves the selection to the next (or previous) unselected point; the newly selected point, or null.
  POSITION SelectNeighbourNode(int next);
  // A node inserted where a line pick hit the curve; 1 with its position.
  int InsertNodeAtPick(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, POSITION* out);
  int EditPickedPoint(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick);
  // Picks the line at (x, y) within the tolerance and inserts a node there; its position, or null.
  POSITION InsertNodeAt(int x, int y, double tolerance, CWorkBuffer* owner = nullptr);
  int IsPointSelected(const tagHIT_TARGET* pick) const;
  // 0 the head point, 2 the tail point, 1 any other (and for an empty curve).
  int GetPositionClass(const CCurvePoint& point) const;
  int GetPositionClass(POSITION pos) const;
  void ToggleNodeMark(tagDRAW_CONTEXT* dc, CCurvePoint& point);

  // ---- offsetting along the normals ----
  // Every point moved sideways by `distance` (positive: to the left of the direction, y up) along the curve's
  // normal there; the first and last points slide along the given directions instead where those are not almost
  // parallel to the curve. 0, with nothing changed, for a distance of 0 or fewer than two points.
  int OffsetNodes(double distance, const tagDPOINT* startDirection, const tagDPOINT* endDirection);
  // One point moved by `distance` along the normal of (dx, dy), or along (dx, dy) itself with `along`; 0 for a
  // zero vector, a null position or an empty curve.
  int MoveNodeAlong(POSITION pos, double dx, double dy, double distance, int along);
  // 1 when the other curve's head lies to the right of this curve's first direction (or either curve has fewer
  // than two points); 0 left of it or on its line.
  int IsSameSide(const CCurve& other) const;

  // ---- drawing (besides the slots) ----
  // XOR dashed lines from cubic control points to their nodes, over the whole curve or a range.
  void DrawHandles(tagDRAW_CONTEXT* dc);
  void DrawHandlesRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last);
  // A closed curve's handle lines around its head node and around its tail node.
  void DrawClosingHandles(tagDRAW_CONTEXT* dc);

  // ---- storage ----
  // The curve part of every curve class's layout: 1 after storing or loading version 1, 0 after version 0.
  // Another version stops the load (ReadRecordVersion).
  int SerializeCurvePart(CArchive& ar);

  // ---- shape, selection and transforms ----
  void OpenCurve(tagDRAW_CONTEXT* dc);
  void SetSelected(int flag) { m_nSelected = flag; }
  void Transform(const tagMATRIX3& matrix, int refX, int refY, int setRef);
  void Move(int dx, int dy) { Offset(dx, dy); }
  void MoveBetween(POINT from, POINT to) { Offset(double(to.x) - from.x, double(to.y) - from.y); }
  void Offset(double dx, double dy);
  void TransformPointsOnly(const tagMATRIX3& matrix);

  // ---- flattening (results lie in the buffer given, or in the owner's work buffer) ----
  // The range first..last flattened into 8-byte points.
  POINT* FlattenRangeToPoints(POSITION first, POSITION last, double tolerance, BYTE closed, int& count,
                              BYTE* buffer, int size, const tagVIEW_XFORM* xform = nullptr, int mode = 0);
  POINT* FlattenRangeForDisplay(POSITION first, POSITION last, double tolerance, BYTE closed, int& count,
                                BYTE* buffer, int size, const tagVIEW_XFORM* xform, int mode, int option);
  // The range reduced to typed lines and arcs.
  CCurvePoint* FlattenRange(POSITION first, POSITION last, double tolerance, BYTE closed, int& count, BYTE* buffer,
                            int size, const tagVIEW_XFORM* xform = nullptr, int mode = 0);
  POINT* GetFlattenedPoints(int& count, double tolerance);
  int HitTestFlatLine(int x, int y, tagSHAPE_HIT* hit, CWorkBuffer* owner);
  int FindClosestPoints(CCurve* other, POINT* onThis, POINT* onOther);
  int IntersectLine(POINT a, POINT b, POINT* out, int maximum);
  int NearestPointOnLine(int x, int y, double tolerance, double* outX, double* outY);

  // ---- shape operations the kind dispatchers call ----
  // The nodes as they are, as typed records at the pool's low end.
  CCurvePoint* GetFlatPoints(CWorkMemPool& pool, int& count, int& closed);
  void* WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                          int* recordCount, int* fileCounter, int flags);
  int GetEndPoints(POINT* first, POINT* last) const;
  // One object, the curve counter, one outline and the points.
  void AddStatistics(tagDESIGN_STATS* stats) const;
  // The object command record: 404 reports the curve when its kind is the operand's, 400 reports it, 402 grows
  // the record's rectangle, 0 transforms by the operand matrix, 200 copies the operand's attributes, 300 copies
  // the operand. Null when refused, for other codes or a missing operand; else the curve.
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  // ---- data ----
  tagOBJ_HEAD m_head;
  tagOBJ_ATTR m_attr;
  CWorkBuffer* m_pWorkOwner = nullptr;  // not owned
  CCurvePointList m_points{10};
  BYTE m_byClosed = 0;
  BYTE m_byLinkLine = 0;  // 0 jump (code 120), 1 jump with the head turned (121)
  int m_nSelected = 0;
  int m_nEditMode = 0;
  CEditRecList m_editRecs{10};  // owned
  int m_nAutoClose = 0;

 protected:
  // The owner whose work buffer the shape computations use: the curve's own first, or the argument first.
  CWorkBuffer* PickOwner(CWorkBuffer* given, bool preferGiven) const;
  RECT* RecalcShapeWith(int withRef, BYTE* buffer, int size, CWorkBuffer* owner);
  // Hands `records` made from the nodes to the stream writer with the link-line record at the end.
  void* WriteRecords(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount, int* recordCount,
                     int* fileCounter, int flags, int vertexMode);
  // One object and outline of the given shape counter, with the points.
  void AddStatisticsAs(tagDESIGN_STATS* stats, int counter) const;
  // The command record's frame, with the class's own transform and attribute copy.
  CObject* RunCommand(tagMODIFY_REQ* record, int queryOnly, void (*transform)(CCurve&, const tagMATRIX3&),
                      void (*copyAttributes)(CCurve&, CObject*));
  // Appends the points of `list` from `from` on, in the given direction, each moved by (dx, dy).
  void AppendMoved(const CCurvePointList& list, POSITION from, bool backwards, int dx, int dy);

 private:
  // The direction of the curve at each point, in list order (see OffsetNodes).
  void BuildTangentTable(std::vector<tagDPOINT>& table);
  // The three points an arc continuing from `node` starts from (see ComputeTangentArcPoint); false without the
  // pattern of a corner node, or an arc point after a corner node, before it.
  bool TangentArcStart(POSITION node, POINT* three);
  // The corner node that carries the tangent marker of the arc being input, or null.
  POSITION TangentMarkerNode() const;
  struct NodeNeighbours;
  // The node at pos with its neighbours; false at the head or tail and on curves of fewer than three points.
  bool FindNodeNeighbours(POSITION pos, NodeNeighbours& out);
  // The shape follows a node change, except on an edit curve, which recomputes on its own.
  void AfterNodeChange();
  // Every point's selection set to wanted(point) through SetNodeSelected (marks redrawn where it changes).
  template <class Wanted>
  void SetEachNodeSelected(tagDRAW_CONTEXT* dc, Wanted wanted);
  void ReadPointsAndCount(CArchive& ar);
  void ReportProgress(CArchive& ar);
};

// Offsets of the two rails of a column: a distance for each and whether the rungs joining their heads and tails
// guide the end points.
struct tagCURVE_PAIR_OFFSET {
  double m_dFirst;
  double m_dSecond;
  int m_bUseStartRung;
  int m_bUseEndRung;
};

// Both rails offset apart (positive distances widen the column) with their ends sliding along the rungs; bit 0 set
// when the first moved, bit 1 when the second did; 0 for a missing curve or record or two zero distances.
int OffsetCurvePair(CCurve* first, CCurve* second, const tagCURVE_PAIR_OFFSET* offsets);

}  // namespace plintor
