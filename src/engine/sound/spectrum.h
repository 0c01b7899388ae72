#pragma once

#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace kb {

enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// The bins that a reader looks at: every `stride`th from 0, and no more than `count` of them. The others are left as
// they were, so that nobody pays for magnitudes that nobody reads.
struct SpectrumBins {
    std::size_t stride = 1;
    std::size_t count = static_cast<std::size_t>(-1);
};

// Turns blocks of one even length into windowed magnitudes, scaled so that a full-scale sine reads about 1.
class SpectrumAnalyser {
public:
    explicit SpectrumAnalyser(std::size_t blockSize, SpectrumWindow shape = SpectrumWindow::Blackman);

    std::size_t BlockSize() const { return window.size(); }
    SpectrumWindow Shape() const { return shape; }
    // `bins` holds half a block: from 0 Hz up to half the sample rate.
    void Analyse(std::span<const float> block, std::span<float> bins, SpectrumBins read = {});
    // The same, for a block that is the last BlockSize() values of a ring that ends before `end`.
    void AnalyseRing(std::span<const float> ring, std::size_t end, std::span<float> bins, SpectrumBins read = {});

private:
    void Transform(std::span<float> bins, SpectrumBins read);

    SpectrumWindow shape;
    std::shared_ptr<kiss_fftr_state> transform;
    std::vector<float> window, windowed, complexBins;
};

}  // namespace kb
