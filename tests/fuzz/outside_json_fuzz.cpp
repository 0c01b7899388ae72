#include <nlohmann/json.hpp>

#include "fuzz_target.h"
#include "sdk/desktop/cloud_documents.h"
#include "services/noti_data.h"

// One text as a remote configuration, a push message and a notification's record.
void kb::Fuzz(FuzzInput input) {
    const std::string text(AsText(input));
    const nlohmann::json configuration = CloudDocuments::ParseShallow(text);
    if (configuration.is_object()) CloudDocuments::MembersAsTexts(configuration);

    CloudDocuments::ParsePush(text);

    NotiData notification;
    if (!Accepts([&] { notification = NotiData::FromJson(text); })) return;
    const std::string stored = notification.ToJson();
    Require(NotiData::FromJson(stored).ToJson() == stored, "a notification reads back the same");
}
