/*
 * Feeds one text to several JSON readers and checks that what they accept can be stored and read
 * again.
 */
#include <nlohmann/json.hpp>

#include "fuzz_target.h"
#include "sdk/desktop/cloud_documents.h"
#include "sdk/desktop/stored_lists.h"
#include "services/noti_data.h"

// One text as a remote configuration, a push message, the stand-ins' two lists and a notification's record.
void kb::Fuzz(FuzzInput input) {
    const std::string text(AsText(input));
    const nlohmann::json configuration = CloudDocuments::ParseShallow(text);
    if (configuration.is_object()) CloudDocuments::MembersAsTexts(configuration);

    CloudDocuments::ParsePush(text);

    // An empty result means the text was refused. The lists need only be readable after writing,
    // whereas the notification below must give identical text. Its second read is outside Accepts,
    // so a refusal there is a finding.
    if (const auto list = StoredLists::ReadNotifications(text)) {
        Require(StoredLists::ReadNotifications(StoredLists::Write(*list)).has_value(), "notifications read back");
    }
    if (const auto boards = StoredLists::ReadBoards(text)) {
        Require(StoredLists::ReadBoards(StoredLists::Write(*boards)).has_value(), "leaderboards read back");
    }

    NotiData notification;
    if (!Accepts([&] { notification = NotiData::FromJson(text); })) return;
    const std::string stored = notification.ToJson();
    Require(NotiData::FromJson(stored).ToJson() == stored, "a notification reads back the same");
}
