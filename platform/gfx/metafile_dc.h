// CMetaFileDC: a DC that records what is drawn on it as an enhanced metafile. Lines, curves, shapes, paths and
// their settings are kept as the caller gave them, in logical coordinates under recorded mapping records; text,
// rectangle fills and bitmaps are recorded as they reach the device (text as EMR_EXTTEXTOUTW at its baseline,
// fills as pattern blits, bitmaps as EMR_STRETCHDIBITS). Nothing is painted.
#pragma once

#include <memory>

#include "platform/gfx/dc.h"
#include "platform/gfx/metafile.h"

namespace plat {
class MetafileBackend;
}

class CMetaFileDC : public CDC {
 public:
  CMetaFileDC();
  ~CMetaFileDC() override;

  // Starts recording. `reference` lends its resolution and size (null: a 1920 x 1080 screen at 96 dpi);
  // `bounds` is the picture's frame in 0.01 mm (null: the extent of what is drawn); with a file name the
  // metafile is also written there when closed. `description` is "application\0title\0\0" or null.
  BOOL CreateEnhanced(CDC* reference, const char16_t* fileName, LPCRECT bounds, const char16_t* description);
  // Ends recording: the metafile (null when nothing was being recorded or the file could not be written).
  HENHMETAFILE CloseEnhanced();
  // The class library's name for ending an enhanced recording in this layer (Windows metafiles are converted
  // from enhanced ones rather than recorded).
  HENHMETAFILE Close() { return CloseEnhanced(); }

 private:
  plat::MetafileBackend* m_recorder = nullptr;
};
