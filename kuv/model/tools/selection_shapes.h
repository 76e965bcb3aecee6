// The temporary shapes with which the user selects several objects at once: the rubber-band rectangle of the
// selection tool and the lasso of the lasso tool. Both draw inverted, so that a second drawing removes them; the
// editing state owns them (one of each at most) and deletes them when their gesture ends.
#pragma once

#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/drawobject.h"
#include "platform/base/array.h"
#include "platform/base/geometry.h"
#include "platform/gfx/region.h"

namespace kuv {

// Moving corner of a rubber band after a rectangle selection: both corners take this unset coordinate.
inline constexpr double kBandCornerUnset = -1000.0;

// The rubber band (tool code -1): an anchor corner and a moving corner.
class CDrawSelRect : public CDrawObject {
  PLAT_DECLARE_DYNAMIC(CDrawSelRect)

 public:
  CDrawSelRect();

  void Draw(tagDocEditState& ctx) override;
  // The anchor and the moving corner ordered so that the minimum comes first; null without both corners.
  tagsu_dBOX* GetNormalizedRect() override;
  // As GetNormalizedRect, and remembers a band dragged from right to left (anchor x above the moving x).
  tagsu_dBOX* GetNormalizedRectMarkDirection() override;
  void Erase(tagDocEditState& ctx) override;
  tagsu_dBOX* GetBounds() override { return GetNormalizedRect(); }
  bool IsValidShape() override { return m_Corners.GetCount() > 1; }
  // MoveLastPoint: erase, the moving corner to the cursor (with its bytes), draw again.
  void DragStep(tagDocEditState& ctx) override;
  // The cursor twice: anchor and moving corner start equal.
  void StartShape(tagDocEditState& ctx) override;
  // SetLastPoint: the moving corner becomes the cursor with its bytes cleared.
  void AddPoint(tagDocEditState& ctx) override;
  bool IsRightToLeft() override { return m_bRightToLeft != 0; }

  // Both corners to the unset coordinate, after a rectangle selection.
  void SetCornersUnset();
  // In stitch editing the corners mark a stitch range: both go back to the unset coordinate.
  void ResetStitchMarkers(const tagDocEditState& ctx);
  // The moving corner back onto the anchor, after a node selection.
  void SetMovingCornerToAnchor();
  const DesignPointList& Corners() const { return m_Corners; }

 private:
  DesignPointList m_Corners;  // anchor first, moving corner last
  tagsu_dBOX m_NormRect;
  BYTE m_bRightToLeft = 0;
};

// The lasso (tool code -2): a free polygon gathered vertex by vertex; the last vertex follows the cursor.
class CDrawSelRgn : public CDrawObject {
  PLAT_DECLARE_DYNAMIC(CDrawSelRgn)

 public:
  CDrawSelRgn();

  void Draw(tagDocEditState& ctx) override;
  // Needs more than two vertices: one integer point per vertex (a fraction above 0.5 rounds up), filled by the
  // winding rule. The region stays the lasso's; null for too few vertices.
  CRgn* BuildRegion(tagDocEditState& ctx) override;
  // Backspace: erase, drop the last vertex (BandActive 0 when none are left), draw again. Nothing while Modified.
  void RemoveLastPoint(tagDocEditState& ctx) override;
  // Recomputes the bounds of the vertices (all zero without vertices).
  tagsu_dBOX GetStitchExtent() override;
  tagsu_dBOX* GetBounds() override { return &m_Bounds; }
  bool IsValidShape() override { return m_Vertices.GetCount() > 2; }
  // MoveLastPoint: erase, the last vertex to the cursor, draw.
  void DragStep(tagDocEditState& ctx) override;
  void StartShape(tagDocEditState& ctx) override { AddPoint(ctx); }
  void AddPoint(tagDocEditState& ctx) override;
  // Esc: erases, empties the lasso, ends the gesture and deletes the lasso (this object). Nothing while Modified.
  void CancelShape(tagDocEditState& ctx) override;

  // The lasso gesture; the editing state's BandActive is its state. Each may delete the lasso (this object) when
  // the gesture ends.
  void OnToolLButtonDown(tagDocEditState& ctx) override;
  void OnToolLButtonUp(tagDocEditState& ctx) override;
  void OnToolRButtonDown(tagDocEditState& ctx) override;
  void OnToolMouseMove(tagDocEditState& ctx) override;
  void OnToolKeyDown(tagDocEditState& ctx) override;

  const DesignPointList& Vertices() const { return m_Vertices; }
  const CArray<POINT, POINT>& RegionPoints() const { return m_RegionPoints; }

 private:
  // Adds the closing vertex and selects by the region when the shape is valid; then ends the gesture.
  void CloseLasso(tagDocEditState& ctx);

  DesignPointList m_Vertices;
  tagsu_dBOX m_Bounds;
  std::unique_ptr<CRgn> m_pRegion;
  CArray<POINT, POINT> m_RegionPoints;
};

}  // namespace kuv
