/*
 * Declares the component that sets, looks up, cancels and deletes notifications by NotifiId, and
 * takes text back from a plugin. Nearly all of its calls are static and so have no object of their
 * own: what belongs to one component is reached through `instance`, while the event is shared by
 * the whole program. The overridden members are the hooks through which the engine and the plugin
 * call in.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "sdk/plugins.h"
#include "services/noti_data.h"

namespace kb {

// Schedules the reminders when the player leaves, and reads their records back at the next start.
class NotifiHelper : public Component, public PluginReceiver {
public:
    using NotiList = std::vector<std::shared_ptr<NotiData>>;

    // Copying this list copies pointers, so a change made to a record through one copy is seen
    // through the others.
    NotiList notiList;
    // Six titles stand against five messages, so an index for one list need not fit the other: 5
    // is the last title but lies past the last message.
    std::vector<std::string> titleList = {"😎 Hey... did you miss something?",
                                          "🎁 Ding... doong...!",
                                          "🎶 Let's music...!",
                                          "👆 Keep taping...!",
                                          "⚔️ Kill'em all...!",
                                          "🗡️ Check out new weapon...!"};
    std::vector<std::string> messagesList = {"Take this booster and explore...", "Someone send you the gift with love!",
                                             "Get it right now and let's play!",
                                             "Keep calm and create perfect tap as much as possible in this game!",
                                             "Come on! Test your tap skills and music skills!"};
    std::string smallIcon = "ic_small";
    std::string largeIcon = "ic_large";
    static inline const std::string TAG = "[NotifiHelper] ";
    // This name is plain text to the compiler, so a mismatch with the Java side shows up only at
    // run time.
    static inline const std::string javaClass = "com.vokari.helper.Notifer";
    static inline Event<std::shared_ptr<NotiData>> OnNotifiReceice;
    static inline Handle<NotifiHelper> instance;

    static bool IsDebugMode();
    static std::string Title();
    static std::string Message();
    static std::shared_ptr<NotiData> Get(NotifiId id);

    static void SetData(const std::shared_ptr<NotiData>& notiData, int day, NotiImportance importance);
    // The delay is an int of milliseconds, which ends at 2,147,483,647 where int has 32 bits,
    // about 24.8 days.
    static void SetNotification(const std::shared_ptr<NotiData>& notiData, int delayMs, NotiImportance importance);
    // The six strings after `delayMs` share one type, so two swapped arguments still compile.
    static void SetNotification(NotifiId id, const std::string& title, const std::string& message, int delayMs,
                                const std::string& smallIconResource, const std::string& largeIconResource,
                                const std::string& soundName, const std::string& channel, const std::string& notiName,
                                const std::string& notiData, NotiImportance importance, int outGoing);
    static void SetHappyTime();
    static void SetReminder();
    static void SetStageUnlock();
    static void Clear();
    static void Cancel(NotifiId id);
    static void CancelAll();

    // Answers before it returns, with the records in the order of their ids.
    static void CheckNotifiData(const std::function<void(NotiList)>& actionOnDone, bool autoDel, bool autoClear,
                                bool autoCancel);
    static std::shared_ptr<NotiData> GetNotifiData(NotifiId id, bool autoDel, bool autoClear);
    static void DelNotifiData(NotifiId id);
    static std::shared_ptr<NotiData> FromString(const std::string& text);

    void SetListener();
    void OnReceive(const std::string& text);
    void UpdateNameById();

    void ReceiveFromPlugin(const std::string& method, const std::string& text) override;
    void WhenCreated() override;
    void WhenAppPaused(bool paused) override;
    void WhenAppQuits() override;
};

}  // namespace kb
