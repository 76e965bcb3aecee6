// A group of drawing objects, moved and stored as one (kind 10000). Only what the curve objects need so far is
// declared: the owned member list with its bounds and colour. Storage, drawing and the group commands come with
// the group's own build.
#pragma once

#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "plintor/base/objhead.h"

namespace plintor {

class CGroup : public CObject {
  PLAT_DECLARE_DYNAMIC(CGroup)

 public:
  CGroup();
  CGroup(const CGroup&) = delete;
  CGroup& operator=(const CGroup&) = delete;
  // Deletes every member.
  ~CGroup() override;

  // Appends the object (the group owns it from now on) and grows the bounds by its bounds.
  void AddMember(CObject* object);
  // The bounds from the members again.
  void CalcBounds();
  // Line colour and colour index of every member; 0 for an empty group.
  int SetMembersColor(COLORREF color, int index);

  tagOBJ_HEAD m_head;
  CObList m_members;
};

}  // namespace plintor
