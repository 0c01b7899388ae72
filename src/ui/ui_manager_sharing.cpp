// The part of UIManager that sends things out of the game: links, mail and screenshots.

#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_scene.h"
#include "engine/platform/device.h"
#include "engine/render/graphics.h"
#include "foundation/debug_mode.h"
#include "foundation/files/file_extend.h"
#include "sdk/links.h"
#include "services/android_plugins.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

using Saved = std::function<void(bool)>;

std::shared_ptr<Texture> heldScreenshot;
const ResetWithScene reset(heldScreenshot);

bool HasScreenshotFile() {
    // With the error code overload a failed query counts as no file, instead of throwing into the
    // routines that ask.
    std::error_code ignored;
    return std::filesystem::exists(UIManager::screenshotPath(), ignored);
}

bool WriteScreenshot(const Texture& picture) {
    // A failed encode or write ends as a logged false, so the saving routine goes on and can
    // report it to onDone.
    try {
        Files::WriteSafely(UIManager::screenshotPath(), picture.EncodePng());
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }
    DebugMode::Log("DOSaveScreenShot: " + UIManager::screenshotPath().string());
    return true;
}

Routine DOSaveScreenShot(Saved onDone, bool destroyOnDone) {
    // This second reference keeps the picture alive across the wait, even if a new capture or
    // DelScreenShot replaces the held one meanwhile. With no picture held, the routine ends
    // without calling onDone.
    const std::shared_ptr<Texture> picture = heldScreenshot;
    if (!picture) co_return;
    co_await EndOfFrame();
    const bool saved = WriteScreenshot(*picture);
    // The held picture is let go only once it is on disk; after a failed save it stays, so saving
    // can be tried again. This happens before the callback, which therefore already finds it gone.
    if (saved && destroyOnDone) heldScreenshot = nullptr;
    CallIfSet(onDone, saved);
}

Routine DOTakeScreenShot(float delayTime, bool save, Saved onDone, bool destroyOnDone) {
    co_await Seconds(delayTime);
    // Waiting for the end of the frame after the delay lets the capture read a fully drawn
    // picture.
    co_await EndOfFrame();
    heldScreenshot = Graphics::CaptureScreen();
    if (save) co_await DOSaveScreenShot(onDone, destroyOnDone);
}

Routine DOShareWhenCaptured(std::string subject, std::string description) {
    for (float waited = 0; !HasScreenshotFile() && waited <= 1;) {
        waited += Time::Delta();
        co_await Seconds(0.1f);
    }
    // The loop also ends when its waiting time runs out, so the file is checked once more; if it
    // never appeared, nothing is shared.
    if (HasScreenshotFile()) UIManager::Share("Screenshot", subject, description, UIManager::screenshotPath());
}

}  // namespace

void UIManager::OpenUrl(const std::string& url) {
    try {
        Links::Open(url);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("Unable to open URL: {}", failure.what()));
    }
}

std::string UIManager::escapeURL(std::string_view url) {
    constexpr std::string_view kKept = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.!*()";
    std::string escaped;
    for (const char c : url) {
        // Works byte by byte, so a UTF-8 letter becomes several escapes: "a b" gives "a%20b" and
        // "é" gives "%c3%a9". The cast keeps bytes above 127 from being formatted as negative
        // numbers where char is signed.
        escaped += kKept.find(c) != kKept.npos ? std::string(1, c) : fmt::format("%{:02x}", std::uint8_t(c));
    }
    return escaped;
}

void UIManager::Feedback(const std::string& data) {
    const Graphics::Driver driver = Graphics::DescribeDriver();
    const std::string body = fmt::format(
        "Please enter your message here\n\n\n\n\n{}!!! Please DO NOT modify this: \n{}\nDevice Model: {}\n"
        "System Memory: {}\nGraphics Memory: {}\nGraphics Name: {}\nGraphics Vendor: {}\nGraphics Version: {}",
        data, appVerstionDetail(), Device::Model(), Device::SystemMemoryMiB(), Device::GraphicsMemoryMiB(), driver.name,
        driver.vendor, driver.version);
    // Either empty or a whole parameter with its own ampersand, so the link is well formed in both
    // cases.
    const std::string copy = instance->emailCC.empty() ? "" : "cc=" + instance->emailCC + "&";
    // Subject and body are escaped last, since their spaces, line breaks and any ampersands would
    // otherwise cut the link short.
    OpenUrl(fmt::format("mailto:{}?{}subject={}&body={}", instance->email, copy,
                        escapeURL("Feedback from " + Application::ProductName()), escapeURL(body)));
}

std::shared_ptr<Texture> UIManager::screenshotTexture() { return heldScreenshot; }

void UIManager::SetScreenshotTexture(std::shared_ptr<Texture> texture) { heldScreenshot = std::move(texture); }

std::string UIManager::screenshotFileName() {
    // A product called "My Game" gives "my_game.png".
    return LowerCase(Replace(Application::ProductName(), " ", "_")) + ".png";
}

// Taking only the last path component keeps the file directly in the data folder even if the
// product name contains a slash: "a/b" ends as "b.png".
FilePath UIManager::screenshotPath() { return DataFolder::Path() / FilePath(screenshotFileName()).filename(); }

void UIManager::TakeScreenShot(float delayTime, bool save, Saved onDone, bool destroyOnDone) {
    DoStartCoroutine(DOTakeScreenShot(delayTime, save, std::move(onDone), destroyOnDone));
}

void UIManager::SaveScreenShot(Saved onDone, bool destroyOnDone) {
    DoStartCoroutine(DOSaveScreenShot(std::move(onDone), destroyOnDone));
}

std::shared_ptr<Sprite> UIManager::SpriteScreenshotInGame() { return Sprite::Create(heldScreenshot); }

void UIManager::GetScreenShot(std::function<void(std::shared_ptr<Sprite>)> sprite) {
    DebugMode::Log(" GetScreenShot");
    DoStartCoroutine(FileExtend::DOLoadSprite("file://" + screenshotPath().string(), std::move(sprite)));
}

void UIManager::DelScreenShot() {
    // File and held picture both go when the queued action runs on the main thread, not when this
    // returns. A file that does not exist is no error.
    MainThread::Enqueue([] {
        std::error_code ignored;
        std::filesystem::remove(screenshotPath(), ignored);
        heldScreenshot = nullptr;
    });
}

void UIManager::ShareScreenshotInGame(const std::string& subject, const std::string& shareDescription) {
    // A file already on disk is shared as it is, whatever its age; call DelScreenShot and let it
    // run first to get a new picture.
    if (!HasScreenshotFile()) return TakeAndShareScreenshot(subject, shareDescription);
    Share("Share your high score", subject, shareDescription, screenshotPath());
}

void UIManager::TakeAndShareScreenshot(const std::string& subject, const std::string& description) {
    Graphics::CaptureScreenToFile(screenshotPath());
    DoStartCoroutine(DOShareWhenCaptured(subject, description));
}

void UIManager::TakeScreenshotAndShare() {
    // The callback runs after a failed save too. If there is then no file, ShareScreenshotInGame
    // takes a capture of its own.
    TakeScreenShot(0, true, [](bool /*saved*/) { ShareScreenshotInGame("Screenshot"); });
}

void UIManager::Share(const std::string& title, std::string shareSubject, const std::string& shareMessage,
                      const std::string& filePath, const std::string& fileType, const std::string& /*shareUrl*/) {
    constexpr std::string_view kNoSharing = "No sharing set up for this platform.";
    if (shareSubject.empty()) shareSubject = "Share";
    if (Device::IsEditor()) return DebugMode::Log(kNoSharing);
    // An exception from the sharing plugin is logged and goes no further, so callers are not told
    // whether anything was shared.
    try {
        if (Device::Platform() == PlatformKind::Android) {
            AndroidPluginUtils::Share(title, shareSubject, shareMessage, filePath, fileType);
        } else if (Device::Platform() != PlatformKind::IPhone) {
            DebugMode::Log(kNoSharing);
        }
        DebugMode::Log("Share");
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("[Share] Exception: {}\n{}\n{}", shareSubject, shareMessage, failure.what()));
    }
}

}  // namespace kb
