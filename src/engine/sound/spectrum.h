#pragma once

#include <memory>
#include <span>
#include <vector>

struct kiss_fftr_state;

namespace kb {

enum class SpectrumWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// Turns blocks of one even length into windowed magnitudes, scaled so that a full-scale sine reads about 1.
class SpectrumAnalyser {
public:
    explicit SpectrumAnalyser(std::size_t blockSize, SpectrumWindow shape = SpectrumWindow::Blackman);

    std::size_t BlockSize() const { return window.size(); }
    SpectrumWindow Shape() const { return shape; }
    // `bins` holds half a block: from 0 Hz up to half the sample rate.
    void Analyse(std::span<const float> block, std::span<float> bins);

private:
    SpectrumWindow shape;
    std::shared_ptr<kiss_fftr_state> transform;
    std::vector<float> window, windowed, complexBins;
};

}  // namespace kb
