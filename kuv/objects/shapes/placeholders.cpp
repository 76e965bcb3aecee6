// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/object_codes.h"
#include "kuv/model/object_factory.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "kuv/objects/shapes/makers.h"
#include "kuv/objects/shapes/point_moves.h"

namespace kuv {

// Stand-in: moves nothing.
void MovePolylineControlPoint(CDrawObject&, tagDocEditState&, BYTE) {}

// Stand-in: the frame keeps its boxes.
void ResetFrameWorkingBoxes(CDrawBRect&) {}

// --- object makers ---
// Stand-ins until the classes are written: an object comes only from a constructor registered for the class's
// type code (none is, so far, outside tests).
CDrawObject* NewDrawEllipse(tagDocEditState& state, BYTE) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Ellipse), state);
}
CDrawObject* NewDrawRect(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Rectangle), state);
}
CDrawObject* NewDrawImage(tagDocEditState& state) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Picture), state);
}
CDrawObject* NewDrawPolyline(tagDocEditState& state, BYTE) {
  return NewRegisteredObject(static_cast<INT>(ObjectType::Polyline), state);
}

// Stand-in until the polyline is written: nothing to set up.
void SetUpPolylineFromEditState(CDrawObject&, tagDocEditState&) {}

}  // namespace kuv

// --- picture file data ---
#include "kuv/objects/shapes/picture_file_data.h"

namespace kuv {

// Stand-in until the picture class is written: nothing keeps the block.
void ReplacePictureFileData(CDrawObject&, std::vector<BYTE>&&) {}

// Stand-in until the picture is written: no picture owns a file yet.
void DisownPictureFile(CDrawObject&) {}

}  // namespace kuv
