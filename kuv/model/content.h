// The design content: the container of a design's objects. Its object store is a chain of CDrawObjectNew nodes in
// sewing and drawing order, from m_pHead to m_pTail.
#pragma once

namespace kuv {

class CDrawObjectNew;

class CDesignContent {
 public:
  CDrawObjectNew* m_pHead = nullptr;  // first object sewn and drawn; the chain's nodes own their objects
  CDrawObjectNew* m_pTail = nullptr;  // last object sewn, drawn topmost
};

}  // namespace kuv
