// CArchive's own forms: counts, narrow and wide strings, class tags (new-class records, class and object
// references, big-index forms) and object graphs of a small serializable class whose objects refer to others.
#include <algorithm>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/base/object.h"
#include "platform/io/archive.h"

namespace {

// Every node alive, so that the graph a damaged archive leaves (cycles included) is freed once per input.
std::vector<CObject*>& LiveNodes() {
  static std::vector<CObject*> live;
  return live;
}

class FuzzNode : public CObject {
  PLAT_DECLARE_SERIAL(FuzzNode)

 public:
  FuzzNode() { LiveNodes().push_back(this); }
  ~FuzzNode() override { std::erase(LiveNodes(), this); }
  void Serialize(CArchive& ar) override {
    ar >> value >> name;
    next = ar.ReadObject(RUNTIME_CLASS(FuzzNode));
  }
  LONG value = 0;
  CString name;
  CObject* next = nullptr;  // not owned
};

PLAT_IMPLEMENT_SERIAL(FuzzNode, "FuzzNode", CObject, VERSIONABLE_SCHEMA | 2)

class FuzzLeaf : public CObject {
  PLAT_DECLARE_SERIAL(FuzzLeaf)

 public:
  FuzzLeaf() { LiveNodes().push_back(this); }
  ~FuzzLeaf() override { std::erase(LiveNodes(), this); }
  void Serialize(CArchive& ar) override { ar >> size; }
  SIZE size{};
};

PLAT_IMPLEMENT_SERIAL(FuzzLeaf, "FuzzLeaf", CObject, 1)

const bool kRegistered = plat::RegisterClass(RUNTIME_CLASS(FuzzNode)) && plat::RegisterClass(RUNTIME_CLASS(FuzzLeaf));

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)kRegistered;
  fuzz::InputFile input(data, size);
  fuzz::Refusing([&] {
    CArchive ar(&input.File(), CArchive::load);
    for (int step = 0; step < 64; ++step) {
      BYTE op;
      if (ar.Read(&op, 1) != 1) break;
      switch (op % 4) {
        case 0: {
          CString text;
          ar >> text;
          break;
        }
        case 1:
          ar.ReadCount();
          break;
        case 2:
          ar.ReadClass(nullptr);
          break;
        default:
          ar.ReadObject(nullptr);
      }
    }
  });
  while (!LiveNodes().empty()) delete LiveNodes().back();
  return 0;
}
