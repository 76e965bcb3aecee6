// The AutoCAD DXF reader: one text DXF file (AAMA/ASTM pattern files too) into its layers, line types, blocks and
// ENTITIES section. Every y read is negated, so the drawing's y axis points down like the design's. Block
// references are not resolved and curves are not joined here; CReadDxfData::Read does that. A file that breaks
// the format (a group code that is no number, an unfinished section, a number out of range) or that would flatten
// to more than the limits of dxf_read_error.h is refused with a message.
#pragma once

#include "kuv/cad/dxf_block.h"
#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_file_info.h"
#include "kuv/cad/dxf_point_data.h"
#include "kuv/cad/dxf_tables.h"
#include "kuv/cad/dxf_text_source.h"
#include "platform/base/cstring.h"
#include "platform/base/object.h"

namespace kuv {

class CReadAutoCAD : public CObject {
 public:
  CReadAutoCAD() = default;
  CReadAutoCAD(const CReadAutoCAD&) = delete;
  CReadAutoCAD& operator=(const CReadAutoCAD&) = delete;

  // Reads the file into m_FileInfo: 1 when it was read, 0 when it could not be opened or was refused, with the
  // reason in m_strError and m_FileInfo empty (nothing shown). Pattern pieces (blockMode) and SOLID entities
  // (readSolids) are not recognised: the switches are accepted and the file is read as plain DXF, SOLIDs passed
  // over.
  int ReadFile(const CString& path, int blockMode, int readSolids);

  // The reading primitives the entity readers share. A group code is the integer parse of m_strCode (a code line
  // that is no integer refuses the file), a number the parse of m_strValue (locale-free, 0 for text that is no
  // number; one beyond kMaxDxfValue refuses the file); keywords are compared without case.
  CString ReadDxfLine();
  void ReadGroupPair();
  // The current pair ends an entity: code empty or "0" and a value that names one of the known entity keywords.
  bool IsDxfKeyword() const;
  static bool IsDxfKeywordName(const CString& text);
  bool AtEnd() const { return m_source.AtEnd(); }
  int GroupCode() const;
  int ValueInt() const;
  double ValueNumber() const;
  bool ValueIs(const char16_t* keyword) const;
  // The current value as x and the negated value of the next pair (whatever its code) as y.
  CPointData ReadCoordinatePair();
  // Refuses the file with the message, naming the line read last.
  [[noreturn]] void Fail(const CString& message) const;
  // Refuses the points of an entity when they are more than one entity may have or reach a coordinate out of
  // range, and counts them against the drawing's limit.
  void CountPoints(const CPointDataList& points);
  // Reads pairs until one with group `code` (true) or the end of the file without one (false); every pair read
  // on the way, the last included, goes to `onPair` first.
  template <class OnPair>
  bool ReadPairsUntilGroup(int code, OnPair onPair) {
    do {
      ReadGroupPair();
      onPair();
      if (GroupCode() == code) return true;
    } while (!AtEnd());
    return false;
  }
  // Reads pairs, each handed to `onPair`, until one that ends the entity (IsDxfKeyword) or the end of the file.
  template <class OnPair>
  void ReadPairsUntilKeyword(OnPair onPair) {
    do {
      ReadGroupPair();
      onPair();
    } while (!IsDxfKeyword() && !AtEnd());
  }

  CAutoCADFileInfo m_FileInfo;
  // 1 when a line feed comes early in the file, 0 for files with CR line ends: decides only where an overlong line
  // is split (dxf_text_source.h); every line end ends a line either way.
  int m_bLineMode = 0;
  CString m_strCode;          // the current group code line
  CString m_strValue;         // the current value line
  CString m_strError;         // why the last ReadFile answered 0
  // Whether TEXT and MTEXT are parsed as pattern annotations (piece name, size, material, quantity). Off for the
  // import: the plain DXF reading never uses the piece data.
  int m_bParseAnnotations = 0;

 private:
  void ReadSections();
  // $ACADVER, $DWGCODEPAGE and $INSUNITS; the code page of the texts follows from the first two.
  void ReadHeader();
  void ReadTables();
  bool ReadLayer(CLayerInfor& layer);
  bool ReadLType(CLTypeInfor& lineType);
  // A BLOCK ends at ENDBLK and answers 0 when it holds nothing that was read; the ENTITIES section ends at
  // ENDSEC and answers 1.
  int ReadEntities(CAuBlockInfor& block, bool isBlock);
  void FinishCurves(CAuBlockInfor& block);

  DxfTextSource m_source;
  long long m_nPointTotal = 0;  // points of the curves read so far
};

}  // namespace kuv
