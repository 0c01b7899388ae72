/*
 * Connects the game to two Java plug-ins, one for the share sheet and one for the install
 * referrer. The plug-ins, the activity and the context are looked up on first use and kept in the
 * file's shared pointers, so callers test the accessor's result before they use it, and off
 * Android they do nothing. Referrer data takes two paths: `GetJson` asks the plug-in and stores
 * the parsed campaign in `utmInfo`, while the plug-in's own callback arrives through
 * `ReceiveFromPlugin` and is passed on as raw text by `OnReceived`.
 */
#include "services/android_plugins.h"

#include "engine/core/attempt.h"
#include "engine/core/log.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "foundation/records/record_json.h"

namespace kb {
namespace {

std::shared_ptr<PluginActivity> activity;
std::shared_ptr<PluginContext> appContext;
std::shared_ptr<SharePlugin> shareAjc;
std::shared_ptr<ReferrerPlugin> referrerAjc;
// The lookups below run whenever a pointer is empty, so an emptied one is found again at the next
// call.
const ResetWithScene reset(activity, appContext, shareAjc, referrerAjc, ReferrerHelper::utmInfo);

SharePlugin* ShareSheet() { return PluginHelper::Find(shareAjc, AndroidPluginUtils::javaClass); }
ReferrerPlugin* Referrer() { return PluginHelper::Find(referrerAjc, ReferrerHelper::javaClass); }

}  // namespace

bool PluginHelper::IsAndroid() { return Device::Platform() == PlatformKind::Android; }

std::shared_ptr<PluginActivity> PluginHelper::Activity() {
    if (!activity) activity = PluginActivity::Current();
    return activity;
}

std::shared_ptr<PluginContext> PluginHelper::AppContext() {
    // `Activity()` is called here also to fill `activity`, which is then read directly.
    if (!appContext && Activity()) appContext = activity->applicationContext;
    return appContext;
}

std::string PluginHelper::bundle() { return Application::Identifier(); }
// The platform is tested first, so no lookup is made elsewhere; `AppContext()` then fills
// `appContext` before its package name is read.
std::string PluginHelper::PackageName() { return IsAndroid() && AppContext() ? appContext->packageName : ""; }
// Package "a.b" gives "a.b.provider"; without a context the result is empty, not a bare
// ".provider".
std::string PluginHelper::Authority() { return IsAndroid() && AppContext() ? PackageName() + ".provider" : ""; }

void AndroidPluginUtils::Share(const std::string& title, const std::string& shareSubject,
                               const std::string& shareMessage, const std::string& filePath,
                               const std::string& fileType) {
    if (filePath.empty()) return ShareText(title, shareSubject, shareMessage);
    ShareFile(title, shareSubject, shareMessage, filePath, fileType);
}

void AndroidPluginUtils::ShareText(const std::string& title, const std::string& shareSubject,
                                   const std::string& shareMessage) {
    if (ShareSheet()) ShareSheet()->ShareText(*PluginHelper::Activity(), title, shareSubject, shareMessage);
}

void AndroidPluginUtils::ShareFile(const std::string& title, const std::string& shareSubject,
                                   const std::string& shareMessage, const std::string& filePath,
                                   const std::string& fileType) {
    if (!ShareSheet()) return;
    ShareSheet()->ShareFile(*PluginHelper::Activity(), title, shareSubject, shareMessage, filePath, fileType);
}

void UtmInfo::ListMembers(Members& members) {
    members.Add("utmSource", utmSource);
    members.Add("utmMedium", utmMedium);
    members.Add("utmTerm", utmTerm);
    members.Add("utmContent", utmContent);
    members.Add("utmCampaign", utmCampaign);
}

void ReferrerHelper::WhenCreated() { instance = this; }

std::optional<UtmInfo> ReferrerHelper::GetJson() {
    if (!Referrer() || !instance) return utmInfo;
    Attempt("Referrer GetJson ", [] {
        const std::string json = UrlDecode(Referrer()->GetJson(*PluginHelper::AppContext()));
        if (json.empty()) return Log::Error("Referrer GetJson NULL");
        Log::Info("Referrer GetJson: \n" + json);
        // Assigned only once the parse has returned, so an empty text or a parse that throws
        // leaves the earlier campaign in place.
        utmInfo = RecordJson::Parse<UtmInfo>(json);
    });
    return utmInfo;
}

void ReferrerHelper::SetListener() {
    if (!Referrer()) return;
    Referrer()->SetCallbackObject("Referrer");
    // The name must match the one that `ReceiveFromPlugin` compares with, or the answer is
    // dropped.
    Referrer()->SetCallbackMethodSuccess("OnReceive");
}

void ReferrerHelper::ReceiveFromPlugin(const std::string& method, const std::string& text) {
    if (method == "OnReceive") OnReceive(text);
}

void ReferrerHelper::OnReceive(const std::string& data) {
    OnReceived.Raise(data);
    Log::Info("[RefererHelper] " + data);
}

void ReferrerHelper::Test() {
    if (!Referrer() || !instance) return;
    // Values are encoded twice: one decoding turns "Campaign%2520Name" into "Campaign%20Name", a
    // second into "Campaign Name".
    Referrer()->Test(*PluginHelper::AppContext(),
                     "utm_source%3Dgoogle%26utm_medium%3Dvideo%26utm_term%3Drunning%252Bshoes%26utm_content%3DCampaign"
                     "%2520Content%26utm_campaign%3DCampaign%2520Name%26anid%3Dadmob");
    // Called for its effect on `utmInfo`; the returned copy is not needed.
    GetJson();
}

}  // namespace kb
