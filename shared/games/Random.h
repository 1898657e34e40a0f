#pragma once
#include <QtGlobal>

#include <functional>

// The process-wide pseudo-random generator every random choice of the programs shares.
//
// It is a 32-bit linear congruential generator: each draw first steps the seed to
//   seed = seed * 134775813 + 1   (mod 2^32)
// and a draw below n returns (seed * n) div 2^32, the product taken in 64 bits.
// The sequence is part of the programs' behaviour (tests replay it from a known seed),
// so it must not be replaced by a "better" generator.
//
// Reseeding takes the low 32 bits of a high-resolution clock (nanoseconds of a
// monotonic clock); most generating handlers reseed before they draw. Tests set the
// seed directly or replace the clock.
//
// Meant for the user-interface thread. Calls from several threads are free of data
// races but then share and interleave one sequence.
namespace Random {

// A whole number in 0 .. n-1. n <= 0 gives 0 (still stepping the seed), so a range
// that has run empty draws 0, as the urn-like callers expect.
int below(int n);

// The seed after the last step; setSeed starts a known sequence.
quint32 seed();
void setSeed(quint32 seed);

// Seed from the low 32 bits of the reseed clock.
void reseed();

// While one lives, only the first reseed() reads the clock; the later ones (every urn a
// handler creates) go on with the same sequence, so the draws of one player action never
// share a seed. Nested scopes join the outermost one. User-interface thread only.
//
//     Random::OneReseedScope once;   // at the start of the click handler
class OneReseedScope {
public:
    OneReseedScope();
    ~OneReseedScope();
    OneReseedScope(const OneReseedScope &) = delete;
    OneReseedScope &operator=(const OneReseedScope &) = delete;
};

// The reseed clock returns a tick count of which the low 32 bits become the seed.
// Passing an empty function puts the default monotonic nanosecond clock back.
// Returns the clock in use before.
using Clock = std::function<quint64()>;
Clock setClock(Clock clock);

// The seed the generator steps to from `seed` (one draw), for code that must predict it.
constexpr quint32 next(quint32 seed) { return seed * 134775813u + 1u; }
// The value a draw below n gives once the seed has been stepped to `steppedSeed`.
constexpr int scale(quint32 steppedSeed, int n)
{
    return n <= 0 ? 0 : int((quint64(steppedSeed) * quint64(n)) >> 32);
}

} // namespace Random
