// The layers of a design: every object carries the index of its layer in the editing state's layer array. An object
// whose index is not below the number of layers behaves as on a layer that is shown and editable and has no colour.
#pragma once

#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// One layer, allocated singly and owned by the layer array.
struct tagLayerInfo {
  CString strName;
  BYTE bStitches = 1;   // the layer is printed, and its objects' stitches are collected in sewing order
  BYTE bVisible = 1;    // the layer's objects are shown and may be picked
  BYTE bPickable = 1;   // the layer's objects may be selected and edited
  BYTE bCurrent = 0;    // the current layer (at most one)
  COLORREF crColor = 0;  // drawing colour of the layer's objects; 0 for none (the thread colour is used)
  INT nListState = 0;    // selection mark in the layer manager; never stored
};

using LayerArray = CArray<tagLayerInfo*, tagLayerInfo*>;

}  // namespace kuv
