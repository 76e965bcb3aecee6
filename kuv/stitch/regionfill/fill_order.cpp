#include "kuv/stitch/regionfill/fill_order.h"

namespace kuv::regionfill {

void DeleteFillOrderItems(su_CalcList& items) {
  // The item's destructor releases its travel list's nodes and index.
  CalcListDeleteAll<su_FillOrderItem>(items);
  CalcListDestroy(items);
}

}  // namespace kuv::regionfill
