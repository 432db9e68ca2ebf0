#pragma once
// One block of the ephemeris file as the reader judges it before it serves positions from it.
//
// A block stands in its place when its day number and its date are those of its place in the
// file. That says nothing about the 254 integers before them: a lost page of a copy leaves a run
// of zeros inside a block whose day number and date survive, and other bytes may lie over some
// of its samples. The samples the writer leaves are positions of real bodies, which tells them
// from such bytes (layout in core/ephemeris.h):
// - No body's sample is a longitude and a declination both exactly 0. A run of zero bytes that
//   covers a whole sample of a body leaves one, and any run of 15 bytes or more within the
//   integers 0-219 does. (A longitude or a declination alone may well be 0 somewhere.)
// - Each body's samples run smoothly: the fourth differences of the Sun's and of Mercury's to
//   Saturn's five samples stay within about four times the largest in the file the writer makes
//   for 1800-2399, the motion between the two samples of each slot within twice that file's
//   largest, and the Moon's steps between its sixty samples within the motion the Moon has (a
//   little wider than that file's range). A sample of other bytes breaks that.
// - Chiron's day-5 declination (integer 219) is the last integer of a body before the empty
//   slots 10-17: a run of zeros that begins inside it touches nothing else the block can show,
//   and leaves it a small non-negative number. A block whose integer 219 lies in [0, 65536) has
//   Chiron's samples judged together with those of the neighbouring blocks.
// A run of zeros over the end of a block changes its date or its day number (or nothing); one that
// ends fewer than 8 bytes into the next block changes there only the Sun's first sample, which a
// read takes only together with the block before. So every read that a run of 15 zero bytes or
// more changes meets a refused block, but where the run changes Chiron's day-5 declination alone
// by less than about 0.0003 degree (Chiron that close to the equator: once in the file of
// 1800-2399). Other bytes are found as far as they break the smoothness: a sample they happen to
// leave within the bounds passes.
#include <array>
#include <cstdint>

namespace TEV64vmqxcommA1 {

/// One block of the ephemeris file: 256 integers, decoded from little-endian.
using TEphemerisBlock = std::array<int32_t, 256>;

/// Whether block k of a file whose block 0 begins on day first stands in its place: its day
/// number is first + 10k (as the int32 field holds it), its date field is the Gregorian date of
/// that day, and every declination lies within 90 degrees.
[[nodiscard]] bool EphemerisBlockInPlace(const TEphemerisBlock& b, int64_t k, int32_t first) noexcept;

/// Whether the samples of a block look as the writer leaves them: no body's sample (integers
/// 0-219) is (0, 0), and each body's samples run smoothly within the block (see above).
[[nodiscard]] bool EphemerisBlockSamplesWhole(const TEphemerisBlock& b) noexcept;

/// Whether the block alone cannot vouch for Chiron's day-5 declination (integer 219 in
/// [0, 65536), as a run of zeros that begins inside it leaves it).
[[nodiscard]] bool EphemerisBlockNeedsNeighbours(const TEphemerisBlock& b) noexcept;

/// Whether Chiron's samples of b run smoothly with those of the blocks before and after it
/// (nullptr for a neighbour that does not exist or is itself damaged): fourth differences with
/// both, third differences with one; true with none, since then every read that needs b also
/// needs a damaged block.
[[nodiscard]] bool EphemerisChironSmooth(const TEphemerisBlock* before, const TEphemerisBlock& b,
                                         const TEphemerisBlock* after) noexcept;

}  // namespace TEV64vmqxcommA1
