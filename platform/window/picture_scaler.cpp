// The scaling. Positions are worked out once per place in whole numbers: the
// centre of window pixel i lies at (2i + 1) / 2 window pixels, which is
// ((2i + 1) * E / P - 1) / 2 pixels of an enlargement of size E shown in P.
#include "platform/window/picture_scaler.hpp"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// a and b mixed, weight (0-256) of b; the alpha is opaque.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  // Red and blue are mixed in one multiplication: the weights add up to 256, so blue stays within
  // its 16 bits below red and red's product still fits in 32.
  const std::uint32_t keep = 256 - weight;
  const std::uint32_t redBlue = (((a & 0xFF00FFu) * keep + (b & 0xFF00FFu) * weight) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((a & 0x00FF00u) * keep + (b & 0x00FF00u) * weight) >> 8) & 0x00FF00u;
  return 0xFF000000u | redBlue | green;
}

}  // namespace

// The two directions are worked out apart and only here, so another place or picture size needs a
// new scaler.
PictureScaler::PictureScaler(int width, int height, const Placement& place, bool smooth)
    : width_(width),
      place_(place),
      across_(MakeTaps(width, place.width, place.prescale, smooth)),
      down_(MakeTaps(height, place.height, place.prescale, smooth)) {}

PictureScaler::Taps PictureScaler::MakeTaps(int pictureSize, int placeSize, int prescale, bool smooth) {
  Taps taps;
  // A size of zero or less gives empty lists, and the loop that divides by placeSize never runs.
  const auto n = static_cast<std::size_t>(std::max(placeSize, 0));
  taps.first.resize(n);
  taps.second.resize(n);
  taps.weight.resize(n);
  taps.last.resize(n);
  const long long enlarged = static_cast<long long>(pictureSize) * (smooth ? prescale : 1);
  for (std::size_t i = 0; i < n; ++i) {
    const long long centre = (2 * static_cast<long long>(i) + 1) * enlarged;  // twice the position, times placeSize
    int first = 0;
    int second = 0;
    int weight = 0;
    if (!smooth) {
      // With 720 dots shown in 1440, i = 3 gives 7 * 720 / 2880 = 1; shown in 360, i = 1 gives 3,
      // so dots 0 and 2 are skipped.
      first = second = static_cast<int>(std::min<long long>(centre / (2LL * placeSize), pictureSize - 1));
    } else {
      // The first centre falls below zero where the enlargement is smaller than the place; it is
      // held at the edge.
      const long long at = std::max(centre - placeSize, 0LL);  // twice the sample position, times placeSize
      const long long whole = at / (2LL * placeSize);
      const long long rest = at % (2LL * placeSize);
      const long long a = std::min(whole, enlarged - 1);
      const long long b = std::min(whole + 1, enlarged - 1);
      first = static_cast<int>(a / prescale);
      second = static_cast<int>(b / prescale);
      // With 400 dots, prescale 2 and a place of 600, i = 1 gives at = 1800, whole = 1, rest =
      // 600: enlarged pixels 1 and 2, picture pixels 0 and 1, weight 128. Two enlarged pixels from
      // one dot need no blend.
      weight = first == second ? 0 : static_cast<int>((rest * 256 + placeSize) / (2LL * placeSize));
    }
    taps.first[i] = first;
    taps.second[i] = second;
    taps.weight[i] = weight;
    taps.last[i] = weight > 0 ? second : first;
    taps.blends = taps.blends || weight > 0;
  }
  return taps;
}

// A window pixel depends on first to last, so it counts when last >= from and first <= to. A dot
// skipped in shrinking gives an end before its begin, which Target turns into an empty area.
std::pair<int, int> PictureScaler::Span(const Taps& taps, int from, int to) {
  // Both lists only grow along the place.
  const auto begin = std::lower_bound(taps.last.begin(), taps.last.end(), from);
  const auto end = std::upper_bound(taps.first.begin(), taps.first.end(), to);
  return {static_cast<int>(begin - taps.last.begin()), static_cast<int>(end - taps.first.begin()) - 1};
}

PixelArea PictureScaler::Target(const PixelArea& area) const {
  // Without this, an area of no width could still match a pixel blended across its edge.
  if (area.width <= 0 || area.height <= 0) return {};
  const auto [left, right] = Span(across_, area.x, area.x + area.width - 1);
  const auto [top, bottom] = Span(down_, area.y, area.y + area.height - 1);
  if (left > right || top > bottom) return {};
  return {place_.x + left, place_.y + top, right - left + 1, bottom - top + 1};
}

// The target must lie within the place, for the lists are indexed unchecked; pitch counts pixels,
// not bytes.
void PictureScaler::Draw(const std::uint32_t* picture, const PixelArea& target, std::uint32_t* window,
                         int pitch) const {
  const auto rowOf = [&](int pictureRow) { return picture + static_cast<std::ptrdiff_t>(pictureRow) * width_; };
  for (int y = target.y; y < target.y + target.height; ++y) {
    const auto j = static_cast<std::size_t>(y - place_.y);
    std::uint32_t* out = window + static_cast<std::ptrdiff_t>(y) * pitch + target.x;
    // The target's first row is always drawn from the picture, since this call has not drawn the
    // window row above it.
    if (y > target.y && !down_.blends && down_.first[j] == down_.first[j - 1]) {
      // The same picture row as the window row above: copied from it.
      std::memcpy(out, out - pitch, static_cast<std::size_t>(target.width) * sizeof(std::uint32_t));
      continue;
    }
    const std::uint32_t* upper = rowOf(down_.first[j]);
    const std::uint32_t* lower = rowOf(down_.second[j]);
    const auto weightDown = static_cast<std::uint32_t>(down_.weight[j]);
    for (int x = 0; x < target.width; ++x) {
      const auto i = static_cast<std::size_t>(target.x + x - place_.x);
      const int a = across_.first[i];
      if (!across_.blends && weightDown == 0) {
        out[x] = upper[a];
        continue;
      }
      const int b = across_.second[i];
      const auto weightAcross = static_cast<std::uint32_t>(across_.weight[i]);
      const std::uint32_t top = Mix(upper[a], upper[b], weightAcross);
      // The lower row is read only where it weighs; otherwise the blend across is already the
      // result.
      out[x] = weightDown == 0 ? top : Mix(top, Mix(lower[a], lower[b], weightAcross), weightDown);
    }
  }
}

}  // namespace platform
