// Writes a CWriteDxfData as an AutoCAD DXF text file, in the R12 form ("AC1009") or the 2000 form ("AC1015"):
// free curves and texts as entities, every pattern piece as a block and a reference to it.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "kuv/cad/dxf_write_data.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/object.h"

namespace plat {
class TextFile;
}

namespace kuv {

class CWriteAutoCAD : public CObject {
 public:
  CWriteAutoCAD() = default;
  CWriteAutoCAD(const CWriteAutoCAD&) = delete;
  CWriteAutoCAD& operator=(const CWriteAutoCAD&) = delete;

  // version 0: R12 form; nonzero: 2000 form. Answers 1 after a complete write and 0 when the file could not be
  // created or written. The caller's data is not changed. A divisor of 0 is an invalid argument (nothing written).
  // Lines end in CR LF; texts are written in code page 936, which both headers announce.
  int WriteFile(const CString& path, const CWriteDxfData& data, int version);

  // The handle counter as decimal text; the counter moves on by one.
  std::string NextHandle();

 private:
  // Texts (and the piece names) are written in the code page the headers announce.
  static constexpr int kTextCodePage = 936;

  bool Is2000() const { return m_Data.m_nVersion != 0; }

  // Output: every value is one line.
  void Line(std::string_view text);
  void Lines(std::initializer_list<const char*> lines);
  // Fixed text in which kHandleMark stands for a handle pair.
  void FixedText(std::span<const char* const> lines);
  void HandlePair();
  void FlushPending();

  // Fixed sections.
  void WriteHeaderR12();
  void WriteHeader2000();
  void WriteTables2000();
  void WriteSpaceBlocks();
  void WriteObjects();

  void WriteBlocks();
  void WriteEntities();
  void WritePieceBlock(const CPatternData& piece);
  void WriteCurves(const CCurveIDataList& curves);
  void WriteCurve(const CCurveIData& curve);
  void WriteTexts(const CTextIDataList& texts);
  void WriteInsert(const CPatternData& piece);

  void WritePoint(CPoint p);
  void WriteLine(CPoint from, CPoint to, const std::string& color);
  bool WriteArc(const CPointIDataList& fitPoints, const std::string& color);
  bool WriteCircle(const CPointIDataList& fitPoints, const std::string& color);
  void WriteCircleHead(const char* entity, CPoint centre, int radius, const std::string& color);
  void WritePolyline(const CCurveIData& curve, const std::string& color);
  void WriteSpline(const CCurveIData& curve, const std::string& color);

  // Coordinates and radii in output units, printed with "%f".
  std::string XText(int x) const;
  std::string YText(int y) const;
  std::string LengthText(int length) const;

  double m_dDivisor = 100;
  int m_nOffsetX = 0;
  int m_nOffsetY = 0;
  CWriteDxfData m_Data;  // the working copy

  // State of one write.
  plat::TextFile* m_pFile = nullptr;
  std::string m_pending;  // lines not yet handed to the file
  bool m_bFailed = false;
};

}  // namespace kuv
