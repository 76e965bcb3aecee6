// RecordingDC: a DC that paints nothing and logs every drawing call (lines, shapes, fills, text, blits, path
// calls) with its points in logical and device coordinates and the state in force. Settings (SelectObject,
// SetROP2 ...) are not logged themselves; they show in the state of the calls that follow.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/dc.h"

namespace plat {

class RecordingBackend;

struct DrawRecord {
  std::string op;  // the call's name: "LineTo", "PolyBezierTo", "Rectangle", "BitBlt" ...
  std::vector<POINT> logical;
  std::vector<POINT> device;
  std::vector<int> counts;             // polygons or polylines of the call
  std::vector<std::int64_t> values;    // its other numbers (ROP, options, colours, sizes)
  std::u16string text;

  // The state in force.
  UINT penStyle = 0;
  int penWidth = 0;        // logical, as the pen was made
  int penDeviceWidth = 1;  // pixels
  COLORREF penColor = 0;
  UINT brushStyle = 0;
  COLORREF brushColor = 0;
  int brushHatch = 0;
  int rop2 = 0;
  COLORREF textColor = 0;
  COLORREF bkColor = 0;
  int bkMode = 0;
  int polyFillMode = 0;
  std::u16string fontFace;
  LONG fontHeight = 0;
  bool inPath = false;
};

class RecordingDC : public CDC {
 public:
  // The device's size and resolution answer GetDeviceCaps and bound the visible area.
  explicit RecordingDC(int width = 1920, int height = 1080, int dpi = 96);

  const std::vector<DrawRecord>& Records() const;
  void ClearRecords();
  int Count(std::string_view op) const;
  std::vector<const DrawRecord*> Find(std::string_view op) const;
  // The device points of every call named `op`, in call order.
  std::vector<POINT> DevicePoints(std::string_view op) const;
  // The latest record (of that name when given); null when there is none.
  const DrawRecord* Last(std::string_view op = {}) const;

 private:
  RecordingBackend* m_recorder;  // null once the DC was deleted or turned into a memory DC
  RecordingBackend* Recorder() const;
};

}  // namespace plat
