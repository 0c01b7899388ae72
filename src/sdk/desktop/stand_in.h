#pragma once

// What the desktop stand-ins of the outside services share.

#include <functional>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/event_data.h"

namespace kb::StandIn {

// Whether the setting "failServices", a list with commas, names this service.
bool IsToldToFail(std::string_view service);
void ThrowIfToldToFail(std::string_view service);

// On a later frame, in real time; never after the scene has ended.
void AnswerLater(Action answer, float seconds = 0.05f);

// Runs on a thread that the end of the scene stops and joins. With a pinned clock the work starts on a fixed frame,
// which waits for it, so that runs repeat.
void OnWorker(std::function<void(std::stop_token)> work);

// Appends a line to "analytics.jsonl".
void Record(std::string_view sink, const std::string& event, const EventData& parameters = {});

// Says why a stored file or fetched document is of no use. The parser's message is left out: it quotes the content.
void LogMalformed(std::string_view what);

}  // namespace kb::StandIn
