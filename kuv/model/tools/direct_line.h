// The direct-line tool's rubber line (tool mode -5, tool code -4): a straight line from the press point to the
// cursor, drawn inverted while the mouse drags. On release the tool reads its two points and the line erases and
// deletes itself. It never enters the design.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/drawobject.h"

namespace kuv {

class CDirectLine : public CDrawObject {
  PLAT_DECLARE_DYNAMIC(CDirectLine)

 public:
  CDirectLine();
  ~CDirectLine() override;

  // Nothing while hidden or while the drawing gate holds it back; otherwise the segment, inverted.
  void Draw(tagDocEditState& ctx) override;
  tagsu_dBOX* GetNormalizedRect() override;
  void Erase(tagDocEditState& ctx) override;
  tagsu_dBOX* GetBounds() override { return GetNormalizedRect(); }
  bool IsValidShape() override { return Points.GetCount() >= 2; }
  void DragStep(tagDocEditState& ctx) override;
  void StartShape(tagDocEditState& ctx) override;
  void AddPoint(tagDocEditState& ctx) override;
  // Erases the line and deletes it (this object) from the editing state; releases the cursor.
  void OnToolLButtonUp(tagDocEditState& ctx) override;
  // Esc: as the release, then back to the selection tool without handing the points on.
  void OnToolKeyDown(tagDocEditState& ctx) override;

  // The anchor and the moving point, with their bytes.
  void GetEndPoints(tagsu_dPOINT& first, tagsu_dPOINT& second) const;

  DesignPointList Points{10};  // anchor first, moving point last
  tagsu_dPOINT BoxMin;
  tagsu_dPOINT BoxMax;

 private:
  tagsu_dBOX m_NormRect;
};

}  // namespace kuv
