// Readers of the DXF entities that are not curves (texts, points, dimensions, block references) and the parse of
// the pattern annotations in texts. Each starts at the 0/name pair of its entity and answers true when the record
// is to be kept; the reader's current pair is then the one at which the entity ended.
#pragma once

#include "kuv/cad/dxf_block.h"
#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_reader.h"

namespace kuv {

// TEXT, ATTRIB and ATTDEF. A text value running over several lines is joined with single spaces; the groups after
// it (but a height or angle directly after it) are passed over to the next entity. Kept when the text is not empty.
bool ReadText(CReadAutoCAD& reader, CTextData& text);
// MTEXT: chunks of group 3, then group 1; paragraph marks become line feeds. The angle is the rotation (group 50)
// or the direction of the text (group 11), or -90 for text running top to bottom (group 72 of 3), whichever comes
// last. Kept when not empty.
bool ReadMText(CReadAutoCAD& reader, CTextData& text);
// The point and its layer (in m_strLayer); always kept.
bool ReadPoint(CReadAutoCAD& reader, CPointData& point);
// Kept when CDimension::MakeText handles its type.
bool ReadDimension(CReadAutoCAD& reader, CDimension& dimension);
// Kept when it names a block and has an insertion point (the first of each counts); a grid insert keeps its
// columns, rows and spacings.
bool ReadInsert(CReadAutoCAD& reader, CInsertData& insert);

enum DxfAnnotation { kAnnotationNone = 0, kAnnotationPieceName, kAnnotationSize, kAnnotationMaterial,
                     kAnnotationQuantity };
// "KEY: value" texts of pattern files, when the reader parses annotations: the kind by the words in the key, the
// trimmed value in `value`.
int ParseAnnotation(const CReadAutoCAD& reader, const CString& text, CString& value);
// Stores an annotation in its block: the first piece name and size win; materials and quantities are collected.
void StoreAnnotation(int kind, const CString& value, CAuBlockInfor& block);

}  // namespace kuv
