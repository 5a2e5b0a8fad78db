#include "platform/canvas.h"

#include "platform/shrink_paths.h"
#include "platform/text.h"

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// On x86-64 the shrink also has a way for processors with AVX2 (most of those in use), chosen
// when the program runs, so that the build itself asks nothing beyond the baseline.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define FARHAVEN_SHRINK_AVX2 1
#include <immintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

Canvas::Canvas(SDL_Surface* target, int originX, int originY, Rect clip)
    : target_(target), ox_(originX), oy_(originY),
      clip_(Intersection(clip, Rect{0, 0, target->w, target->h})) {}

Canvas Canvas::Sub(int x, int y, int w, int h) const {
  Canvas c(*this);
  c.ox_ += x;
  c.oy_ += y;
  c.clip_ = Intersection(clip_, Rect{c.ox_, c.oy_, w, h});
  return c;
}

void Canvas::Fill(Rect r, Color c) {
  const Rect a = Intersection(Rect{r.x + ox_, r.y + oy_, r.w, r.h}, clip_);
  if (a.w <= 0 || a.h <= 0) return;
  SDL_Rect sr{a.x, a.y, a.w, a.h};
  SDL_FillRect(target_, &sr, SDL_MapRGB(target_->format, c.r, c.g, c.b));
}

void Canvas::Dim(Rect r) {
  const Rect a = Intersection(Rect{r.x + ox_, r.y + oy_, r.w, r.h}, clip_);
  if (a.w <= 0 || a.h <= 0 || target_->format->BytesPerPixel != 4) return;
  SDL_LockSurface(target_);
  for (int y = a.y; y < a.y + a.h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target_->pixels) + y * target_->pitch);
    // Each colour channel at a third of its brightness; the alpha byte stays.
    for (int x = a.x; x < a.x + a.w; ++x) {
      const std::uint32_t p = row[x];
      row[x] = (p & 0xFF000000u) | (((p >> 16 & 0xFF) / 3) << 16) | (((p >> 8 & 0xFF) / 3) << 8) | ((p & 0xFF) / 3);
    }
  }
  SDL_UnlockSurface(target_);
}

void Canvas::Frame(Rect r, Color c, int width) {
  width = std::min({width, r.w, r.h});
  if (width <= 0) return;
  Fill(Rect{r.x, r.y, r.w, width}, c);
  Fill(Rect{r.x, r.y + r.h - width, r.w, width}, c);
  Fill(Rect{r.x, r.y, width, r.h}, c);
  Fill(Rect{r.x + r.w - width, r.y, width, r.h}, c);
}

void Canvas::Draw(SDL_Surface* picture, Rect dst) {
  if (!picture || Empty() || dst.w <= 0 || dst.h <= 0) return;
  SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
  SDL_SetClipRect(target_, &clip);
  SDL_Rect d{dst.x + ox_, dst.y + oy_, dst.w, dst.h};
  if (dst.w == picture->w && dst.h == picture->h)
    SDL_BlitSurface(picture, nullptr, target_, &d);
  else
    SDL_BlitScaled(picture, nullptr, target_, &d);
  SDL_SetClipRect(target_, nullptr);
}

void Canvas::DrawAlong(SDL_Surface* picture, Rect box, int rise, int fadingEnd) {
  const int band = box.h - std::abs(rise);
  if (!picture || Empty() || box.w <= 0 || band <= 0 || picture->w <= 0 || picture->h <= 0) return;
  SDL_Surface* source = picture;
  if (picture->format->format != SDL_PIXELFORMAT_ARGB8888)
    source = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!source) return;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(picture, &mode);
  const bool keyed = mode == SDL_BLENDMODE_BLEND;  // a see-through picture's keyed pixels have alpha 0
  SDL_Surface* out = target_;
  const bool direct = out->format->format == SDL_PIXELFORMAT_ARGB8888 || out->format->format == SDL_PIXELFORMAT_RGB888;
  if (!direct) {
    SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_SetClipRect(target_, &clip);
    SDL_Rect d{box.x + ox_, box.y + oy_ + std::max(0, -rise), box.w, band};
    SDL_BlitScaled(picture, nullptr, target_, &d);  // a target of another format gets it level
    SDL_SetClipRect(target_, nullptr);
    if (source != picture) SDL_FreeSurface(source);
    return;
  }
  SDL_LockSurface(source);
  SDL_LockSurface(out);
  const auto* src = static_cast<const std::uint8_t*>(source->pixels);
  auto* dst = static_cast<std::uint8_t*>(out->pixels);
  const int left = std::max(box.x + ox_, clip_.x), right = std::min(box.x + ox_ + box.w, clip_.x + clip_.w);
  const int top = std::max(box.y + oy_, clip_.y), bottom = std::min(box.y + oy_ + box.h, clip_.y + clip_.h);
  const double rowsPerPixel = double(source->h) / band;
  for (int x = left; x < right; ++x) {
    const int i = x - box.x - ox_;
    const int column = static_cast<int>(std::int64_t{i} * source->w / box.w);
    // The band's top at this column's middle, from the box's top.
    const double bandTop = (rise < 0 ? -rise : 0) + rise * (i + 0.5) / box.w;
    // How much of the band shows in this column: all of it but near a fading end.
    const double toEnd = fadingEnd > 0 ? box.w - (i + 0.5) : fadingEnd < 0 ? i + 0.5 : box.w;
    const double shown = std::clamp(toEnd / (box.w * 0.1), 0.0, 1.0);
    for (int y = top; y < bottom; ++y) {
      // The picture's row under this pixel's middle, read between the two rows nearest it.
      const double v = (y - box.y - oy_ + 0.5 - bandTop) * rowsPerPixel - 0.5;
      if (v <= -1 || v >= source->h) continue;
      const int r0 = static_cast<int>(std::floor(v));
      const double t = v - r0;
      double a = 0, red = 0, green = 0, blue = 0;
      for (const auto& [row, weight] : {std::pair{r0, 1 - t}, std::pair{r0 + 1, t}}) {
        if (row < 0 || row >= source->h || weight <= 0) continue;
        std::uint32_t p;
        std::memcpy(&p, src + row * source->pitch + column * 4, 4);
        const double alpha = keyed ? (p >> 24) / 255.0 : 1.0;
        a += weight * alpha;
        red += weight * alpha * ((p >> 16) & 0xFF);
        green += weight * alpha * ((p >> 8) & 0xFF);
        blue += weight * alpha * (p & 0xFF);
      }
      red *= shown, green *= shown, blue *= shown, a *= shown;
      if (a <= 0) continue;
      std::uint8_t* to = dst + y * out->pitch + x * 4;
      std::uint32_t q;
      std::memcpy(&q, to, 4);
      auto mixed = [&](double premultiplied, int shift) {
        return static_cast<std::uint32_t>(std::lround(premultiplied + (1 - a) * ((q >> shift) & 0xFF))) << shift;
      };
      q = (q & 0xFF000000u) | mixed(red, 16) | mixed(green, 8) | mixed(blue, 0);
      std::memcpy(to, &q, 4);
    }
  }
  SDL_UnlockSurface(out);
  SDL_UnlockSurface(source);
  if (source != picture) SDL_FreeSurface(source);
}

void Canvas::DrawText(SDL_Surface* text, int x, int y) {
  if (text) Draw(text, Rect{x, y, text->w, text->h});
}

void Canvas::Placeholder(Rect r, std::string_view fileName) {
  Fill(r, Rgb(64, 0, 64));
  Frame(r, Rgb(255, 0, 255), 2);
  // A diagonal cross of small squares marks the box even when it is too small for the name.
  const int steps = std::max(r.w, r.h) / 3;
  for (int i = 0; i <= steps; ++i) {
    const int x = r.x + r.w * i / std::max(steps, 1), y = r.y + r.h * i / std::max(steps, 1);
    Fill(Rect{x - 1, y - 1, 2, 2}, Rgb(255, 0, 255));
    Fill(Rect{r.x + r.w - (x - r.x) - 1, y - 1, 2, 2}, Rgb(255, 0, 255));
  }
  Font f;
  f.size = 7;
  f.color = colors::White;
  if (SDL_Surface* t = TextCache::Get(f, fileName.empty() ? "?" : fileName, colors::White)) {
    Fill(Rect{r.x + 3, r.y + 3, std::min(t->w, r.w - 6), std::min(t->h, r.h - 6)},
         Rgb(64, 0, 64));
    Sub(r.x + 3, r.y + 3, r.w - 6, r.h - 6).DrawText(t, 0, 0);
  }
}

namespace {

// How target pixel i of a row (or column) of `to` pixels takes its share of `from` source pixels:
// the source pixels from `first` on, with weights in 256ths that add up to 256.
struct Span {
  int first = 0;
  std::vector<std::uint32_t> weights;
};

Span SpanOf(int i, int from, int to) {
  const double step = double(from) / to;
  const double begin = i * step, end = std::min<double>(from, (i + 1) * step);
  Span span;
  span.first = std::min(from - 1, int(std::floor(begin)));
  std::uint32_t total = 0;
  std::size_t largest = 0;
  for (int c = span.first; c < from && c < end; ++c) {
    const double cover = std::min<double>(c + 1, end) - std::max<double>(c, begin);
    const auto w = static_cast<std::uint32_t>(std::lround(cover / step * 256));
    span.weights.push_back(w);
    total += w;
    if (w > span.weights[largest]) largest = span.weights.size() - 1;
  }
  // Rounding leaves the sum a little off 256: the largest share takes the difference.
  span.weights[largest] = span.weights[largest] + 256 - total;
  return span;
}

// The shares of every row and column of a frame of one size, worked out once for that size: a
// window keeps its size for many frames, and working them out again cost as much as the drawing.
struct ShrinkShares {
  int sourceW = 0, sourceH = 0, frameW = 0, frameH = 0;
  // Each target row's source rows, from rowFirst[j], with weights rowWeights[rowStart[j]] up to
  // rowWeights[rowStart[j + 1]].
  std::vector<int> rowFirst;
  std::vector<std::size_t> rowStart;
  std::vector<std::uint32_t> rowWeights;
  // Each target column's source columns, every column padded with zero weights to the widest
  // (rounded up to an even number, so that they go in pairs): the first of them at
  // columnFirst[i], its weights columnWeights[i * widest] on.
  std::size_t widest = 2;
  std::vector<int> columnFirst;
  std::vector<std::uint32_t> columnWeights;

  ShrinkShares(int sw, int sh, int fw, int fh) : sourceW(sw), sourceH(sh), frameW(fw), frameH(fh) {
    rowStart.push_back(0);
    for (int j = 0; j < fh; ++j) {
      const Span span = SpanOf(j, sh, fh);
      rowFirst.push_back(span.first);
      rowWeights.insert(rowWeights.end(), span.weights.begin(), span.weights.end());
      rowStart.push_back(rowWeights.size());
    }
    std::vector<Span> columns;
    for (int i = 0; i < fw; ++i) {
      columns.push_back(SpanOf(i, sw, fw));
      widest = std::max(widest, columns.back().weights.size());
    }
    widest += widest % 2;
    const int right = std::min(sw, columns.back().first + static_cast<int>(widest));
    columnWeights.assign(columns.size() * widest, 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const Span& span = columns[i];
      // A padded column near the right edge starts further left, so that it reads no further.
      const int first = std::min(span.first, right - static_cast<int>(widest));
      columnFirst.push_back(first);
      for (std::size_t c = 0; c < span.weights.size(); ++c)
        columnWeights[i * widest + static_cast<std::size_t>(span.first - first) + c] = span.weights[c];
    }
    // The same weights in pairs, each pair repeated for the four channels: w0 w1 w0 w1 w0 w1 w0 w1.
    pairWeights.reserve(columnWeights.size() * 4);
    for (std::size_t k = 0; k < columnWeights.size(); k += 2)
      for (int channel = 0; channel < 4; ++channel) {
        pairWeights.push_back(static_cast<std::int16_t>(columnWeights[k]));
        pairWeights.push_back(static_cast<std::int16_t>(columnWeights[k + 1]));
      }
  }
  std::vector<std::int16_t> pairWeights;
};

// Each column's sums start at kSumOffset, so that a sum s (at most 255 x 256) stands in 16 bits as
// s - 32768 read as a signed number: the form the processor's paired multiply-add takes.
constexpr std::uint16_t kSumOffset = 0x8000;

#if defined(__SSE2__)
// The weighted sum of `Pairs` pairs of columns from `from`, all four channels: the two columns'
// sums interleaved (b0 b1 g0 g1 ...) and multiplied by their weights in pairs give each channel's
// share of both in a 32-bit lane. The weights add up to 256, so the offset takes away the sums'
// 32768 x 256; 32768 more rounds. Each lane then holds its channel's average in 65536ths.
template <int Pairs>
__m128i ShrunkPixel(const std::uint16_t* from, const std::int16_t* weights) {
  __m128i total = _mm_set1_epi32(32768 * 256 + 32768);
  for (int c = 0; c < Pairs; ++c, from += 8, weights += 8) {
    const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i paired = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights));
    total = _mm_add_epi32(total, _mm_madd_epi16(paired, w));
  }
  return _mm_srli_epi32(total, 16);
}

// ShrinkAcross for columns of `Pairs` pairs, two target pixels at a time.
template <int Pairs>
void ShrinkAcrossInPairs(const std::uint16_t* sums, int left, const int* columnFirst,
                         const std::int16_t* weights, int count, std::uint8_t* pixels) {
  constexpr int kStride = Pairs * 8;
  int i = 0;
  for (; i + 2 <= count; i += 2, pixels += 8, weights += 2 * kStride) {
    const __m128i a = ShrunkPixel<Pairs>(sums + (columnFirst[i] - left) * 4, weights);
    const __m128i b = ShrunkPixel<Pairs>(sums + (columnFirst[i + 1] - left) * 4, weights + kStride);
    const __m128i words = _mm_packs_epi32(a, b);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(words, words));
  }
  if (i < count) {
    const __m128i a = ShrunkPixel<Pairs>(sums + (columnFirst[i] - left) * 4, weights);
    const __m128i words = _mm_packs_epi32(a, a);
    const std::int32_t pixel = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
    std::memcpy(pixels, &pixel, sizeof pixel);
  }
}
#endif

#if defined(FARHAVEN_SHRINK_AVX2)
// Sixteen bytes from `low` and sixteen from `high` in one register.
__attribute__((target("avx2"))) inline __m256i LoadBoth(const void* low, const void* high) {
  return _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(static_cast<const __m128i*>(low))),
      _mm_loadu_si128(static_cast<const __m128i*>(high)), 1);
}

// ShrinkAcrossInPairs with twice the width: two target pixels side by side in one register.
template <int Pairs>
__attribute__((target("avx2"))) void ShrinkAcrossInPairsAvx2(
    const std::uint16_t* sums, int left, const int* columnFirst, const std::int16_t* weights,
    int count, std::uint8_t* pixels) {
  constexpr int kStride = Pairs * 8;
  int i = 0;
  for (; i + 2 <= count; i += 2, pixels += 8, weights += 2 * kStride) {
    const std::uint16_t* a = sums + (columnFirst[i] - left) * 4;
    const std::uint16_t* b = sums + (columnFirst[i + 1] - left) * 4;
    __m256i total = _mm256_set1_epi32(32768 * 256 + 32768);
    for (int c = 0; c < Pairs; ++c) {
      const __m256i two = LoadBoth(a + 8 * c, b + 8 * c);
      const __m256i paired = _mm256_unpacklo_epi16(two, _mm256_srli_si256(two, 8));
      const __m256i w = LoadBoth(weights + 8 * c, weights + kStride + 8 * c);
      total = _mm256_add_epi32(total, _mm256_madd_epi16(paired, w));
    }
    total = _mm256_srli_epi32(total, 16);
    const __m128i words =
        _mm_packs_epi32(_mm256_castsi256_si128(total), _mm256_extracti128_si256(total, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(words, words));
  }
  if (i < count) ShrinkAcrossInPairs<Pairs>(sums, left, columnFirst + i, weights, 1, pixels);
}

bool ProcessorHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// The path DrawShrunk takes: the fastest this build and this processor run.
ShrinkPath FastestShrinkPath() {
#if defined(FARHAVEN_SHRINK_AVX2)
  if (ProcessorHasAvx2()) return ShrinkPath::Avx2;
#endif
#if defined(__SSE2__)
  return ShrinkPath::Sse2;
#else
  return ShrinkPath::Plain;
#endif
}

// One target row: pixel i of `pixels` is the weighted average of the columns of `sums` (four
// channels each, kSumOffset added) that target column firstColumn + i covers.
void ShrinkAcross(ShrinkPath path, const std::uint16_t* sums, int left, const ShrinkShares& shares,
                  std::size_t firstColumn, int count, std::uint8_t* pixels) {
  const std::size_t widest = shares.widest;
  const int* columnFirst = shares.columnFirst.data() + firstColumn;
#if defined(__SSE2__)
  // The vector unit's way, for every column width a window of half the screen's size or more has.
  const std::int16_t* pairs = shares.pairWeights.data() + firstColumn * widest * 4;
#if defined(FARHAVEN_SHRINK_AVX2)
  if (path == ShrinkPath::Avx2) {
    switch (widest) {
      case 2: ShrinkAcrossInPairsAvx2<1>(sums, left, columnFirst, pairs, count, pixels); return;
      case 4: ShrinkAcrossInPairsAvx2<2>(sums, left, columnFirst, pairs, count, pixels); return;
      case 6: ShrinkAcrossInPairsAvx2<3>(sums, left, columnFirst, pairs, count, pixels); return;
      default: break;
    }
  }
#endif
  if (path != ShrinkPath::Plain) {
    switch (widest) {
      case 2: ShrinkAcrossInPairs<1>(sums, left, columnFirst, pairs, count, pixels); return;
      case 4: ShrinkAcrossInPairs<2>(sums, left, columnFirst, pairs, count, pixels); return;
      case 6: ShrinkAcrossInPairs<3>(sums, left, columnFirst, pairs, count, pixels); return;
      default: break;
    }
  }
#else
  (void)path;
#endif
  const std::uint32_t* weights = shares.columnWeights.data() + firstColumn * widest;
  for (int i = 0; i < count; ++i, pixels += 4) {
    const std::uint16_t* from = sums + (columnFirst[i] - left) * 4;
    // The four channels' sums of one column as two 64-bit words of two 32-bit lanes each
    // (channels 0 and 2, 1 and 3, read in the machine's little-endian order): a lane holds at
    // most 255 x 256 x 256.
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kLanes = 0x0000ffff0000ffffULL, kHalf = 0x0000800000008000ULL;
    constexpr std::uint64_t kOffsets = 0x8000800080008000ULL;
    std::uint64_t even = kHalf, odd = kHalf;
    for (std::size_t c = 0; c < widest; ++c, from += 4, ++weights) {
      std::uint64_t four = 0;
      std::memcpy(&four, from, sizeof four);
      four ^= kOffsets;
      even += *weights * (four & kLanes);
      odd += *weights * ((four >> 16) & kLanes);
    }
    pixels[0] = static_cast<std::uint8_t>(even >> 16);
    pixels[1] = static_cast<std::uint8_t>(odd >> 16);
    pixels[2] = static_cast<std::uint8_t>(even >> 48);
    pixels[3] = static_cast<std::uint8_t>(odd >> 48);
  }
}

// The shares of the last size drawn. One thread draws.
const ShrinkShares& SharesFor(int sw, int sh, int fw, int fh) {
  static std::optional<ShrinkShares> last;
  if (!last || last->sourceW != sw || last->sourceH != sh || last->frameW != fw || last->frameH != fh)
    last.emplace(sw, sh, fw, fh);
  return *last;
}

// to[k] = start[k] + w * from[k] for k < n, in blocks of a fixed length that the compiler turns
// into vector instructions, then the rest one by one; start is either `to` itself or one value.
template <class Start>
void AddWeighted(std::uint16_t* __restrict to, const std::uint8_t* __restrict from, std::uint16_t w,
                 std::size_t n, Start start) {
  constexpr std::size_t kBlock = 16;
  std::size_t k = 0;
  for (; k + kBlock <= n; k += kBlock)
    for (std::size_t b = 0; b < kBlock; ++b)
      to[k + b] = static_cast<std::uint16_t>(start(to[k + b]) + w * from[k + b]);
  for (; k < n; ++k) to[k] = static_cast<std::uint16_t>(start(to[k]) + w * from[k]);
}

#if defined(FARHAVEN_SHRINK_AVX2)
// The same, compiled for AVX2: a block in one instruction of each kind.
template <class Start>
__attribute__((target("avx2"))) void AddWeightedAvx2(std::uint16_t* __restrict to,
                                                     const std::uint8_t* __restrict from,
                                                     std::uint16_t w, std::size_t n, Start start) {
  constexpr std::size_t kBlock = 16;
  std::size_t k = 0;
  for (; k + kBlock <= n; k += kBlock)
    for (std::size_t b = 0; b < kBlock; ++b)
      to[k + b] = static_cast<std::uint16_t>(start(to[k + b]) + w * from[k + b]);
  for (; k < n; ++k) to[k] = static_cast<std::uint16_t>(start(to[k]) + w * from[k]);
}
#endif

}  // namespace

std::string_view ShrinkPathName(ShrinkPath path) {
  switch (path) {
    case ShrinkPath::Plain: return "plain";
    case ShrinkPath::Sse2: return "SSE2";
    case ShrinkPath::Avx2: return "AVX2";
  }
  return "?";
}

std::vector<ShrinkPath> ShrinkPathsHere() {
  std::vector<ShrinkPath> paths;
  for (ShrinkPath path : {ShrinkPath::Plain, ShrinkPath::Sse2, ShrinkPath::Avx2})
    if (path <= FastestShrinkPath()) paths.push_back(path);
  return paths;
}

namespace {

// Where a drawing of `part` into `target` writes its 32-bit pixels: straight into the target when
// its format is 32-bit ARGB or RGB (the alpha byte ignored), else into a part-sized ARGB surface
// that Finish has SDL convert into the target.
class PartPixels {
 public:
  PartPixels(SDL_Surface* target, Rect part) : target_(target), part_(part) {
    const Uint32 format = target->format->format;
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
      out_ = target;
      return;
    }
    out_ = SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888);
    ox_ = part.x;
    oy_ = part.y;
  }
  PartPixels(const PartPixels&) = delete;
  PartPixels& operator=(const PartPixels&) = delete;

  bool Ready() const { return out_ != nullptr; }
  void Lock() { SDL_LockSurface(out_); }
  // The first byte of the target's pixel (x, y) of the part; between Lock and Finish.
  std::uint8_t* At(int x, int y) const {
    return static_cast<std::uint8_t*>(out_->pixels) + (y - oy_) * out_->pitch + (x - ox_) * 4;
  }
  // Unlocks, and brings a converted part into the target.
  void Finish() {
    SDL_UnlockSurface(out_);
    if (out_ == target_) return;
    SDL_SetSurfaceBlendMode(out_, SDL_BLENDMODE_NONE);
    SDL_Rect to{part_.x, part_.y, part_.w, part_.h};
    SDL_BlitSurface(out_, nullptr, target_, &to);
    SDL_FreeSurface(out_);
    out_ = nullptr;
  }

 private:
  SDL_Surface* target_;
  Rect part_;
  SDL_Surface* out_ = nullptr;
  int ox_ = 0, oy_ = 0;
};

}  // namespace

void DrawShrunk(SDL_Surface* source, SDL_Surface* target, Rect frame, Rect part) {
  DrawShrunkAlong(FastestShrinkPath(), source, target, frame, part);
}

void DrawShrunkAlong(ShrinkPath path, SDL_Surface* source, SDL_Surface* target, Rect frame, Rect part) {
  path = std::min(path, FastestShrinkPath());
  part = Intersection(part, Intersection(frame, Rect{0, 0, target->w, target->h}));
  if (part.w <= 0 || part.h <= 0 || frame.w > source->w || frame.h > source->h) return;
  const ShrinkShares& shares = SharesFor(source->w, source->h, frame.w, frame.h);
  const std::size_t widest = shares.widest;
  // The source columns the part's target columns read.
  const auto firstColumn = static_cast<std::size_t>(part.x - frame.x);
  const int left = shares.columnFirst[firstColumn];
  const int right = shares.columnFirst[firstColumn + static_cast<std::size_t>(part.w) - 1] +
                    static_cast<int>(widest);
  // Each row of those source columns, first summed down its rows' shares (at most 255 x 256, so 16
  // bits hold it; kSumOffset added).
  std::vector<std::uint16_t> sums(static_cast<std::size_t>(right - left) * 4);
  PartPixels out(target, part);
  if (!out.Ready()) return;
  SDL_LockSurface(source);
  out.Lock();
  const auto* src = static_cast<const std::uint8_t*>(source->pixels);
  std::uint16_t* const sum = sums.data();
  const std::size_t count = sums.size();
  for (int j = 0; j < part.h; ++j) {
    const auto row = static_cast<std::size_t>(part.y + j - frame.y);
    const int firstLine = shares.rowFirst[row];
    bool started = false;  // the first row's shares replace the last target row's sums
    for (std::size_t r = shares.rowStart[row]; r < shares.rowStart[row + 1]; ++r) {
      const auto w = static_cast<std::uint16_t>(shares.rowWeights[r]);
      if (w == 0) continue;
      const std::uint8_t* line =
          src + (firstLine + static_cast<int>(r - shares.rowStart[row])) * source->pitch + left * 4;
      const auto same = [](std::uint16_t s) { return s; };
      const auto fresh = [](std::uint16_t) { return kSumOffset; };
#if defined(FARHAVEN_SHRINK_AVX2)
      if (path == ShrinkPath::Avx2) {
        if (started) AddWeightedAvx2(sum, line, w, count, same);
        else AddWeightedAvx2(sum, line, w, count, fresh);
        started = true;
        continue;
      }
#endif
      if (started) AddWeighted(sum, line, w, count, same);
      else AddWeighted(sum, line, w, count, fresh);
      started = true;
    }
    ShrinkAcross(path, sum, left, shares, firstColumn, part.w, out.At(part.x, part.y + j));
  }
  SDL_UnlockSurface(source);
  out.Finish();
}

int SourcePixelUnder(int i, int frameLength, int sourceLength) {
  // The middle of pixel i lies at (i + 1/2) x sourceLength / frameLength source pixels: the pixel
  // that ends at or after it is the one rounded up less one, which takes the first of two that meet
  // there. Worked in whole numbers, so that the drawing and the mouse never round apart.
  const std::int64_t middle = (2 * std::int64_t{i} + 1) * sourceLength;
  const std::int64_t twice = 2 * std::int64_t{frameLength};
  const std::int64_t roundedUp = middle >= 0 ? (middle + twice - 1) / twice : -(-middle / twice);
  return static_cast<int>(roundedUp - 1);
}

void DrawEnlarged(SDL_Surface* source, SDL_Surface* target, Rect frame, Rect part) {
  part = Intersection(part, Intersection(frame, Rect{0, 0, target->w, target->h}));
  if (part.w <= 0 || part.h <= 0 || frame.w < source->w || frame.h < source->h ||
      source->format->format != SDL_PIXELFORMAT_ARGB8888)
    return;
  PartPixels out(target, part);
  if (!out.Ready()) return;
  // The source column of each target column of the frame, worked out once per size.
  static std::vector<int> columns;
  static int columnsFrom = 0;
  if (columnsFrom != source->w || columns.size() != static_cast<std::size_t>(frame.w)) {
    columns.resize(static_cast<std::size_t>(frame.w));
    for (int x = 0; x < frame.w; ++x)
      columns[static_cast<std::size_t>(x)] = SourcePixelUnder(x, frame.w, source->w);
    columnsFrom = source->w;
  }
  SDL_LockSurface(source);
  out.Lock();
  const auto* src = static_cast<const std::uint8_t*>(source->pixels);
  const int* column = columns.data() + (part.x - frame.x);
  const std::size_t rowBytes = static_cast<std::size_t>(part.w) * 4;
  int lastLine = -1;
  for (int y = part.y; y < part.y + part.h; ++y) {
    const int line = SourcePixelUnder(y - frame.y, frame.h, source->h);
    std::uint8_t* to = out.At(part.x, y);
    if (line == lastLine) {
      std::memcpy(to, out.At(part.x, y - 1), rowBytes);
      continue;
    }
    lastLine = line;
    const std::uint8_t* from = src + line * source->pitch;
    if (frame.w == source->w) {
      std::memcpy(to, from + column[0] * 4, rowBytes);
      continue;
    }
    for (int i = 0; i < part.w; ++i) std::memcpy(to + i * 4, from + column[i] * 4, 4);
  }
  SDL_UnlockSurface(source);
  out.Finish();
}

}  // namespace platform
