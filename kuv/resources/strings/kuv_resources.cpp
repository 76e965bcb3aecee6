#include "kuv/resources/strings/kuv_resources.h"

namespace kuv {

void RegisterKuvResources() {
  static const bool registered = [] {
    plat::ResourceTables tables;
    tables.strings = resources::Strings();
    tables.menus = resources::Menus();
    tables.blobs = resources::Pictures();
    plat::Resources::Global().Register(tables);
    return true;
  }();
  (void)registered;
}

}  // namespace kuv
