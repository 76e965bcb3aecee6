// Off-screen images of the design: the preview stored in the design file header, the stitch picture the stitch
// import traces, and the printed pictures. Each collects the stitches in sewing order, measures them, paints them
// into a bitmap at 150 (or 120) pixels per inch and hands the picture on.
#pragma once

#include <cstdint>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/types.h"

class CDC;
class CFile;

namespace kuv {

class CDesignContent;
struct tagDesignFileHeader;
struct tagDocEditState;
struct tagImagePlacement;

inline constexpr double kImageScale150 = 150.0 / 254.0;  // pixels per design unit at 150 dpi
inline constexpr double kImageScale120 = 120.0 / 254.0;
inline constexpr LONG kPelsPerMeter150 = 5905;

// The stitch picture of the stitch import's tracing.
struct tagStitchTraceImage {
  std::vector<BYTE> Pixels;     // 24-bit rows, bottom row first, each padded to 4 bytes
  INT nBytes = 0;
  double dWidth = 0.0;          // in pixels
  double dHeight = 0.0;
  // Per pixel, top row first: the number (from 1) of the stitch whose thread ends there, 0 elsewhere.
  std::vector<std::uint32_t> StitchNumbers;
};

// Renders the preview into the header: `dWidth` x `dHeight` (pixels) in, a 16-bit BMP file image of the design
// fitted into that size out, with the design's size in millimetres and its stitch and colour change counts.
void RenderDesignPreview(tagDocEditState& state, CDesignContent& canvas, tagDesignFileHeader& header);

// The picture of `stitches` between the two points at 120 dpi on black, for tracing.
void RenderStitchTraceImage(tagDocEditState& state, tagStitchTraceImage& image, CDesignContent& canvas,
                            const StitchPointList& stitches, const tagsu_dPOINT& minPoint,
                            const tagsu_dPOINT& maxPoint);

// Writes the design as a 24-bit BMP file at 150 dpi, drawn with realistic threads, into the open file.
void WriteDesignBmp(CDesignContent& canvas, CFile& file, tagDocEditState& state);

// The save-image command's picture at 120 dpi on `background` of the visible objects (only the selected ones while
// g_bImageSelectedOnly is set), as a 24-bit BMP file image in the header with the design's size and counts. 1 when
// a picture was made; 0 for fewer than 2 stitches or a side below 2 pixels.
INT RenderDesignImage(tagDesignFileHeader& header, tagDocEditState& state, CDesignContent& canvas,
                      COLORREF background);

// The printed pictures, placed into (x, y, width, height) of `dc` by the placement settings (the program's when
// null): the whole design as one stitch walk, or every run of an object's stitches by itself. False when there
// was nothing to place.
bool PrintDesignStitches(tagDocEditState& state, tagImagePlacement* settings, CDesignContent& canvas, CDC& dc,
                         INT x, INT y, INT width, INT height);
bool PrintDesignColourRuns(CDesignContent& canvas, CDC& dc, tagDocEditState& state, INT x, INT y, INT width,
                           INT height, tagImagePlacement* settings);
// The simulated print: every run drawn as the line objects draw their stitches, in the pixel thread style.
bool PrintDesignObjectRuns(CDesignContent& canvas, CDC& dc, tagDocEditState& state, INT x, INT y, INT width,
                           INT height, tagImagePlacement* settings);

}  // namespace kuv
