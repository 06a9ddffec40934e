// The area-average in two passes, columns then rows: a new pixel's share of
// an old one is the length of their overlap, so the weights of every new
// pixel add up to the same total and a flat area stays exactly flat.
#include "desktop/picture.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace desktop {

namespace {

// Alpha and the three colours premultiplied by it, as sums of weighed pixels.
using Sum = std::array<double, 4>;

Sum Premultiplied(std::uint32_t pixel) {
  const double alpha = static_cast<double>(pixel >> 24);
  return {alpha, alpha * ((pixel >> 16) & 0xFF), alpha * ((pixel >> 8) & 0xFF), alpha * (pixel & 0xFF)};
}

std::uint32_t Packed(const Sum& sum, double weight) {
  const double alpha = sum[0] / weight;
  if (alpha < 0.5) return 0;
  auto channel = [&](int i) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(sum[static_cast<std::size_t>(i)] / sum[0]), 0L, 255L));
  };
  const auto a = static_cast<std::uint32_t>(std::clamp(std::lround(alpha), 0L, 255L));
  return a << 24 | channel(1) << 16 | channel(2) << 8 | channel(3);
}

// For each of count new places along a line of length old, the old places
// it covers with the length of each overlap (in old places).
struct Span {
  int first = 0;
  std::vector<double> weights;
};

std::vector<Span> Spans(int old, int count) {
  std::vector<Span> spans(static_cast<std::size_t>(count));
  const double step = static_cast<double>(old) / count;
  for (int i = 0; i < count; ++i) {
    const double from = i * step;
    const double to = from + step;
    Span& span = spans[static_cast<std::size_t>(i)];
    span.first = static_cast<int>(std::floor(from));
    for (int j = span.first; j < old && j < to; ++j) {
      span.weights.push_back(std::min<double>(to, j + 1) - std::max<double>(from, j));
    }
  }
  return spans;
}

// One pass along x (horizontal) or y: the sums of each new place.
std::vector<Sum> Pass(const std::vector<Sum>& in, int width, int height, int count, bool horizontal) {
  const std::vector<Span> spans = Spans(horizontal ? width : height, count);
  const int outWidth = horizontal ? count : width;
  const int outHeight = horizontal ? height : count;
  std::vector<Sum> out(static_cast<std::size_t>(outWidth * outHeight), Sum{});
  for (int y = 0; y < outHeight; ++y) {
    for (int x = 0; x < outWidth; ++x) {
      const Span& span = spans[static_cast<std::size_t>(horizontal ? x : y)];
      Sum& sum = out[static_cast<std::size_t>(y * outWidth + x)];
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        const int at = span.first + static_cast<int>(k);
        const Sum& from = in[static_cast<std::size_t>(horizontal ? y * width + at : at * width + x)];
        for (std::size_t c = 0; c < 4; ++c) sum[c] += from[c] * span.weights[k];
      }
    }
  }
  return out;
}

}  // namespace

Picture ScaleDown(const Picture& picture, int width, int height) {
  std::vector<Sum> sums;
  sums.reserve(picture.pixels.size());
  for (std::uint32_t pixel : picture.pixels) sums.push_back(Premultiplied(pixel));
  sums = Pass(sums, picture.width, picture.height, width, true);
  sums = Pass(sums, width, picture.height, height, false);
  const double weight = (static_cast<double>(picture.width) / width) * (static_cast<double>(picture.height) / height);
  Picture out{width, height, {}};
  out.pixels.reserve(sums.size());
  for (const Sum& sum : sums) out.pixels.push_back(Packed(sum, weight));
  return out;
}

}  // namespace desktop
