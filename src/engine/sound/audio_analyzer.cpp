/*
 * Runs each analysis on its own thread, which fills a shared object for the caller to poll.
 */
#include "engine/sound/audio_analyzer.h"

#include "engine/core/log.h"

namespace kb {
namespace {

struct Abandoned {};

void Work(const std::stop_token& stop, AudioAnalysis* analysis, const std::shared_ptr<const AudioClip>& clip,
          int detail) {
    try {
        analysis->tracks = ExtractFeatures(*clip, detail, [&](float progress) {
            // Leaves ExtractFeatures by exception; a stop is noticed only when progress is
            // reported.
            if (stop.stop_requested()) throw Abandoned();
            analysis->progress.store(progress, std::memory_order_relaxed);
        });
    } catch (const Abandoned&) {
        return;
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("{} could not be analysed: {}", clip->name, failure.what()));
    }
    // Set last, so whoever sees true may read tracks; a failure gets here too.
    analysis->isDone = true;
}

}  // namespace

std::shared_ptr<AudioAnalysis> AudioAnalyzer::Analyze(std::shared_ptr<const AudioClip> clip, int detail) {
    auto analysis = std::make_shared<AudioAnalysis>();
    // A bare pointer, since a shared one would keep the analysis alive after the caller drops it.
    analysis->worker = std::jthread(Work, analysis.get(), std::move(clip), detail);
    return analysis;
}

}  // namespace kb
