// Writes the seed corpora of fuzz/corpus/ with the project's own writers: make_seeds <corpus folder>. Each seed is
// a small valid input, with the harness's selector bytes in front where it has them. Run it again after a writer
// changes its format; inputs that once made a reader fail are kept beside the seeds and never rewritten here.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/kuv_record_table.h"
#include "fuzz/kuv_versions.h"
#include "fuzz/plintor_record_table.h"
#include "kuv/app/tarvellon_doc.h"
#include "kuv/geometry/points/byte_scrambling.h"
#include "kuv/geometry/text/tests/font_file_writer.h"
#include "kuv/model/design_file_info.h"
#include "kuv/model/design_header.h"
#include "kuv/model/chain_records.h"
#include "kuv/model/content.h"
#include "kuv/model/content_block.h"
#include "kuv/model/design_clipboard.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/parm_defaults.h"
#include "kuv/model/parm/style_records.h"
#include "kuv/model/editstate.h"
#include "kuv/model/side_blocks.h"
#include "kuv/model/store.h"
#include "kuv/model/stitch_line.h"
#include "kuv/resources/accelerator_table.h"
#include "kuv/resources/file_dialog_memory.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/options.h"
#include "kuv/resources/parameter_files.h"
#include "platform/ui/clipboard.h"
#include "kuv/resources/print_header.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/dib.h"
#include "platform/gfx/image.h"
#include "platform/gfx/metafile.h"
#include "platform/gfx/metafile_dc.h"
#include "platform/io/archive.h"
#include "platform/io/registry.h"
#include "platform/ui/accelerators.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/curves/spiral.h"
#include "plintor/objects/curves/spline.h"
#include "plintor/objects/curves/tbezier.h"
#include "plintor/objects/object_classes.h"
#include "plintor/objects/shapes/circle.h"
#include "plintor/objects/shapes/vector_pattern.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

fs::path g_root;

void Seed(const std::string& harness, const std::string& name, const Bytes& bytes) {
  fs::create_directories(g_root / harness);
  std::ofstream out(g_root / harness / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Join(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Links the object in a new node at the end of the design's chain.
void AppendToChain(kuv::CDesignContent& canvas, kuv::CDrawObject* object) {
  auto* node = new kuv::CDrawObjectNew;
  node->pObject = object;
  node->pPrev = canvas.m_pTail;
  if (canvas.m_pTail != nullptr) canvas.m_pTail->pNext = node;
  if (canvas.m_pHead == nullptr) canvas.m_pHead = node;
  canvas.m_pTail = node;
}

Bytes Archived(const std::function<void(CArchive&)>& body) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    body(ar);
    ar.Close();
  }
  Bytes bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

Bytes FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BYTE VersionIndex(double version) {
  for (BYTE i = 0; i < std::size(fuzz::kDesignVersions); ++i)
    if (fuzz::kDesignVersions[i] == version) return i;
  std::abort();
}

void ArchiveSeeds() {
  // Op bytes: 0 string, 1 count, 2 class tag, 3 object.
  Seed("archive", "strings", Archived([](CArchive& ar) {
         ar << BYTE(0) << CString(u"narrow") << BYTE(0) << CString(std::u16string(300, u'\x4E2D')) << BYTE(1);
         ar.WriteCount(70000);
       }));
  const Bytes node = Text("FuzzNode");
  Seed("archive", "object_graph", Archived([&](CArchive& ar) {
         // A node, a second node that refers back to the first, then a reference to the first again.
         ar << BYTE(3) << WORD(0xFFFF) << WORD(2) << WORD(node.size());
         ar.Write(node.data(), UINT(node.size()));
         ar << LONG(5) << CString(u"a");
         ar << WORD(0x8001) << LONG(6) << CString(u"b") << WORD(2);
         ar << BYTE(3) << WORD(0x7FFF) << DWORD(2);
       }));
}

void ProfileSeeds() {
  const std::string ini = "[MAIN]\r\nCount=2\r\nCurName=\"first\"\r\n; note\r\n[1]\r\nName=a\r\nDel=0\r\n";
  Seed("profile_file", "utf8", Text("\xEF\xBB\xBF" + ini));
  Bytes wide = {0xFF, 0xFE};
  for (char c : ini) wide.insert(wide.end(), {BYTE(c), 0});
  Seed("profile_file", "utf16", wide);
  Seed("profile_file", "cp936", Text("[MAIN]\r\nName=\xD6\xD0\xCE\xC4\r\nCount=0x10\r\n"));
}

void RegistrySeeds() {
  const fs::path folder = fs::path(fuzz::ScratchFolder()) / "seed-registry";
  {
    plat::RegistryStore store{CString::FromUtf8(folder.string())};
    store.SetString(plat::RegRoot::CurrentUser, u"Software\\Kuv\\Settings", u"Name", u"value \"quoted\"");
    store.SetDword(plat::RegRoot::CurrentUser, u"Software\\Kuv\\Settings", u"Count", 42);
    const BYTE blob[] = {1, 2, 3, 0xFF};
    store.SetBinary(plat::RegRoot::CurrentUser, u"Software\\Kuv\\Recent", u"", blob);
  }
  Seed("registry_store", "store", FileBytes(folder / "registry-user.ini"));
}

void TextSeeds() {
  // Choice byte: encoding (0 ANSI, 1 UTF-8, 2 UTF-16), 4 binary, 8 small buffer.
  Seed("stdio_file", "ansi_crlf", Join({0}, Text("first\r\nsecond\r\n\xD6\xD0\r\nlast")));
  Seed("stdio_file", "utf8_small_buffer", Join({9}, Text("\xEF\xBB\xBFline one is long\nline two\n")));
  Bytes wide = {2, 0xFF, 0xFE};
  for (char c : std::string("a\r\nb\n")) wide.insert(wide.end(), {BYTE(c), 0});
  Seed("stdio_file", "utf16", wide);
}

void PictureSeeds() {
  plat::Surface surface(5, 3, 0x00336699);
  surface.Data()[4] = 0x00FF0000;
  for (int bits : {1, 4, 8, 24, 32}) {
    plat::Dib dib = bits > 8 ? plat::Dib::FromSurface(surface, bits)
                             : plat::Dib(5, 3, bits, {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 128, 0, 0}});
    if (bits <= 8) dib.Bits()[0] = 0x40;
    Seed("dib", "bmp" + std::to_string(bits), Join({0}, dib.ToBmpBytes()));
    Seed("dib", "packed" + std::to_string(bits), Join({1}, dib.ToPackedDib()));
  }
  Seed("image", "bmp", plat::Image::Encode(surface, "image/bmp"));
  Seed("image", "png", plat::Image::Encode(surface, "image/png"));
  Seed("image", "jpeg", plat::Image::Encode(surface, "image/jpeg", 96.0, 50));
  // A 2 x 1 GIF with a two-colour table and a transparent index.
  Seed("image", "gif",
       Bytes{'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0x21, 0xF9, 4, 1, 0, 0, 1,
             0,   0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, 0x3B});

  CMetaFileDC recorder;
  const RECT frame{0, 0, 2000, 1500};
  recorder.CreateEnhanced(nullptr, nullptr, &frame, u"seed\0\0");
  recorder.MoveTo(1, 1);
  recorder.LineTo(30, 20);
  recorder.Rectangle(5, 5, 40, 30);
  HENHMETAFILE metafile = recorder.CloseEnhanced();
  Bytes emf(GetEnhMetaFileBits(metafile, 0, nullptr));
  GetEnhMetaFileBits(metafile, UINT(emf.size()), emf.data());
  DeleteEnhMetaFile(metafile);
  Seed("metafile", "emf", Join({0}, emf));
}

void ParmSeeds() {
  for (double version : {1.95, 6.0, 8.2, 8.88, 20.0}) {
    for (BYTE style : {BYTE(0), BYTE(1), BYTE(5), BYTE(10)}) {
      for (BYTE full : {BYTE(0), BYTE(1)}) {
        kuv::tagStitchParmSet set;
        set.m_byInputStyle = style;
        kuv::LoadStitchParmDefaults(set, nullptr);
        double v = version;
        BYTE f = full;
        const Bytes body = Archived([&](CArchive& ar) { kuv::SerializeStitchParmSet(ar, &set, v, f, 0, 1); });
        char name[64];
        std::snprintf(name, sizeof name, "set_%g_style%d_full%d", version, style, full);
        Seed("kuv_parm_set", name, Join({BYTE(full << 3 | 1 << 5), style, VersionIndex(version)}, body));
      }
    }
  }
  double v = 8.88;
  BYTE full = 1;
  kuv::tagGroupParamBlock group;
  kuv::tagStitchParamBlock stitch;
  kuv::tagEffectParamBlock effect;
  const Bytes blocks = Archived([&](CArchive& ar) {
    kuv::SerializeGroupParamBlock(ar, &group, v, full);
    kuv::SerializeStitchParamBlock(ar, &stitch, v, full);
    kuv::SerializeEffectParamBlock(&effect, full, ar, v);
  });
  Seed("kuv_parm_set", "legacy_blocks", Join({BYTE(2 | 1 << 3), 0, VersionIndex(8.88)}, blocks));
}

void RecordSeeds() {
  for (BYTE index = 0; index < std::size(fuzz::kKuvRecords); ++index) {
    for (double version : {2.5, 8.88, 20.0}) {
      double v = version;
      BYTE full = 1;
      const Bytes body = Archived([&](CArchive& ar) {
        fuzz::KuvRecordContext context{ar, v, full};
        fuzz::kKuvRecords[index](context);
      });
      char name[64];
      std::snprintf(name, sizeof name, "record%02d_%g", index, version);
      Seed("kuv_records", name, Join({BYTE(index | 0x80), VersionIndex(version)}, body));
    }
  }
  // Lists with content: three points, and a tatami layout of one boundary.
  double v = 8.88;
  kuv::DesignPointList points;
  for (int i = 0; i < 3; ++i) points.AddTail(kuv::tagsu_dPOINT{double(i), 2.0 * i});
  Seed("kuv_records", "points", Join({0x80, VersionIndex(8.88)}, Archived([&](CArchive& ar) {
                                       kuv::SerializeSuDPointList(&points, ar, v);
                                     })));
  kuv::TatamiBoundaryList boundaries;
  auto* boundary = new kuv::tagTatamiBoundary;
  boundary->points = new kuv::DesignPointList;
  boundary->points->AddTail(kuv::tagsu_dPOINT{1, 1});
  boundary->points->AddTail(kuv::tagsu_dPOINT{5, 1});
  boundary->role = 1;
  boundaries.Add(boundary);
  BYTE owner = 1;
  Seed("kuv_records", "tatami_boundary", Join({0x83, VersionIndex(8.88)}, Archived([&](CArchive& ar) {
                                                kuv::SerializeTatamiBoundaries(ar, boundaries, owner, v);
                                              })));
  kuv::ClearTatamiBoundaries(boundaries);
}

void SideBlockSeeds() {
  // Selector bytes: the block (0 layers, 1 stitch order, 2 groups, 3 older object list, 4 object chain, 5 merged
  // object chain, 0xF0 and up the content block), then the version.
  const double v = 8.88;
  kuv::tagDocEditState state;
  state.m_aLayers = new kuv::LayerArray;
  for (const char16_t* name : {u"Base", u"Top"}) {
    auto* layer = new kuv::tagLayerInfo;
    layer->strName = name;
    layer->crColor = 0x00FF00;
    state.m_aLayers->Add(layer);
  }
  state.m_aLayers->GetAt(1)->bCurrent = 1;
  Seed("kuv_side_blocks", "layers", Join({0, VersionIndex(v)}, Archived([&](CArchive& ar) {
                                           kuv::SerializeLayerTable(ar, state);
                                         })));
  kuv::FreeLayerTable(state.m_aLayers);

  kuv::StitchOrderList order;
  auto* outer = new kuv::CStitch;
  outer->nObjectNo = 1;
  auto* point = new kuv::CStitch;
  point->nInsertIndex = 3;
  point->ptInsert.x = 12.5;
  auto* inner = new kuv::CStitch;
  inner->nObjectNo = 2;
  point->Sequence.AddTail(inner);
  outer->InsertPoints.AddTail(point);
  order.AddTail(outer);
  auto* last = new kuv::CStitch;
  last->nObjectNo = 3;
  order.AddTail(last);
  Seed("kuv_side_blocks", "stitch_order", Join({1, VersionIndex(v)}, Archived([&](CArchive& ar) {
                                                 kuv::SerializeStitchOrder(ar, order, v);
                                               })));
  kuv::FreeStitchTreeList(order);

  kuv::GroupList groups;
  for (const std::vector<long>& members : {std::vector<long>{1, 3}, std::vector<long>{2}}) {
    auto* group = new kuv::CCombine;
    for (long m : members) group->Members.AddTail(m);
    groups.AddTail(group);
  }
  Seed("kuv_side_blocks", "groups", Join({2, VersionIndex(v)}, Archived([&](CArchive& ar) {
                                           kuv::SerializeGroupList(groups, ar);
                                         })));
  kuv::FreeGroupList(groups);

  // One raw stitch object, then the code that ends the list.
  kuv::CStitchLine line(&state);
  for (int i = 0; i < 3; ++i) {
    kuv::tagSTITCH_PT stitch;
    stitch.x = 10.0 * i;
    stitch.y = 5.0 * (i % 2);
    line.m_LineData.m_StitchList.AddTail(stitch);
  }
  line.RefreshStitchDisplay();
  Seed("kuv_side_blocks", "object_list", Join({3, VersionIndex(v)}, Archived([&](CArchive& ar) {
                                                ar << INT(2) << INT(16) << INT(15);
                                                ar << INT(16) << CString(u"ObjectWrite");
                                                line.SerializeObject(ar, &v);
                                                ar << 1.0 << 2.0;
                                                ar << INT(15) << CString(u"ObjectWrite");
                                              })));

  // Two raw stitch objects in the chain, the second a branch of the first.
  kuv::CDesignContent canvas;
  for (INT number = 1; number <= 2; ++number) {
    auto* copy = new kuv::CStitchLine(&state);
    copy->m_LineData.m_StitchList.AddTail(&line.m_LineData.m_StitchList);
    copy->RefreshStitchDisplay();
    copy->ObjectNumber = number;
    AppendToChain(canvas, copy);
  }
  canvas.m_pHead->pBranches = new kuv::NodeList(10);
  canvas.m_pHead->pBranches->AddTail(canvas.m_pTail);
  canvas.m_pTail->nParentNo = 1;
  canvas.m_pTail->nInsertIndex = 1;
  Seed("kuv_side_blocks", "object_chain", Join({4, VersionIndex(v)}, Archived([&](CArchive& ar) {
                                                 kuv::SerializeObjectChain(ar, canvas, state, v);
                                               })));

  // The whole content block over that chain, with a layer and a guide line, at the current version and in the
  // older format; the selector 0xF0 reads it plainly.
  state.m_pCanvas = &canvas;
  state.m_aLayers = new kuv::LayerArray;
  state.m_aLayers->Add(new kuv::tagLayerInfo);
  canvas.m_GuideLine.m_Lines.AddTail(kuv::tagsu_dPOINT{100, 200});
  for (const double written : {v, 2.2}) {
    kuv::g_dDesignFileVersion = written;
    Seed("kuv_side_blocks", written == v ? "content_block" : "content_block_2_2",
         Join({0xF0, VersionIndex(v)}, Archived([&](CArchive& ar) { kuv::SerializeDesignContent(ar, &state); })));
  }
  kuv::g_dDesignFileVersion = kuv::kCurrentDesignFileVersion;
  kuv::FreeLayerTable(state.m_aLayers);
  canvas.m_GuideLine.m_Lines.RemoveAll();
  state.m_pCanvas = nullptr;
  kuv::FreeObjectChain(canvas.m_pHead);
}

void ClipboardSeeds() {
  // The leading byte 0 pastes into a design without layers (it takes the block's), 1 into one with a layer.
  kuv::tagDocEditState state;
  kuv::CDesignContent canvas;
  state.m_pCanvas = &canvas;
  kuv::CDesignContent::RegisterClipboardAndInit(&canvas, &state);
  for (INT number = 1; number <= 2; ++number) {
    auto* line = new kuv::CStitchLine(&state);
    for (int i = 0; i < 3; ++i) {
      kuv::tagSTITCH_PT stitch;
      stitch.x = 10.0 * i + number;
      stitch.y = 5.0 * (i % 2);
      line->m_LineData.m_StitchList.AddTail(stitch);
    }
    line->RefreshStitchDisplay();
    line->ObjectNumber = number;
    line->Selected = true;
    AppendToChain(canvas, line);
  }
  canvas.m_pHead->pBranches = new kuv::NodeList(10);
  canvas.m_pHead->pBranches->AddTail(canvas.m_pTail);
  canvas.m_pTail->nParentNo = 1;
  canvas.m_pTail->nInsertIndex = 1;
  auto* group = new kuv::CCombine;
  group->bSelected = 1;
  group->Members.AddTail(1);
  group->Members.AddTail(2);
  canvas.m_Groups.AddTail(group);
  state.m_aLayers = new kuv::LayerArray;
  state.m_aLayers->Add(new kuv::tagLayerInfo);
  plat::ScopedClipboard clipboard;
  const BYTE toClipboard = 1;
  for (const BYTE ownLayers : {0, 1}) {
    kuv::CopySelection(canvas, state, &toClipboard);
    std::vector<BYTE> block;
    clipboard.Get(canvas.m_nClipFormat, block);
    Seed("kuv_clipboard", ownLayers ? "branch_and_group_into_layers" : "branch_and_group", Join({ownLayers}, block));
  }
  kuv::FreeLayerTable(state.m_aLayers);
  kuv::FreeGroupList(canvas.m_Groups);
  kuv::FreeGroupList(canvas.m_ClipGroups);
  kuv::FreeObjectChain(canvas.m_pHead);
}

void MotifSeeds() {
  const double version = 8.9;
  kuv::DesignPointList points;
  for (int i = 0; i < 6; ++i) points.AddTail(kuv::tagsu_dPOINT{double(i), 0.5});
  kuv::GroupIndexList groups;
  for (int g = 0; g < 2; ++g) {
    kuv::tagGROUP_INDEX entry;
    entry.first = kuv::OrdinalToSlot(3 * g);
    entry.last = kuv::OrdinalToSlot(3 * g + 2);
    entry.flags = 1;
    entry.value = g;
    groups.AddTail(entry);
  }
  double v = version;
  Bytes block = Archived([&](CArchive& ar) {
    ar << v;
    kuv::SerializeSuDPointList(&points, ar, v);
    kuv::SerializeGroupIndexList(&groups, ar, v);
  });
  kuv::ScrambleBuffer(block.data(), INT(block.size()));
  Seed("kuv_blocks", "two_groups", Join({2}, block));
}

void FontSeeds() {
  auto character = std::make_unique<kuv::tagFontChar>();
  character->m_dwValueS = 65;
  character->m_nValueT = 40;
  auto* object = new kuv::tagFontObject;
  object->m_Points.AddTail(kuv::tagFontPt{0.5f, -3.5f, 1});
  object->m_Points.AddTail(kuv::tagFontPt{2.0f, 1.0f, 2});
  object->m_nValueA = 7;
  object->m_nValueB = -2;
  object->m_wNumber = 1;
  object->m_Indices.Add(0);
  object->m_FirstWords.Add(1);
  object->m_SecondWords.Add(2);
  character->m_FirstOutlineSet.Add(object);
  for (float version : {8.5f, 9.0f}) {
    const Bytes file = kuv::test::FontFile(version, {{0x41, character.get()}, {0x4E2D, character.get()}});
    Seed("kuv_font_file", version < 9 ? "version8" : "version9", Join({0, 0}, file));
  }
}

void DxfSeeds() {
  const auto dxf = [](const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return Text(out);
  };
  Seed("kuv_dxf", "entities",
       dxf("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n"
           "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n10\n21\n5\n"
           "0\nCIRCLE\n8\nA\n10\n5\n20\n5\n40\n2\n"
           "0\nARC\n8\nA\n10\n5\n20\n5\n40\n3\n50\n0\n51\n90\n"
           "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0\n20\n0\n42\n0.5\n10\n4\n20\n0\n10\n4\n20\n3\n"
           "0\nELLIPSE\n10\n0\n20\n0\n11\n4\n21\n0\n40\n0.5\n41\n0\n42\n6.283\n"
           "0\nTEXT\n10\n1\n20\n1\n40\n2.5\n1\nHello\n"
           "0\nPOINT\n10\n2\n20\n2\n"
           "0\nENDSEC\n0\nEOF\n"));
  Seed("kuv_dxf", "polyline_spline",
       dxf("0\nSECTION\n2\nENTITIES\n"
           "0\nPOLYLINE\n66\n1\n70\n1\n0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n3\n20\n0\n42\n1\n"
           "0\nVERTEX\n10\n3\n20\n3\n0\nSEQEND\n"
           "0\nSPLINE\n70\n8\n71\n3\n72\n8\n73\n4\n40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n"
           "10\n0\n20\n0\n10\n1\n20\n2\n10\n3\n20\n2\n10\n4\n20\n0\n"
           "0\nSPLINE\n70\n8\n71\n3\n74\n3\n11\n0\n21\n0\n11\n2\n21\n1\n11\n4\n21\n0\n"
           "0\nENDSEC\n0\nEOF\n"));
  Seed("kuv_dxf", "blocks_insert",
       dxf("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nCUT\n62\n1\n6\nDASHED\n0\nENDTAB\n0\nENDSEC\n"
           "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB1\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n"
           "0\nINSERT\n2\nB1\n10\n1\n20\n1\n0\nENDBLK\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB1\n10\n5\n20\n5\n41\n2\n42\n2\n50\n30\n70\n2\n71\n2\n44\n3\n45\n3\n"
           "0\nMTEXT\n10\n0\n20\n9\n40\n2\n1\nTwo\\Plines\n"
           "0\nDIMENSION\n2\n*D1\n10\n0\n20\n0\n11\n5\n21\n1\n13\n0\n23\n0\n14\n10\n24\n0\n70\n0\n"
           "0\nENDSEC\n0\nEOF\n"));
}

void LibrarySeeds() {
  const auto entry = [](BYTE library, const std::string& index, const Bytes& data) {
    return Join(Join({library, BYTE(index.size() & 0xFF), BYTE(index.size() >> 8)}, Text(index)), data);
  };
  const std::string index =
      "[MAIN]\r\nCount=2\r\nCurName=a\r\n[1]\r\nName=a\r\nDel=0\r\nFileName=d.dat\r\nLength=8\r\n"
      "[2]\r\nName=b\r\nDel=1\r\nFileName=d.dat\r\nLength=4\r\n";
  const char* names[] = {"pattern", "texture", "vmotif", "rhinestone", "sqform", "cross"};
  for (BYTE library = 0; library < 6; ++library)
    Seed("kuv_libraries", names[library], entry(library, index, Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
  Seed("kuv_libraries", "pattern_stitches",
       entry(0, index, Join(Bytes(8, 0), Text("\r\n[STITCH]\r\nLength=12.5\r\n"))));
  Seed("kuv_libraries", "sqthread",
       entry(6, "[MAIN]\r\nCount=1\r\n[1]\r\nName=t\r\nDel=0\r\nType=2\r\nAngleCount=2\r\nAngle1=30\r\nAngle2=60\r\n",
             {}));
}

void OptionSeeds() {
  const fs::path option = fs::path(fuzz::ScratchFolder()) / "Option";
  fs::create_directories(option);
  for (INT kind : {kuv::kDisplayOptionFile, kuv::kPrintHeaderFile, kuv::kFileDialogMemoryFile})
    kuv::CreateOptionFile(kind);
  kuv::SaveDisplayOptions(kuv::tagDisplayOptions{});
  Seed("kuv_option_files", "display", Join({0}, FileBytes(kuv::OptionFilePath(kuv::kDisplayOptionFile).ToUtf8())));
  kuv::tagPrintHeader header;
  header.m_strDesignName = u"rose";
  header.m_strCompany = u"\x4E2D";
  kuv::SavePrintHeader(header);
  Seed("kuv_option_files", "print_header", Join({1}, FileBytes(kuv::OptionFilePath(kuv::kPrintHeaderFile).ToUtf8())));
  kuv::tagFileDialogMemory memory;
  memory.m_strPath = u"/tmp/a.dsn";
  memory.m_nPreview = 1;
  for (INT kind = 0; kind < 3; ++kind) kuv::SaveVnfParaOptionFile(memory, kind);
  Seed("kuv_option_files", "file_dialogs",
       Join({2 | 2 << 4}, FileBytes(kuv::OptionFilePath(kuv::kFileDialogMemoryFile).ToUtf8())));
  const ACCEL keys[] = {{0x0B, 'S', 57603}, {0x09, 'O', 57601}};
  kuv::SaveAcceleratorTable(2, keys, 0);
  kuv::SaveAcceleratorTable(2, keys, 1);
  Seed("kuv_option_files", "accelerators", Join({3}, FileBytes(kuv::AcceleratorFilePath().ToUtf8())));
}

void ParameterSeeds() {
  const fs::path folder(fuzz::ScratchFolder());
  fs::create_directories(folder / "Option");
  fs::create_directories(folder / "Parm");
  std::ofstream(folder / "Option" / "systemPara.opt") << "[Main]\r\nSoftType=0\r\n";
  kuv::SerializeStitchParm(false);
  Seed("kuv_parameter_files", "stitch_parm", Join({0}, FileBytes(folder / "Option" / "systemPara.opt")));
  kuv::SerializePublicParm(false);
  Seed("kuv_parameter_files", "public_parm", Join({1}, FileBytes(folder / "Parm" / "PublicParm.opt")));
  Seed("kuv_parameter_files", "info",
       Join({2}, Text("[Print]\r\nValueInit=1\r\nbZhenCount    =1\r\nstrTitle=Sheet\r\nfBiLi=0.5\r\n"
                      "[Other]\r\nBigCursor=1\r\nBigCursorColor=255\r\n")));
  kuv::InitTextParm(kuv::g_DefaultTextParm);
  kuv::g_DefaultTextParm.m_Lines.AddTail(u"Rose");
  kuv::SerializeObjectParm(false);
  Seed("kuv_parameter_files", "object_parm", Join({3}, FileBytes(folder / "Parm" / "ObjectParm.opt")));
}

void DesignFileSeeds() {
  // The current version as a document writes it (with its preview picture), and the older flavour written without
  // a canvas, so that it stays small.
  for (const bool older : {false, true}) {
    kuv::CTarvellonDoc doc{kuv::CTarvellonDoc::ReaderOnly{}};
    doc.m_bWriteV5 = older ? 1 : 0;
    kuv::tagThread_Para thread;
    kuv::ResetThreadEntry(thread);
    thread.strName = u"丝线";
    thread.nCode = 101;
    doc.m_ThreadPalette.AddTail(thread);
    doc.m_EditState.m_pFileInfo = new kuv::tagDesignFileInfo;
    doc.m_EditState.m_pFileInfo->strName = u"花版";
    kuv::CDesignContent* canvas = doc.m_EditState.m_pCanvas;
    if (older) doc.m_EditState.m_pCanvas = nullptr;
    Seed("kuv_design_file", older ? "design_v5" : "design_8_88",
         Join({0}, Archived([&](CArchive& ar) { doc.ArchiveDesign(ar, FALSE); })));
    doc.m_EditState.m_pCanvas = canvas;
  }
}

void DesignHeaderSeeds() {
  // Blocks of the header's writer (no canvas, so no preview) with the default table and the file information.
  kuv::tagDocEditState state;
  state.m_pDocDefaults = std::make_unique<kuv::tagStitchParmDefaultTable>();
  state.m_pFileInfo = new kuv::tagDesignFileInfo;
  state.m_pFileInfo->strName = u"花版";
  state.m_pFileInfo->strDesigner = u"Kuv";
  kuv::tagDesignFileHeader header;
  const struct {
    double version;
    const char* name;
  } versions[] = {{2.9, "header_2_9"}, {8.6, "header_8_6"}, {8.88, "header_8_88"}};
  for (const auto& v : versions) {
    kuv::g_dDesignFileVersion = v.version;
    Seed("kuv_design_header", v.name, Join({0}, Archived([&](CArchive& ar) {
           kuv::SerializeDesignHeader(ar, &state, &header, nullptr, false);
         })));
  }
  kuv::g_dDesignFileVersion = kuv::kCurrentDesignFileVersion;
  kuv::tagDocEditState::ReleaseMembers(&state);

  // Preview pictures, alone and inside a block of version 2.0.
  plat::Dib trueColour(3, 2, 24);
  std::fill(trueColour.Bits().begin(), trueColour.Bits().end(), BYTE(0x80));
  const Bytes bmp = trueColour.ToBmpBytes();
  Seed("kuv_design_header", "preview_24", Join({1}, bmp));
  plat::Dib paletted(3, 2, 8, {{0, 0, 255, 0}, {255, 255, 255, 0}});
  paletted.Bits()[1] = 1;
  Seed("kuv_design_header", "preview_8", Join({1}, paletted.ToBmpBytes()));
  Seed("kuv_design_header", "block_with_preview", Join({0}, Archived([&](CArchive& ar) {
         ar << 2.0 << INT(1) << INT(6) << 0.2 << 0.3 << INT(bmp.size());
         ar.Write(bmp.data(), UINT(bmp.size()));
       })));
}

void PlintorSeeds() {
  for (BYTE index = 0; index < std::size(fuzz::kPlintorRecords); ++index) {
    char name[32];
    std::snprintf(name, sizeof name, "record%02d", index);
    Seed("plintor_records", name, Join({index}, Archived([&](CArchive& ar) { fuzz::kPlintorRecords[index](ar); })));
  }
  plintor::RegisterObjectClasses();
  plintor::CPolyLine polyline;
  Seed("plintor_objects", "polyline", Join({0}, Archived([&](CArchive& ar) { ar << &polyline; })));
  plintor::CVectorPattern pattern;
  Seed("plintor_objects", "vector_pattern", Join({0}, Archived([&](CArchive& ar) { ar << &pattern; })));
  plintor::CPolygon polygon;
  for (const POINT p : {POINT{100, 0}, POINT{195, 69}, POINT{159, 181}, POINT{41, 181}, POINT{5, 69}, POINT{100, 0}})
    polygon.m_points.AddTail(plintor::CCurvePoint(p, plintor::NODE_STRAIGHT, 0));
  Seed("plintor_objects", "polygon", Join({0}, Archived([&](CArchive& ar) { ar << &polygon; })));
  plintor::CTBezier bezier;
  plintor::CSpline spline;
  plintor::CSpiral spiral;
  for (const POINT p : {POINT{0, 0}, POINT{10, -30}, POINT{40, -30}, POINT{50, 0}}) {
    bezier.AddPoint(p.x, p.y, 0, 0);
    spline.AddPoint(p.x, p.y, spline.m_points.IsEmpty() ? plintor::NODE_STRAIGHT : plintor::NODE_SPLINE, 0);
    spiral.AddPoint(p.x, p.y, 0, 0);
  }
  Seed("plintor_objects", "bezier", Join({0}, Archived([&](CArchive& ar) { ar << &bezier; })));
  Seed("plintor_objects", "spline", Join({0}, Archived([&](CArchive& ar) { ar << &spline; })));
  Seed("plintor_objects", "spiral", Join({0}, Archived([&](CArchive& ar) { ar << &spiral; })));
  plintor::CCircle circle(-40, 300, 12.5);
  circle.SetStartAngle(33.0);
  Seed("plintor_objects", "circle", Join({0}, Archived([&](CArchive& ar) { ar << &circle; })));
  Bytes head = {1, 0x2C, 0x01, 0, 0};
  const Bytes signature = Text("TARVELLON_EMBROIDERY_DATA_FILE");
  Seed("plintor_objects", "design_head", Join(head, signature));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <corpus folder>\n");
    return 2;
  }
  g_root = argv[1];
  ArchiveSeeds();
  ProfileSeeds();
  RegistrySeeds();
  TextSeeds();
  PictureSeeds();
  ParmSeeds();
  RecordSeeds();
  SideBlockSeeds();
  ClipboardSeeds();
  MotifSeeds();
  FontSeeds();
  DxfSeeds();
  LibrarySeeds();
  OptionSeeds();
  ParameterSeeds();
  DesignHeaderSeeds();
  DesignFileSeeds();
  PlintorSeeds();
  return 0;
}
