// The colour effects of TEffectBmp (inactive window frames).

#include <algorithm>

#include "base/Rounding.h"
#include "skin/TEffectBmp.h"

namespace skin {
namespace {

// Clamps in int before narrowing, so a result such as 256 or -3 saturates at 255 or 0 instead of
// wrapping.
uint8_t Clamp255(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

}  // namespace

void TEffectBmp::Brightness(double x) {
    // Mixes each byte toward white by x: with x = 0.5 a byte of 100 becomes base::rnd(50 + 127.5);
    // x outside 0..1 is clamped first.
    x = std::clamp(x, 0.0, 1.0);
    for (int y = 0; y < Height(); ++y) {
        uint8_t* row = pixels_.Row(y);
        // Only the 3 x Width colour bytes of each row are touched, not any bytes that follow them
        // in the row.
        for (size_t i = 0; i < 3 * size_t(Width()); ++i)
            row[i] = Clamp255(base::rnd((1.0 - x) * row[i] + 255.0 * x));
    }
}

// x is not clamped here, and Clamp255 keeps the result in range: x = 0.3 turns 200 into 140, and
// any x above 1 gives 0.
void TEffectBmp::Darkness(double x) {
    for (int y = 0; y < Height(); ++y) {
        uint8_t* row = pixels_.Row(y);
        for (size_t i = 0; i < 3 * size_t(Width()); ++i)
            row[i] = Clamp255(base::rnd((1.0 - x) * row[i]));
    }
}

void TEffectBmp::Grayscale() {
    for (int y = 0; y < Height(); ++y) {
        uint8_t* p = pixels_.Row(y);
        for (int x = 0; x < Width(); ++x, p += 3) {
            // The weights 0.3, 0.59 and 0.11 go to p[2], p[1] and p[0] and add up to 1, so 255 in
            // all three channels stays 255.
            uint8_t g = Clamp255(base::rnd(0.3 * p[2] + 0.59 * p[1] + 0.11 * p[0]));
            p[0] = p[1] = p[2] = g;
        }
    }
}

void TEffectBmp::Noise(int amount) {
    // An amount of 0 or less leaves the picture as it is and keeps the distribution's range (0,
    // amount - 1) from being empty.
    if (amount <= 0) return;
    std::uniform_int_distribution<int> pick(0, amount - 1);
    for (int y = 0; y < Height(); ++y) {
        uint8_t* p = pixels_.Row(y);
        for (int x = 0; x < Width(); ++x, p += 3) {
            // One offset per pixel is added to all three channels, so the noise shifts brightness
            // rather than hue; amount 50 gives offsets -25 to 24.
            int r = pick(random_) - amount / 2;
            for (int ch = 0; ch < 3; ++ch) p[ch] = Clamp255(p[ch] + r);
        }
    }
}

void TEffectBmp::SplitBlur(int amount) {
    // With amount 0 both neighbours are the pixel itself, so every pixel keeps its value.
    if (amount < 0 || Width() == 0) return;
    const int w = Width(), h = Height();
    // In place from the top: rows above have already changed when a row reads them.
    // Neighbours beyond an edge fall back to the pixel's own column or row.
    std::vector<uint8_t> above, below, out;
    for (int y = 0; y < h; ++y) {
        // At amount 1 the top row uses itself as the row above and the bottom row uses itself as
        // the row below.
        int yUp = y - amount >= 0 ? y - amount : y;
        int yDown = y + amount < h ? y + amount : y;
        GetRow(yUp, above);
        GetRow(yDown, below);
        out.resize(3 * size_t(w));
        for (int x = 0; x < w; ++x) {
            size_t l = 3 * size_t(x - amount >= 0 ? x - amount : x);
            size_t r = 3 * size_t(x + amount < w ? x + amount : x);
            for (size_t ch = 0; ch < 3; ++ch)
                out[3 * size_t(x) + ch] =
                    uint8_t((above[l + ch] + above[r + ch] + below[l + ch] + below[r + ch]) / 4);
        }
        SetRow(y, out);
    }
}

void TEffectBmp::Invert() {
    for (int y = 0; y < Height(); ++y) {
        uint8_t* row = pixels_.Row(y);
        for (size_t i = 0; i < 3 * size_t(Width()); ++i) row[i] = uint8_t(255 - row[i]);
    }
}

// Each effect runs at a fixed strength; a value that is not listed leaves the picture unchanged.
void TEffectBmp::ApplyInactiveEffect(TInactiveEffect effect) {
    switch (effect) {
    case ieBrightness: Brightness(0.5); break;
    case ieDarkness: Darkness(0.3); break;
    case ieGrayscale: Grayscale(); break;
    case ieNoise: Noise(50); break;
    case ieSplitBlur: SplitBlur(1); break;
    case ieInvert: Invert(); break;
    }
}

}  // namespace skin
