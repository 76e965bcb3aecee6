// The regular polygon and star (kind 8): a closed curve whose points are never edited one by one. They are
// generated from a few parameters (sides, star mode and step, an outer and an inner ring with their own turn and
// scale, the base circle) in a local frame and placed in the design by a matrix that collects every move, turn,
// scale and mirror. Each edit changes parameters or the matrix and generates the points again, so dragging one
// vertex reshapes its whole ring.
//
// Point list after generation: outer 0, (inner 0), outer 1, (inner 1), ... outer n-1, (inner n-1), then a closing
// copy of outer 0. With inner points, even indexes are outer vertices and odd ones inner vertices.
#pragma once

#include "plintor/base/geom.h"
#include "plintor/objects/curves/curve.h"

namespace plintor {

struct tagDESIGN_STATS;

// The range of sides a polygon is generated with, whatever its member holds.
constexpr int POLYGON_MIN_SIDES = 3;
constexpr int POLYGON_MAX_SIDES = 500;

enum PolygonStarMode : int { POLYGON_MODE_PLAIN = 0, POLYGON_MODE_STAR = 1 };

class CPolygon : public CCurve {
  PLAT_DECLARE_SERIAL(CPolygon)

 public:
  CPolygon();
  // The template's parameters only, no points (the polygon tool and the kind dispatchers).
  explicit CPolygon(const CPolygon* pTemplate);
  ~CPolygon() override;

  void Init();
  CPolygon* Clone() const;

  // ---- curve slots the polygon overrides ----
  void Serialize(CArchive& ar) override;
  // The curve's copy and, from a polygon, every parameter and the matrix.
  void CopyFrom(const CCurve* src) override;
  // A hit marks its node type 255, so no node-type editing applies to a vertex.
  int HitTestLine(int x, int y, int* outKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target, int filter,
                  CWorkBuffer* owner = nullptr) override;
  // At most one node stays selected.
  int SelectPointsIn(tagDRAW_CONTEXT* dc, const RECT& rect, int mode) override;
  int SetPointSelected(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int mode) override;
  // A whole drag moves the matrix; a vertex drag changes the parameters of the vertex's ring.
  int MovePoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1) override;
  // The whole outline is one range.
  int FindSegmentEnds(POSITION pos, POSITION& start, POSITION& end) override;

  // Link-line byte and attribute style, then sides, star mode and sharpness: with bApply through their setters
  // (each generating again), else copied as they are. Nonzero when anything differed.
  BOOL CopyAttributesFrom(const CPolygon* pSrc, BOOL bApply);

  // ---- parameter setters: each answers the head bounds; with a context the outline is XOR-erased first and
  // drawn again after ----
  // Empties the list, sides := n (3 when n < 3), generates.
  RECT* SetSides(int n);
  RECT* SetSides(tagDRAW_CONTEXT* dc, int n);
  // Polygon <-> star; a star gets sharpness 1 when its sharpness is not positive.
  RECT* ToggleStarMode();
  RECT* ToggleStarMode(tagDRAW_CONTEXT* dc);
  // Star mode only; a polygon stays as it is.
  RECT* SetSharpness(int k);
  RECT* SetSharpness(tagDRAW_CONTEXT* dc, int k);

  // ---- placing with the mouse ----
  // The polygon fills the drag rectangle (squashed when it is not square; square first with bSquare).
  void SetFromDrag(int x1, int y1, int x2, int y2, BOOL bSquare);
  // SetFromDrag, a polygon's sharpness turned into its inner ratio, edit mode off, shape and reference point.
  void FinishDrag(int x1, int y1, int x2, int y2, BOOL bSquare);

  // ---- per-kind operations ----
  void Transform(const tagMATRIX3& m, int xRef, int yRef, BOOL bSetRef);
  // Points, matrix, placed centre and head moved alike; nothing generated.
  void Move(int dx, int dy);
  // In edit mode with a node selected: the drawing erased and 1, telling the caller to remove the whole polygon.
  int DeleteSelectedPoints(tagDRAW_CONTEXT* dc, CObject* owner = nullptr);
  void AddStatistics(tagDESIGN_STATS* stats) const;
  int GetEdgeCurves(CCurve** first, CCurve** second) const;
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  // ---- stars ----
  // The largest usable sharpness of a star with n vertices (n brought into the generation range); -1 when none.
  static int MaxStarStep(int n);
  // The visiting order of a star of `count` vertices stepping k + 1 at a time; k is lowered until every vertex is
  // reached. The k used, or -1 (fewer than 5 vertices, or no step reaches them all).
  static int FindStarOrder(int k, int count, int* order, BYTE* visited);
  // Centre, radius and squash ratio of the circle a drag rectangle holds; `tall` tells which side is longer.
  static double CircleInRect(int x1, int y1, int x2, int y2, POINT& centre, int& radius, BOOL* tall = nullptr);

  // The sides generation uses.
  int GenerationSides() const;
  // Generates the local points into the list (see the layout above); 0, with the points as they were, without
  // the frame's work buffer or when it runs out.
  int Generate();

  int m_nSides = 5;
  int m_nStarMode = POLYGON_MODE_PLAIN;
  int m_nSharpness = 0;  // star: the step; polygon: a percentage that becomes the inner ratio when drawn
  int m_nInnerPoints = 1;
  POINT m_ptPlacedCentre{0, 0};  // the local centre placed by the matrix
  double m_dInnerAngle = 0.0;
  double m_dInnerRatio = 1.0;
  double m_dOuterAngle = 0.0;
  double m_dOuterRatio = 1.0;
  POINT m_ptCentre{0, 0};  // local
  int m_nRadius = 0;
  tagMATRIX3 m_matrix{};  // local to design, row vectors

 private:
  bool IsStar() const { return m_nStarMode == POLYGON_MODE_STAR; }
  // The n + 1 base vertices from the pool (star order applied, the last repeating the first).
  POINT* GenerateBaseVertices(CWorkMemPool& pool, int n);
  // Generate, then every point mapped by the matrix; when nothing could be generated the points are mapped by
  // `change` instead (when given), so they keep following the matrix.
  void Regenerate(const tagMATRIX3* change);
  // Identity transform about the current reference point.
  RECT* RegenerateInPlace();
  // Shape and bounds recomputed unless a drag in progress keeps them empty.
  void RecalcUnlessDragging();
  // The angle and ratio that carry the base position of list point s onto the local point P.
  void ComputeVertexParams(POINT p, int s, double& angle, double& ratio);
  // Design-space form of the vertex drag for a matrix without an inverse.
  void ApplyVertexDragWithoutInverse(POINT from, POINT to, int s);
  int DragWhole(tagDRAW_CONTEXT* dc, int x0, int y0, int x1, int y1);
  int DragVertex(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  // Whether list index s is an inner vertex.
  bool IsInnerIndex(int s) const { return m_nInnerPoints && (s & 1); }
};

}  // namespace plintor
