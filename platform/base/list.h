// CList: the class library's doubly linked list of values. Nodes come from blocks and return to a free list, so a
// POSITION (a node's address) stays valid until its own element is removed, whatever else is inserted or removed.
#pragma once

#include <cstddef>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/types.h"

namespace plat {

// Raw storage for nodes, taken from the heap a block at a time. Freed slots are reused before a new block is
// taken; blocks go back only in FreeAll, so a live node never moves.
template <class Node>
class NodeBlocks {
 public:
  explicit NodeBlocks(INT_PTR blockSize) : m_blockSize(blockSize) {
    if (blockSize <= 0 || blockSize > INT_PTR(PTRDIFF_MAX / sizeof(Slot)) - 1) throw CInvalidArgException();
  }
  NodeBlocks(const NodeBlocks&) = delete;
  NodeBlocks& operator=(const NodeBlocks&) = delete;
  ~NodeBlocks() { FreeAll(); }

  INT_PTR BlockSize() const { return m_blockSize; }

  // Uninitialised room for one Node.
  void* Take() {
    if (!m_free) Grow();
    Slot* slot = m_free;
    m_free = slot->nextFree;
    return slot;
  }
  // `room` came from Take and holds no live Node any more.
  void Give(void* room) {
    Slot* slot = ::new (room) Slot;
    slot->nextFree = m_free;
    m_free = slot;
  }
  void FreeAll() {
    while (m_blocks) {
      Slot* next = m_blocks->nextFree;
      delete[] m_blocks;
      m_blocks = next;
    }
    m_free = nullptr;
  }
  void Swap(NodeBlocks& other) noexcept {
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_free, other.m_free);
    std::swap(m_blockSize, other.m_blockSize);
  }

 private:
  union Slot {
    Slot* nextFree;
    alignas(Node) unsigned char bytes[sizeof(Node)];
  };

  void Grow() {
    // Slot 0 of every block links the blocks; the others join the free list in address order.
    Slot* block = new (std::nothrow) Slot[std::size_t(m_blockSize) + 1];
    if (!block) throw CMemoryException();
    block[0].nextFree = m_blocks;
    m_blocks = block;
    for (INT_PTR i = m_blockSize; i >= 1; --i) {
      block[i].nextFree = m_free;
      m_free = &block[i];
    }
  }

  Slot* m_blocks = nullptr;
  Slot* m_free = nullptr;
  INT_PTR m_blockSize;
};

// Forward iteration over linked nodes (range-for); Ref is the element reference type.
template <class Node, class Ref>
class NodeIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = std::remove_cvref_t<Ref>;
  using difference_type = std::ptrdiff_t;
  using pointer = std::remove_reference_t<Ref>*;
  using reference = Ref;

  NodeIterator() = default;
  explicit NodeIterator(Node* node) : m_node(node) {}
  reference operator*() const { return m_node->data; }
  pointer operator->() const { return &m_node->data; }
  NodeIterator& operator++() {
    m_node = m_node->pNext;
    return *this;
  }
  NodeIterator operator++(int) {
    NodeIterator old = *this;
    m_node = m_node->pNext;
    return old;
  }
  friend bool operator==(const NodeIterator&, const NodeIterator&) = default;

 private:
  Node* m_node = nullptr;
};

}  // namespace plat

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList {
  struct Node {
    template <class... A>
    explicit Node(A&&... args) : data(std::forward<A>(args)...) {}
    Node* pNext = nullptr;
    Node* pPrev = nullptr;
    TYPE data;
  };
  // Rvalue overloads exist only where ARG_TYPE would force a copy.
  static constexpr bool kTakesConstRef = std::is_same_v<ARG_TYPE, const TYPE&>;

 public:
  using value_type = TYPE;
  using iterator = plat::NodeIterator<Node, TYPE&>;
  using const_iterator = plat::NodeIterator<const Node, const TYPE&>;

  explicit CList(INT_PTR nBlockSize = 10) : m_blocks(nBlockSize) {}
  CList(const CList& other) : m_blocks(other.m_blocks.BlockSize()) { AppendCopiesAtTail(other); }
  CList(CList&& other) noexcept : m_blocks(other.m_blocks.BlockSize()) { Swap(other); }
  CList& operator=(const CList& other) {
    if (this != &other) {
      CList copy(other);
      Swap(copy);
    }
    return *this;
  }
  CList& operator=(CList&& other) noexcept {
    if (this != &other) {
      RemoveAll();
      Swap(other);
    }
    return *this;
  }
  ~CList() { RemoveAll(); }

  INT_PTR GetCount() const { return m_nCount; }
  INT_PTR GetSize() const { return m_nCount; }
  BOOL IsEmpty() const { return m_nCount == 0; }

  TYPE& GetHead() { return NonEmpty(m_pHead)->data; }
  const TYPE& GetHead() const { return NonEmpty(m_pHead)->data; }
  TYPE& GetTail() { return NonEmpty(m_pTail)->data; }
  const TYPE& GetTail() const { return NonEmpty(m_pTail)->data; }

  TYPE RemoveHead() {
    Node* node = NonEmpty(m_pHead);
    TYPE value(std::move(node->data));
    Unlink(node);
    FreeNode(node);
    return value;
  }
  TYPE RemoveTail() {
    Node* node = NonEmpty(m_pTail);
    TYPE value(std::move(node->data));
    Unlink(node);
    FreeNode(node);
    return value;
  }

  POSITION AddHead(ARG_TYPE newElement) { return LinkBefore(m_pHead, NewNode(std::forward<ARG_TYPE>(newElement))); }
  POSITION AddTail(ARG_TYPE newElement) { return LinkAfter(m_pTail, NewNode(std::forward<ARG_TYPE>(newElement))); }
  POSITION AddHead(TYPE&& newElement)
    requires kTakesConstRef
  {
    return LinkBefore(m_pHead, NewNode(std::move(newElement)));
  }
  POSITION AddTail(TYPE&& newElement)
    requires kTakesConstRef
  {
    return LinkAfter(m_pTail, NewNode(std::move(newElement)));
  }
  // Copies of every element of pNewList, in its order, before the head / after the tail. The list may be this one.
  void AddHead(CList* pNewList) {
    if (!pNewList) throw CInvalidArgException();
    Node* source = pNewList->m_pTail;
    for (INT_PTR left = pNewList->m_nCount; left > 0; --left, source = source->pPrev) {
      LinkBefore(m_pHead, NewNode(source->data));
    }
  }
  void AddTail(CList* pNewList) {
    if (!pNewList) throw CInvalidArgException();
    AppendCopiesAtTail(*pNewList);
  }

  // A null position adds at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
    if (!position) return AddHead(std::forward<ARG_TYPE>(newElement));
    Node* at = NodeAt(position);
    return LinkBefore(at, NewNode(std::forward<ARG_TYPE>(newElement)));
  }
  POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
    if (!position) return AddTail(std::forward<ARG_TYPE>(newElement));
    Node* at = NodeAt(position);
    return LinkAfter(at, NewNode(std::forward<ARG_TYPE>(newElement)));
  }

  void RemoveAt(POSITION position) {
    Node* node = NodeAt(position);
    Unlink(node);
    FreeNode(node);
  }
  void RemoveAll() {
    for (Node* node = m_pHead; node;) {
      Node* next = node->pNext;
      node->~Node();
      node = next;
    }
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
    m_blocks.FreeAll();
  }

  POSITION GetHeadPosition() const { return ToPosition(m_pHead); }
  POSITION GetTailPosition() const { return ToPosition(m_pTail); }

  // The element at rPosition; rPosition moves on and becomes null past the end.
  TYPE& GetNext(POSITION& rPosition) {
    Node* node = NodeAt(rPosition);
    rPosition = ToPosition(node->pNext);
    return node->data;
  }
  const TYPE& GetNext(POSITION& rPosition) const {
    const Node* node = NodeAt(rPosition);
    rPosition = ToPosition(node->pNext);
    return node->data;
  }
  TYPE& GetPrev(POSITION& rPosition) {
    Node* node = NodeAt(rPosition);
    rPosition = ToPosition(node->pPrev);
    return node->data;
  }
  const TYPE& GetPrev(POSITION& rPosition) const {
    const Node* node = NodeAt(rPosition);
    rPosition = ToPosition(node->pPrev);
    return node->data;
  }

  TYPE& GetAt(POSITION position) { return NodeAt(position)->data; }
  const TYPE& GetAt(POSITION position) const { return NodeAt(position)->data; }
  void SetAt(POSITION position, ARG_TYPE newElement) { NodeAt(position)->data = std::forward<ARG_TYPE>(newElement); }

  // First element equal to searchValue after startAfter (from the head when null), or null.
  POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const {
    Node* node = startAfter ? NodeAt(startAfter)->pNext : m_pHead;
    for (; node; node = node->pNext) {
      if (node->data == searchValue) return ToPosition(node);
    }
    return nullptr;
  }
  // Position of the nIndex-th element (0-based), or null when out of range.
  POSITION FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
    Node* node;
    if (nIndex <= m_nCount / 2) {
      for (node = m_pHead; nIndex > 0; --nIndex) node = node->pNext;
    } else {
      for (node = m_pTail, nIndex = m_nCount - 1 - nIndex; nIndex > 0; --nIndex) node = node->pPrev;
    }
    return ToPosition(node);
  }

  // Exchanges the two elements' values; the positions stay where they are.
  void SwapElements(POSITION first, POSITION second) {
    Node* a = NodeAt(first);
    Node* b = NodeAt(second);
    using std::swap;
    swap(a->data, b->data);
  }
  // Relinks the node; its position keeps naming the same element.
  void MoveToHead(POSITION position) {
    Node* node = NodeAt(position);
    if (node == m_pHead) return;
    Unlink(node);
    LinkBefore(m_pHead, node);
  }
  void MoveToTail(POSITION position) {
    Node* node = NodeAt(position);
    if (node == m_pTail) return;
    Unlink(node);
    LinkAfter(m_pTail, node);
  }

  iterator begin() { return iterator(m_pHead); }
  iterator end() { return iterator(); }
  const_iterator begin() const { return const_iterator(m_pHead); }
  const_iterator end() const { return const_iterator(); }

  // Storing writes the count and every element; loading appends what it reads at the tail. SerializeElements is
  // found at instantiation (the archive module defines it for CString and for records with a wire layout).
  template <class Ar>
  void Serialize(Ar& ar) {
    if (ar.IsStoring()) {
      ar.WriteCount(m_nCount);
      for (Node* node = m_pHead; node; node = node->pNext) SerializeElements(ar, &node->data, 1);
    } else {
      for (INT_PTR left = INT_PTR(ar.ReadCount()); left > 0; --left) {
        TYPE value{};
        SerializeElements(ar, &value, 1);
        LinkAfter(m_pTail, NewNode(std::move(value)));
      }
    }
  }

 private:
  static POSITION ToPosition(Node* node) { return reinterpret_cast<POSITION>(node); }
  static Node* NodeAt(POSITION position) {
    if (!position) throw CInvalidArgException();
    return reinterpret_cast<Node*>(position);
  }
  static Node* NonEmpty(Node* end) {
    if (!end) throw CInvalidArgException();
    return end;
  }

  template <class... A>
  Node* NewNode(A&&... args) {
    void* room = m_blocks.Take();
    try {
      return ::new (room) Node(std::forward<A>(args)...);
    } catch (...) {
      m_blocks.Give(room);
      throw;
    }
  }
  // The node is already unlinked.
  void FreeNode(Node* node) {
    node->~Node();
    m_blocks.Give(node);
    if (m_nCount == 0) RemoveAll();  // an emptied list gives its blocks back
  }

  // Links a fresh node before `at` (at the tail when `at` is null).
  POSITION LinkBefore(Node* at, Node* node) {
    node->pNext = at;
    node->pPrev = at ? at->pPrev : m_pTail;
    (node->pPrev ? node->pPrev->pNext : m_pHead) = node;
    (at ? at->pPrev : m_pTail) = node;
    ++m_nCount;
    return ToPosition(node);
  }
  // Links a fresh node after `at` (at the head when `at` is null).
  POSITION LinkAfter(Node* at, Node* node) {
    node->pPrev = at;
    node->pNext = at ? at->pNext : m_pHead;
    (node->pNext ? node->pNext->pPrev : m_pTail) = node;
    (at ? at->pNext : m_pHead) = node;
    ++m_nCount;
    return ToPosition(node);
  }
  void Unlink(Node* node) {
    (node->pPrev ? node->pPrev->pNext : m_pHead) = node->pNext;
    (node->pNext ? node->pNext->pPrev : m_pTail) = node->pPrev;
    --m_nCount;
  }

  // Copies exactly the source's current elements, so appending a list to itself ends.
  void AppendCopiesAtTail(const CList& source) {
    const Node* node = source.m_pHead;
    for (INT_PTR left = source.m_nCount; left > 0; --left, node = node->pNext) {
      LinkAfter(m_pTail, NewNode(node->data));
    }
  }

  void Swap(CList& other) noexcept {
    m_blocks.Swap(other.m_blocks);
    std::swap(m_pHead, other.m_pHead);
    std::swap(m_pTail, other.m_pTail);
    std::swap(m_nCount, other.m_nCount);
  }

  plat::NodeBlocks<Node> m_blocks;
  Node* m_pHead = nullptr;
  Node* m_pTail = nullptr;
  INT_PTR m_nCount = 0;
};
