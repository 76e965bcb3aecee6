// The groups of a shape form of the group block (sequin and rhinestone shapes keep theirs as ordinals) with list
// positions of the form's points in their place, as the contour routines read them.
#pragma once

#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/sequin.h"

namespace kuv::regionfill {

struct FormGroups {
  explicit FormGroups(const tagSequinForm& form) { GroupIndexToPositions(form.m_Points, form.m_Groups, list); }
  ~FormGroups() { ClearGroupIndexList(&list); }
  FormGroups(const FormGroups&) = delete;
  FormGroups& operator=(const FormGroups&) = delete;

  GroupIndexList list;  // an ordinal outside the form's points is a null position
};

}  // namespace kuv::regionfill
