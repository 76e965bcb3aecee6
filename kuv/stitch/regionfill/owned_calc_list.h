// A working list of one stage that deletes its elements when it goes, however the stage ends.
#pragma once

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

template <class Element = su_CalcPoint>
struct OwnedCalcList {
  su_CalcList list;
  OwnedCalcList() = default;
  OwnedCalcList(const OwnedCalcList&) = delete;
  OwnedCalcList& operator=(const OwnedCalcList&) = delete;
  ~OwnedCalcList() { CalcListDeleteAll<Element>(list); }
};

}  // namespace kuv::regionfill
