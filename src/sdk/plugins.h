#pragma once

// The phone's helper plug-in: local notifications, the share sheet and the install referrer. Each `Find` gives the
// class of that name, or nothing when the plug-in is missing. Every call may throw std::runtime_error.

#include <memory>
#include <string>

namespace kb {

struct PluginContext {
    std::string packageName;
};

struct PluginActivity {
    static std::shared_ptr<PluginActivity> Current();
    std::shared_ptr<PluginContext> applicationContext;
};

// A component that a plug-in can call, by the name of its object and of a method.
class PluginReceiver {
public:
    virtual ~PluginReceiver() = default;
    virtual void ReceiveFromPlugin(const std::string& method, const std::string& text) = 0;
};

// A plug-in class that delivers texts while the game runs.
class CallingPlugin {
public:
    virtual ~CallingPlugin() = default;
    void SetCallbackObject(std::string objectName) { callbackObject = std::move(objectName); }
    void SetCallbackMethodSuccess(std::string methodName) { callbackMethod = std::move(methodName); }

protected:
    std::string callbackObject;
    std::string callbackMethod;
};

class NotificationPlugin : public CallingPlugin {
public:
    struct Notification {
        int id = 0;
        int delayMs = 0;
        std::string title, message;
        std::string smallIconResource, largeIconResource, soundName;
        std::string bundle, channel;
        std::string notiName, notiData;
        int importance = 0;
        int outGoing = 0;
    };

    static std::shared_ptr<NotificationPlugin> Find(const std::string& className);
    // Replaces the notification of the same id.
    virtual void SetNotification(const PluginActivity& activity, const Notification& notification) = 0;
    // Takes away those on show; their records stay.
    virtual void ClearNotifications(const PluginActivity& activity) = 0;
    virtual void CancelNotification(const PluginActivity& activity, int id) = 0;
    // Empty when there is no record.
    virtual std::string GetNotifiData(const PluginActivity& activity, const std::string& notiName) = 0;
    virtual void DelNotifiData(const PluginActivity& activity, const std::string& notiName) = 0;
};

class SharePlugin {
public:
    static std::shared_ptr<SharePlugin> Find(const std::string& className);
    virtual ~SharePlugin() = default;
    virtual void ShareText(const PluginActivity& activity, const std::string& title, const std::string& subject,
                           const std::string& message) = 0;
    virtual void ShareFile(const PluginActivity& activity, const std::string& title, const std::string& subject,
                           const std::string& message, const std::string& filePath, const std::string& mimeType) = 0;
};

class ReferrerPlugin : public CallingPlugin {
public:
    static std::shared_ptr<ReferrerPlugin> Find(const std::string& className);
    // The campaign fields as URL-encoded JSON; empty when there is no referrer.
    virtual std::string GetJson(const PluginContext& context) = 0;
    // Stores a URL-encoded referrer as if the store had sent it.
    virtual void Test(const PluginContext& context, const std::string& referrer) = 0;
};

}  // namespace kb
