// The design's colour list: the threads of the thread library in use, or twenty default colours without one.
#pragma once

#include "kuv/model/colors.h"

namespace kuv {

struct tagDocEditState;

// Empties the list and fills it: one element per readable entry of the library in use (colour index from 1, fill
// fraction from the entry's thickness), else the twenty default colours at fill fraction 0.5. The realistic
// renderer then takes the new colours when the state has its colour list.
void BuildFromPalette(ColorSelPalList& list, tagDocEditState& state);

}  // namespace kuv
