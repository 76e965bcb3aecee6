// The C runtime's rand()/srand() as the 32-bit Microsoft runtime computed them: stitch engines divide by 32767
// and take % 100, so both the range and the sequence matter. glibc's rand() must never stand in.
#pragma once

namespace plat {

constexpr int RAND_MAX_CRT = 0x7FFF;

// Seeds the single process-wide generator (the runtime kept one per thread; the Parts assume one shared state).
void crt_srand(unsigned seed);
// Next value in 0..RAND_MAX_CRT. Before any crt_srand the seed is 1.
int crt_rand();
// Tests start from a known point with this; the same as crt_srand.
inline void SeedRandomForTest(unsigned seed) { crt_srand(seed); }

}  // namespace plat
