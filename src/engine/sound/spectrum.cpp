#include "engine/sound/spectrum.h"

#include <kiss_fftr.h>

#include "engine/core/math.h"

namespace kb {

SpectrumAnalyser::SpectrumAnalyser(std::size_t blockSize)
    : transform(kiss_fftr_alloc(static_cast<int>(blockSize), 0, nullptr, nullptr), std::free),
      window(blockSize),
      windowed(blockSize),
      complexBins(blockSize + 2) {
    constexpr float kMean = 0.42f;
    const auto size = static_cast<float>(blockSize);
    for (std::size_t i = 0; i < blockSize; ++i) {
        const float phase = 2 * kPi * static_cast<float>(i) / size;
        window[i] = (kMean - 0.5f * std::cos(phase) + 0.08f * std::cos(2 * phase)) * 2 / (kMean * size);
    }
}

void SpectrumAnalyser::Analyse(std::span<const float> block, std::span<float> bins) {
    std::transform(window.begin(), window.end(), block.begin(), windowed.begin(), std::multiplies());
    auto* out = reinterpret_cast<kiss_fft_cpx*>(complexBins.data());
    kiss_fftr(transform.get(), windowed.data(), out);
    for (std::size_t i = 0; i < bins.size(); ++i) bins[i] = std::sqrt(out[i].r * out[i].r + out[i].i * out[i].i);
}

}  // namespace kb
