/*
 * Gives the desktop services simulated failures, delayed answers and background work. Delayed
 * answers are tweens of the current scene, and worker threads belong to a service of it. OnWorker
 * uses both when the clock is pinned.
 */
#include "sdk/desktop/stand_in.h"

#include <chrono>
#include <future>
#include <thread>

#include "engine/core/attempt.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/settings.h"
#include "engine/tween/tween.h"

namespace kb::StandIn {
namespace {

// As long as the boot waits for a service. Work that takes longer answers late, as it would in real time.
constexpr std::chrono::seconds kPinnedPatience{5};

struct Workers {
    std::future<void> Start(std::function<void(std::stop_token)> work) {
        std::packaged_task<void(std::stop_token)> task([work = std::move(work)](std::stop_token stop) {
            Attempt("A service's worker failed: ", [&] { work(stop); });
        });
        // Dropping this future does not block, unlike one from std::async, so OnWorker can ignore
        // it when the clock is not pinned.
        std::future<void> done = task.get_future();
        threads.emplace_back(std::move(task));
        return done;
    }

    // Destroying a jthread requests a stop and then joins, so work that ignores its stop token
    // holds up the end of this service.
    std::vector<std::jthread> threads;
};

}  // namespace

bool IsToldToFail(std::string_view service) {
    // Reads the setting on each call. "links, share" names two services, as blanks around a name
    // are trimmed.
    return std::ranges::any_of(Split(Settings::GetString("failServices"), ','),
                               [&](const std::string& name) { return Trim(name) == service; });
}

void ThrowIfToldToFail(std::string_view service) {
    if (IsToldToFail(service)) throw std::runtime_error(fmt::format("The {} service is not responding.", service));
}

void AnswerLater(Action answer, float seconds) {
    Tweens::DelayedCall(&Scene::Current(), seconds, std::move(answer), true);
}

void OnWorker(std::function<void(std::stop_token)> work) {
    Workers& workers = Scene::Current().Service<Workers>();
    if (WallClock::IsPinned()) {
        AnswerLater([&workers, work = std::move(work)] { workers.Start(work).wait_for(kPinnedPatience); });
    } else {
        workers.Start(std::move(work));
    }
}

void LogMalformed(std::string_view what) { Log::Error(fmt::format("{} is malformed and was ignored.", what)); }

}  // namespace kb::StandIn
