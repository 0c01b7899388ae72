#pragma once

#include <nlohmann/json_fwd.hpp>

#include "sdk/cloud.h"

// Reads the JSON that remote configuration and push messages bring in from outside.
namespace kb::CloudDocuments {

using Json = nlohmann::json;
using Texts = std::map<std::string, std::string>;

// Discarded when it is malformed, or nested so deeply that writing it out again would overflow the stack.
Json ParseShallow(std::string_view text);
// Null members are left out.
Texts MembersAsTexts(const Json& object);
// Nothing for a malformed message.
std::optional<PushMessage> ParsePush(const std::string& text);

}  // namespace kb::CloudDocuments
