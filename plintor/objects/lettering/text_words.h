// The words of a text object (object kind 17) as the stitch objects that regenerate a text word by word reach
// them: a word by its index and the start and end point each word keeps of its own.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"

namespace plintor {

// The index-th word of the text (counting only the words that pass the word check when onlyValid is 1); null
// when the index is out of range.
CObject* FindWordByIndex(CObject* text, int index, int onlyValid);

// The start and end point of the word's own start and end point objects.
POINT GetWordStartPoint(const CObject* word);
POINT GetWordEndPoint(const CObject* word);

}  // namespace plintor
