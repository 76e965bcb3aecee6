// The design file's header block record.
#pragma once

#include <memory>

#include "platform/base/types.h"

namespace kuv {

struct tagDesignFileHeader {
  INT nPreviewBytes = 0;
  std::unique_ptr<BYTE[]> pPreview;  // a BMP file image
  double dWidth = 210.0;   // the preview's size in pixels while it is rendered; then the design's in millimetres
  double dHeight = 165.0;
  INT nStitches = 0;
  INT nColorChanges = 0;
};

}  // namespace kuv
