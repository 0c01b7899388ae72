/*
 * Turns JSON text into string maps and push messages. ParsePush reads the text with ParseShallow,
 * flattens its payload with MembersAsTexts and answers a JSON type error, such as a numeric
 * "from", with an empty result.
 */
#include "sdk/desktop/cloud_documents.h"

#include <nlohmann/json.hpp>

namespace kb::CloudDocuments {

Json ParseShallow(std::string_view text) {
    constexpr int kDeepest = 32;
    bool tooDeep = false;
    // Depth is 0 at the outermost value. The flag latches, so once depth 33 is seen the parser
    // keeps nothing more.
    const auto keep = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kDeepest); };
    Json parsed = Json::parse(text, keep, false);
    return tooDeep ? Json(Json::value_t::discarded) : std::move(parsed);
}

Texts MembersAsTexts(const Json& object) {
    Texts texts;
    for (const auto& member : object.items()) {
        const Json& value = member.value();
        if (!value.is_null()) texts[member.key()] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return texts;
}

std::optional<PushMessage> ParsePush(const std::string& text) {
    try {
        const Json push = ParseShallow(text);
        // A missing "data" gives an empty map, while an explicit null or a list refuses the
        // message.
        const Json data = push.value("data", Json::object());
        if (!data.is_object()) return {};
        PushMessage message{MembersAsTexts(data), {}, push.value("from", ""), push.value("link", "")};
        if (push.contains("title") || push.contains("body")) {
            message.notification = PushNotification{push.value("title", ""), push.value("body", ""), {}};
        }
        return message;
    } catch (const Json::exception&) {
        return {};
    }
}

}  // namespace kb::CloudDocuments
