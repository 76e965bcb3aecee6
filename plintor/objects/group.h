// The group object: drawing objects kept and moved together.
//
// Only what the duplicate fill's copies need is declared so far: the owned member list and adding a member.
// Bounds, drawing, editing and storage of the group come with the object's own build.
#pragma once

#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"

namespace plintor {

class CGroup : public CObject {
 public:
  CGroup() = default;
  ~CGroup() override {
    while (!m_listMember.IsEmpty()) delete m_listMember.RemoveHead();
  }
  CGroup(const CGroup&) = delete;
  CGroup& operator=(const CGroup&) = delete;

  // Adds the object to the members (the group takes it) and grows the group's bounds by it.
  void AddMember(CObject* object);

  CObList m_listMember{10};
};

}  // namespace plintor
