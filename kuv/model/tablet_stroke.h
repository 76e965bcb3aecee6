// One stroke of a pen-tablet drawing file (".vnw"), written by a drawing program outside this system. The design
// import reads the file record by record into these records and turns each into a design object; the records
// only load and never enter the design's object list.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/object.h"
#include "platform/base/types.h"

class CArchive;

namespace kuv {

// Stroke types that carry their own data.
inline constexpr INT kStrokeEllipse = 130;
inline constexpr INT kStrokeTwoEdges = 134;
inline constexpr INT kStrokeContours = 135;
inline constexpr INT kStrokePicture = 136;

// Type 136: Height rows of 24-bit pixels, each row padded to a multiple of 4 bytes.
struct tagStrokePicture {
  INT Width = 0;
  INT Height = 0;
  std::unique_ptr<BYTE[]> Pixels;  // null when the picture has no bytes
};

// Type 134: the two edges of a double-edge column.
struct tagStrokeEdges {
  DesignPointList First{10};
  DesignPointList Second{10};
};

// Type 135: one point list per contour.
using StrokeContours = std::vector<std::unique_ptr<DesignPointList>>;

// The data of the stroke's type; it owns what it holds and knows its own kind, so that a record that changes type
// frees the old data as what it is.
using StrokeTypeData = std::variant<std::monostate, std::unique_ptr<tagStrokePicture>,
                                    std::unique_ptr<tagStrokeEdges>, std::unique_ptr<StrokeContours>>;

class CDrawObject_Wacom : public CObject {
  PLAT_DECLARE_SERIAL(CDrawObject_Wacom)

 public:
  CDrawObject_Wacom() = default;
  ~CDrawObject_Wacom() override;

  // Never used: the records are read through LoadFromArchive with the file's version.
  void Serialize(CArchive&) override {}
  // Reads one record. Version 5.0 and later carry a byte that says whether type data follows, 3.0 and later the
  // closed byte. A record cut short raises CArchiveException(endOfFile), as does a picture whose size is negative
  // or larger than what the file has left (checked before anything is allocated).
  virtual void LoadFromArchive(CArchive& ar, const float* version);

  // The type data as what the current type says it is; null when it holds none or other data.
  tagStrokePicture* Picture() const;
  tagStrokeEdges* Edges() const;
  StrokeContours* Contours() const;
  void FreeTypeData() { TypeData = std::monostate{}; }

  INT Number = 0;       // the stroke's number
  BYTE ColorIndex = 0;  // the stroke's colour number
  INT Type = 0;         // 130 ellipse, 134 two edges, 135 contours, 136 picture; other values a plain stroke
  bool Closed = false;
  DesignPointList Stroke{10};  // the points in drawing order
  StrokeTypeData TypeData;
};

}  // namespace kuv
