// The program's menus: the main frame's without a document (111) and the design windows' of the two modes.
#include "kuv/resources/strings/kuv_resources.h"
#include "platform/ui/win_app.h"

namespace kuv::resources {
namespace {

constexpr UINT kWindowNew = 0xE130;
constexpr UINT kWindowCascade = 0xE132;
constexpr UINT kWindowTileHorz = 0xE133;

const plat::MenuItem kRecentFile = {u"Recent File", ID_FILE_MRU_FILE1, plat::kMenuGrayed};
const plat::MenuItem kHelp = {u"&Help", 0, 0, {{u"&About Kuv...", ID_APP_ABOUT}}};

const plat::MenuTemplate kMenus[] = {
    {IDR_MAINFRAME,
     {{u"&File", 0, 0,
       {{u"&New\tCtrl+N", ID_FILE_NEW}, {u"&Open...\tCtrl+O", ID_FILE_OPEN}, {}, kRecentFile, {},
        {u"E&xit", ID_APP_EXIT}}},
      kHelp}},
    {IDR_EMBROIDERY_DOCUMENT,
     {{u"&File", 0, 0,
       {{u"&New\tCtrl+N", ID_FILE_NEW}, {u"&Open...\tCtrl+O", ID_FILE_OPEN}, {u"&Close", ID_FILE_CLOSE},
        {u"&Save\tCtrl+S", ID_FILE_SAVE}, {u"Save &As...", ID_FILE_SAVE_AS}, {}, kRecentFile, {},
        {u"E&xit", ID_APP_EXIT}}},
      {u"&Window", 0, 0,
       {{u"&New Window", kWindowNew}, {u"&Cascade", kWindowCascade}, {u"&Tile", kWindowTileHorz}}},
      kHelp}},
    {IDR_QUILTING_DOCUMENT,
     {{u"&File", 0, 0,
       {{u"&New\tCtrl+N", ID_FILE_NEW}, {u"&Open...\tCtrl+O", ID_FILE_OPEN}, {u"&Close", ID_FILE_CLOSE},
        {u"&Save\tCtrl+S", ID_FILE_SAVE}, {u"Save &As...", ID_FILE_SAVE_AS}, {}, kRecentFile, {},
        {u"E&xit", ID_APP_EXIT}}},
      {u"&Window", 0, 0,
       {{u"&New Window", kWindowNew}, {u"&Cascade", kWindowCascade}, {u"&Tile", kWindowTileHorz}}},
      kHelp}},
};

}  // namespace

std::span<const plat::MenuTemplate> Menus() { return kMenus; }

}  // namespace kuv::resources
