// A map from pointer keys to small values that is walked in the order its keys were first entered. The link marks
// and the touched objects of an edit are walked this way, so that the link recalculation does not depend on where
// the nodes happen to lie in memory.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace kuv {

template <class Key, class Value>
class InsertionOrderedMap {
  using Entries = std::list<std::pair<Key, Value>>;

 public:
  using iterator = typename Entries::iterator;
  using const_iterator = typename Entries::const_iterator;

  // Enters the key with the value unless it is present; the iterator names its entry either way.
  std::pair<iterator, bool> try_emplace(const Key& key, Value value = Value{}) {
    if (auto found = index_.find(key); found != index_.end()) return {found->second, false};
    entries_.emplace_back(key, std::move(value));
    auto entry = std::prev(entries_.end());
    index_.emplace(key, entry);
    return {entry, true};
  }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  bool contains(const Key& key) const { return index_.contains(key); }
  iterator find(const Key& key) {
    auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : found->second;
  }
  std::size_t erase(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return 0;
    entries_.erase(found->second);
    index_.erase(found);
    return 1;
  }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  Entries entries_;
  std::unordered_map<Key, iterator> index_;
};

}  // namespace kuv
