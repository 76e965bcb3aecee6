// The design content: the container of a design's objects. Its object store is a chain of CDrawObjectNew nodes in
// sewing and drawing order, from m_pHead to m_pTail.
#pragma once

#include "kuv/model/drawing/sequin_pictures.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CDrawObjectNew;

class CDesignContent {
 public:
  CDrawObjectNew* m_pHead = nullptr;  // first object sewn and drawn; the chain's nodes own their objects
  CDrawObjectNew* m_pTail = nullptr;  // last object sewn, drawn topmost

  // --- The current stitch: where the last stitch search stopped ---
  CDrawObject* m_pCurStitchObj = nullptr;  // the object holding it; null for none
  INT m_nCurStitchAux = 0;                 // cleared with m_pCurStitchObj
  BYTE m_nCurStitchPart = 2;               // 0 the object's entry link, 1 its own stitches, 2 its exit link
  INT m_nCurStitch = 0;                    // the stitch's index in that part's stitch list

  // --- Sequin form pictures ---
  tagSequinFormPicture m_SequinPictures[kMaskedPictureCount];       // one per bit of a stitch's form mask
  tagSequinFormPicture m_FormTablePictures[kNumberedPictureCount];  // one per form number 1 to 8
};

// Brings the design's link records up to date for the host before a lock is added beside it.
void UpdateLinkBookkeeping(CDesignContent& content, CDrawObject& host);

}  // namespace kuv
