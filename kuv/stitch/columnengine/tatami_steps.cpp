#include "kuv/stitch/columnengine/tatami_steps.h"

#include <algorithm>
#include <cmath>

#include "platform/base/crand.h"

namespace kuv::columnengine {

namespace {

constexpr double kSmallestStepShare = 0.01;

}  // namespace

TatamiStepSource::TatamiStepSource(double length, double minimum, double share) : m_length(length) {
  if (!(share > 0)) return;
  m_random = true;
  for (double& value : m_table) value = plat::crt_rand() / 32767.0;
  m_span = std::max(length * share, minimum);
  m_base = length - m_span;
}

double TatamiStepSource::Next() {
  if (!m_random) return m_length;
  const double step = m_base + m_table[plat::crt_rand() % kTableSize] * m_span;
  return std::max(step, m_length * kSmallestStepShare);
}

double RaiseIntoStitch(double f, double length) {
  if (f > 0) return f;
  // Whole lengths at once, then single ones for what rounding left.
  f += length * std::floor(-f / length);
  while (f <= 0) f += length;
  return f;
}

}  // namespace kuv::columnengine
