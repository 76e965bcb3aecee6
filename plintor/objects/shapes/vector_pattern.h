// The vector pattern: a tile made of drawing objects, repeated over the lattice of its pattern record.
//
// Only the smallest shape that the region kernel reads is declared so far: the record and the members, which the
// pattern owns. Building, drawing, transforming and storing the pattern come with its own build.
#pragma once

#include "platform/base/ptr_collections.h"
#include "plintor/objects/pattern.h"

namespace plintor {

class CVectorPattern : public CObject {
 public:
  CVectorPattern() = default;
  ~CVectorPattern() override {
    for (CObject* member : m_members) delete member;
  }
  CVectorPattern(const CVectorPattern&) = delete;
  CVectorPattern& operator=(const CVectorPattern&) = delete;

  tagPATTERN_INFO m_info;
  CObList m_members{10};
};

}  // namespace plintor
