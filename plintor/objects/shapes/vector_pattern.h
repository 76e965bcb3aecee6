// The vector pattern: a tile made of drawing objects, repeated over the lattice of its pattern record. The members
// are moved so that their common bounds begin at the origin; the record holds the tile's size, the row and
// column repeat and the reference point. A stitch-fill object takes it as its role-700 pattern.
#pragma once

#include "platform/base/ptr_collections.h"
#include "plintor/objects/pattern.h"

namespace plintor {

class CWorkBuffer;
struct tagDRAW_CONTEXT;
struct tagMATRIX3;

class CVectorPattern : public CObject {
  PLAT_DECLARE_SERIAL(CVectorPattern)

 public:
  // Name "draw", everything else 0, no members.
  CVectorPattern();
  // `first` becomes the only member (owned), and the record is taken from it.
  explicit CVectorPattern(CObject* first);
  ~CVectorPattern() override;
  CVectorPattern(const CVectorPattern&) = delete;
  CVectorPattern& operator=(const CVectorPattern&) = delete;

  // Version 0, the pattern record, then the members with their classes. Another version stops the load.
  void Serialize(CArchive& ar) override;

  // Moves the members to the origin and takes the tile's size from their bounds; with `reset` also the repeat
  // values and points. A single point changes nothing. `owner` is handed to the members' transforms.
  void UpdateFromMembers(int reset, CWorkBuffer* owner);
  // Applies m to every member, then moves them back to the origin and takes the new tile size.
  void TransformMembers(const tagMATRIX3* m);

  // Each member gets the line colour (its colour index stays) and is drawn; the last draw's result, 1 when empty.
  int DrawOutline(tagDRAW_CONTEXT* ctx, COLORREF color);
  // The record, and clones of the source's members in place of this one's.
  void CopyFrom(const CVectorPattern* src);
  CVectorPattern* Clone() const;
  // The number of outline elements of the members; 0 for an empty pattern.
  int IsValid() const;

  tagPATTERN_INFO m_info;
  CObList m_members{10};  // owned
};

}  // namespace plintor
