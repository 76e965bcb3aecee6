// Kuv's own resource tables: the string table, the menus and the pictures. The program registers them once at
// start; the language bundles of the language modules lay their texts over them.
#pragma once

#include <span>

#include "platform/io/resources.h"

namespace kuv {

// Resource ids of the start-up.
enum : UINT {
  IDR_MAINFRAME = 111,          // the main frame: title, menu, icon
  IDR_EMBROIDERY_DOCUMENT = 117,
  IDR_QUILTING_DOCUMENT = 121,
  IDS_OLE_INIT_FAILED = 205,
  IDB_MARKER_DOT_B = 550,
  IDB_MARKER_DOT_A = 551,
  IDB_MARKER_RING = 552,
  IDS_UNSUPPORTED_FILE = 6315,
  IDS_EMBROIDERY_PRODUCT = 6342,
  IDS_QUILTING_PRODUCT = 6343,
  IDC_VIEW_CURSOR = 4811,
  IDS_FILE_VERSION_REFUSED = 35432,
  IDS_BACKUP_FOLDER_TOO_BIG = 35552,
};

// Registers the tables with the global resources; harmless to call again.
void RegisterKuvResources();

namespace resources {
std::span<const plat::StringEntry> Strings();
std::span<const plat::MenuTemplate> Menus();
std::span<const plat::ResourceBlob> Pictures();
}  // namespace resources

}  // namespace kuv
