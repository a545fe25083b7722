#include "pixconv32/core/premultiply_row.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// Two pixels, one 16-bit lane per byte: R G B A R G B A in, B' G' R' A out.
__m128i PremultiplyTwo(__m128i pixels) {
  const __m128i alpha =
      _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  // colour * alpha fits 16 bits (at most 65025), and for every such t,
  // (t + 1 + (t >> 8)) >> 8 is t / 255 rounded down.
  const __m128i t = _mm_mullo_epi16(pixels, alpha);
  __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
  q = _mm_shufflehi_epi16(_mm_shufflelo_epi16(q, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  return _mm_or_si128(_mm_andnot_si128(alphaLanes, q), _mm_and_si128(alphaLanes, pixels));
}
#endif

}  // namespace

void premultiply_row(const std::uint8_t* rgba, std::uint8_t* bgra, std::size_t pixels) {
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= pixels; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + 4 * i));
    const __m128i low = PremultiplyTwo(_mm_unpacklo_epi8(four, zero));
    const __m128i high = PremultiplyTwo(_mm_unpackhi_epi8(four, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bgra + 4 * i), _mm_packus_epi16(low, high));
  }
#endif
  for (; i < pixels; ++i) {
    const std::uint8_t* src = rgba + 4 * i;
    std::uint8_t* dst = bgra + 4 * i;
    const std::uint8_t a = src[3];
    dst[0] = premultiply(src[2], a);
    dst[1] = premultiply(src[1], a);
    dst[2] = premultiply(src[0], a);
    dst[3] = a;
  }
}
