// The ceed fill object (object kind 209): a region filled in rows by the fill engine.
//
// Only the smallest shape that the fill engine reads is declared so far: the pattern list, whose positions the
// engine's outline and parameter records refer to. The object itself (its outlines, parameters, pages and storage)
// comes with its own build.
#pragma once

#include "platform/base/ptr_collections.h"

namespace plintor {

class CCeed : public CObject {
 public:
  CCeed() = default;
  // The patterns belong to the object.
  ~CCeed() override {
    for (CObject* pattern : m_patterns) delete pattern;
  }
  CCeed(const CCeed&) = delete;
  CCeed& operator=(const CCeed&) = delete;

  CObList m_patterns{10};
};

}  // namespace plintor
