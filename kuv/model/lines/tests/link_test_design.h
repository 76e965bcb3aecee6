// A design of line objects in a content chain, each with stitches and a colour, and a link line of one of them:
// the fixture of the link code and lock tests.
#pragma once

#include <memory>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/model/store.h"

namespace kuv::test {

class ColouredObject : public LineObject {
 public:
  INT GetColorNumber() override { return colour; }
  INT GetStitchColor() override { return stitchColour; }

  INT colour = 0;        // the colour number
  INT stitchColour = 0;  // the colour of its last stitch
};

struct LinkDesign {
  // `count` objects numbered from 1, each holding two stitches (so each counts as stitched).
  explicit LinkDesign(int count) : entries(count) {
    for (int i = 0; i < count; ++i) {
      objects.push_back(std::make_unique<ColouredObject>());
      ColouredObject& o = *objects.back();
      o.ObjectNumber = i + 1;
      SetStitches(o.data, {Stitch(100.0 * i, 0), Stitch(100.0 * i + 50, 0)});
      entries[i].pObject = &o;
      if (i > 0) {
        entries[i].pPrev = &entries[i - 1];
        entries[i - 1].pNext = &entries[i];
      }
    }
    content.m_pHead = &entries.front();
    content.m_pTail = &entries.back();
    ctx.m_pCanvas = &content;
    link.data.m_pOwner = &link;
  }
  LinkDesign(const LinkDesign&) = delete;
  LinkDesign& operator=(const LinkDesign&) = delete;

  ColouredObject& operator[](int i) { return *objects[i]; }

  // Makes the link the entry (or exit) link of object i.
  LineObject& LinkOf(int i, bool entry) {
    link.host = objects[i].get();
    link.entry = entry;
    return link;
  }

  std::vector<std::unique_ptr<ColouredObject>> objects;
  std::vector<CDrawObjectNew> entries;
  CDesignContent content;
  tagDocEditState ctx;
  LineObject link{ObjectType::None, ObjectKind::None};
};

}  // namespace kuv::test
