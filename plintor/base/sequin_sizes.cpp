#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

// Millimetres to internal units and back.
double Converted(double v, int toMM) { return toMM ? v * g_dInternalUnitMM : v / g_dInternalUnitMM; }

// A value that is not a number fails every test.
bool InRange(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

tagSEQUIN_SIZE_PARA g_SequinSizePara;

tagSEQUIN_MOTIF_BLOCK& InitSequinMotifBlock(tagSEQUIN_MOTIF_BLOCK& block) {
  static constexpr double kDefaults[8] = {8.9, 4.94, 0.0, 0.0, 1.22, 0.4, 2.02, 4.94};
  for (int i = 0; i < 8; ++i) block.d[i] = kDefaults[i];
  return block;
}

tagSEQUIN_MOTIF_BLOCK& ConvertSequinMotifBlock(tagSEQUIN_MOTIF_BLOCK& block, int toMM) {
  for (int i : {0, 1, 4, 5, 7}) block.d[i] = Converted(block.d[i], toMM);
  block.d[6] = block.d[5] * 2 + block.d[4];
  return block;
}

void InitSequinShapeTriple(double triple[3]) {
  triple[0] = 1.5;
  triple[1] = 7.0;
  triple[2] = 0.65;
}

tagSEQUIN_SIZE_PARA& InitSequinSizePara(tagSEQUIN_SIZE_PARA& para) {
  para.sizes[0] = {6.75, 1.65};
  for (int i = 1; i < kSequinSizes; ++i) para.sizes[i] = {5.0, 1.22};
  for (double(&triple)[3] : para.shapes) InitSequinShapeTriple(triple);
  for (tagSEQUIN_MOTIF_BLOCK& block : para.motifs) InitSequinMotifBlock(block);
  return para;
}

void ScaleSequinDiameters(tagSEQUIN_DIAMETERS sizes[kSequinSizes], int toMM) {
  for (int i = 0; i < kSequinSizes; ++i) {
    sizes[i].dOuter = Converted(sizes[i].dOuter, toMM);
    sizes[i].dInner = Converted(sizes[i].dInner, toMM);
  }
}

void ScaleSequinShapeTriple(double triple[3], int toMM) {
  for (int i = 0; i < 3; ++i) triple[i] = Converted(triple[i], toMM);
}

tagSEQUIN_MOTIF_BLOCK& ConvertSequinSizePara(tagSEQUIN_SIZE_PARA& para, int toMM) {
  ScaleSequinDiameters(para.sizes, toMM);
  for (double(&triple)[3] : para.shapes) ScaleSequinShapeTriple(triple, toMM);
  for (tagSEQUIN_MOTIF_BLOCK& block : para.motifs) ConvertSequinMotifBlock(block, toMM);
  return para.motifs[kSequinSizes - 1];
}

int ValidateSequinSizePara(const tagSEQUIN_SIZE_PARA& para) {
  for (const tagSEQUIN_DIAMETERS& size : para.sizes) {
    if (!InRange(size.dOuter, 1.0, 100.0)) return 0;
    if (!(size.dInner >= 0.1) || !(size.dInner < size.dOuter)) return 0;
  }
  return 1;
}

}  // namespace plintor
