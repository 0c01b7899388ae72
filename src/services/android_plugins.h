#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/scene_object.h"
#include "sdk/plugins.h"

namespace kb {

class Members;

// What every plug-in call needs of the running app.
namespace PluginHelper {

std::shared_ptr<PluginActivity> Activity();
std::shared_ptr<PluginContext> AppContext();
std::string bundle();
std::string PackageName();
// The file provider of the share sheet.
std::string Authority();

bool IsAndroid();

// The plug-in class, found on first use and kept in `handle`; nothing off Android or when it is missing.
template <class Plugin>
Plugin* Find(std::shared_ptr<Plugin>& handle, const std::string& className) {
    if (!handle && IsAndroid()) handle = Plugin::Find(className);
    return handle.get();
}

}  // namespace PluginHelper

// The system's share sheet.
class AndroidPluginUtils : public Component {
public:
    static inline const std::string javaClass = "com.vokari.helper.Utils";

    // Text alone when `filePath` is empty.
    static void Share(const std::string& title, const std::string& shareSubject, const std::string& shareMessage,
                      const std::string& filePath, const std::string& fileType);
    static void ShareText(const std::string& title, const std::string& shareSubject, const std::string& shareMessage);
    static void ShareFile(const std::string& title, const std::string& shareSubject, const std::string& shareMessage,
                          const std::string& filePath, const std::string& fileType);
};

// The campaign that led to the install.
struct UtmInfo {
    std::string utmSource, utmMedium, utmTerm, utmContent, utmCampaign;

    void ListMembers(Members& members);
};

class ReferrerHelper : public Component, public PluginReceiver {
public:
    using OnReceiveDelegate = Event<std::string>;

    static inline const std::string javaClass = "com.vokari.helper.Referrer";
    static inline OnReceiveDelegate OnReceived;
    static inline std::optional<UtmInfo> utmInfo;
    static inline Handle<ReferrerHelper> instance;

    // The previous value when nothing new can be read.
    static std::optional<UtmInfo> GetJson();
    void SetListener();
    void OnReceive(const std::string& data);
    void Test();

    void ReceiveFromPlugin(const std::string& method, const std::string& text) override;
    void WhenCreated() override;
};

}  // namespace kb
