#pragma once

#include <string>

namespace kb {

enum class PlatformKind { Android, IPhone, WindowsEditor, Other };

// What the game may know of the machine. It reports a phone, so that the game's phone paths are the ones that run.
namespace Device {

inline PlatformKind Platform() { return PlatformKind::Android; }
inline bool IsEditor() { return false; }
// The setting "online".
bool IsOnline();
// "en"; with a region when it has one: "zh_TW".
std::string LocaleName();
std::string Model();
int SystemMemoryMiB();
int GraphicsMemoryMiB();
// The window finds this out when it opens. Without a card, the processor draws.
inline bool hasGraphicsCard = false;
double ResidentMemoryMiB();
double PeakMemoryMiB();
// Random, made once and kept in the data folder.
std::string UniqueId();
// There is no motor here; the count lets a caller see that it was asked.
void Vibrate();
int VibrationCount();

}  // namespace Device

// The packaged identity of the program, from the settings "productName", "appVersion" and "appId".
namespace Application {

std::string ProductName();
std::string Version();
std::string Identifier();
// Quits after this frame.
void Quit();

}  // namespace Application
}  // namespace kb
