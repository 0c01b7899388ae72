/*
 * Measures how strong each frequency is in a block of samples. The constructor prepares a weighted
 * window and a plan for the transform; each analysis then multiplies the block by the window into
 * a work buffer, transforms it and writes magnitudes. A straight block and one that wraps around a
 * ring differ only in how that buffer is filled.
 */
#include "engine/sound/spectrum.h"

#include <kiss_fftr.h>

#include <numeric>

#include "engine/core/math.h"

namespace kb {
namespace {

// `along` is 0 to 1 through the block.
float Weight(SpectrumWindow shape, float along) {
    const auto wave = [along](float cycles) { return std::cos(2 * kPi * cycles * along); };
    switch (shape) {
        case SpectrumWindow::Rectangular:
            return 1;
        case SpectrumWindow::Triangle:
            return 1 - std::abs(2 * along - 1);
        case SpectrumWindow::Hamming:
            return 0.54f - 0.46f * wave(1);
        case SpectrumWindow::Hanning:
            return 0.5f - 0.5f * wave(1);
        case SpectrumWindow::Blackman:
            return 0.42f - 0.5f * wave(1) + 0.08f * wave(2);
        case SpectrumWindow::BlackmanHarris:
            break;
    }
    return 0.35875f - 0.48829f * wave(1) + 0.14128f * wave(2) - 0.01168f * wave(3);
}

}  // namespace

// The length must be even for the real transform, which gives half a block plus one complex
// values: 8 samples make 5 pairs, or 10 floats. Copies of an analyser share one plan.
SpectrumAnalyser::SpectrumAnalyser(std::size_t blockSize, SpectrumWindow shape)
    : shape(shape),
      transform(kiss_fftr_alloc(static_cast<int>(blockSize), 0, nullptr, nullptr), std::free),
      window(blockSize),
      windowed(blockSize),
      complexBins(blockSize + 2) {
    for (std::size_t i = 0; i < blockSize; ++i) window[i] = Weight(shape, static_cast<float>(i) / blockSize);
    // A sine of height 1 reaches half the window's sum in its bin, so 2 over the sum brings it to
    // 1. A Hanning window of 4 is 0, 0.5, 1, 0.5, and its gain is 1.
    const auto gain = static_cast<float>(2 / std::accumulate(window.begin(), window.end(), 0.0));
    for (float& weight : window) weight *= gain;
}

void SpectrumAnalyser::Analyse(std::span<const float> block, std::span<float> bins, SpectrumBins read) {
    std::transform(window.begin(), window.end(), block.begin(), windowed.begin(), std::multiplies());
    Transform(bins, read);
}

void SpectrumAnalyser::AnalyseRing(std::span<const float> ring, std::size_t end, std::span<float> bins,
                                   SpectrumBins read) {
    // The block's start, counted from the end backwards without going below zero.
    const std::size_t size = window.size(), start = (end % ring.size() + ring.size() - size) % ring.size();
    // The ring must be no shorter than the block. With a ring of 8192, a block of 1024 and an end
    // of 100, the block starts at 7268: 924 values up to the ring's end, then 100 from its
    // beginning.
    const std::size_t firstPart = std::min(size, ring.size() - start);
    std::transform(window.begin(), window.begin() + firstPart, ring.begin() + start, windowed.begin(),
                   std::multiplies());
    std::transform(window.begin() + firstPart, window.end(), ring.begin(), windowed.begin() + firstPart,
                   std::multiplies());
    Transform(bins, read);
}

void SpectrumAnalyser::Transform(std::span<float> bins, SpectrumBins read) {
    auto* out = reinterpret_cast<kiss_fft_cpx*>(complexBins.data());
    kiss_fftr(transform.get(), windowed.data(), out);
    // A stride of 0 would read the first bin again and again.
    const std::size_t stride = std::max<std::size_t>(read.stride, 1);
    for (std::size_t i = 0, n = 0; i < bins.size() && n < read.count; ++n) {
        bins[i] = std::sqrt(out[i].r * out[i].r + out[i].i * out[i].i);
        // Checked before the step, so that a huge stride cannot overflow the index. With 8 bins
        // and a stride of 3, it stops after bin 6.
        if (bins.size() - i <= stride) break;
        i += stride;
    }
}

}  // namespace kb
