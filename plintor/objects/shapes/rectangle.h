// The rectangle drawing object (kind 6): a placed rectangle with rounded corners, drawn with the rectangle tool and
// turned into a curve wherever the library needs an outline.
#pragma once

#include "plintor/objects/shapes/rect_shape.h"

class CArchive;

namespace plintor {

class CRectangle : public CRectShape {
  PLAT_DECLARE_SERIAL(CRectangle)

 public:
  CRectangle();
  // A new rectangle of the rectangle tool: the template's attributes, link-line byte and rounding, no geometry.
  explicit CRectangle(const CRectangle* pTemplate);
  // The base rectangle and bounds from the four values, normalised.
  CRectangle(int left, int top, int right, int bottom);
  CRectangle(int left, int top, int right, int bottom, const tagOBJ_ATTR& attr);

  // Version 1 (with the link-line byte); loading also reads version 0. Another version stops the load.
  void Serialize(CArchive& ar) override;

  void CopyFrom(const CObject* source) override;
  CRectangle* Clone() const;
  void AddStatistics(tagDESIGN_STATS* stats) const;

  // The main frame whose work buffer the rectangle's curves use; not owned.
  CWorkBuffer* m_pWorkOwner = nullptr;

 protected:
  CWorkBuffer* WorkOwner() const override { return m_pWorkOwner; }
};

}  // namespace plintor
