#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Screen.h"
#include "engine/scene/Event.h"

/// The machine that the game runs on, and the game's life on it.
namespace engine::Device {

/// Random, and the same for as long as the save folder lasts.
std::string UniqueId();
std::string Model();
std::string OperatingSystem();
/// "Linux", "Windows", "Android" and so on.
std::string PlatformName();
bool IsMobile();
/// Where the game may write files.
const std::filesystem::path& SaveFolder();

/// How the device is held; nothing when it lies flat or cannot tell.
std::optional<ScreenOrientation> HeldOrientation();
/// Toward the ground, in g along the device's own axes: z is -1 when it lies face up. Zero without a sensor.
Vec3 Acceleration();

/// Shows a web address in the system's browser. Anything else is refused with a warning.
void OpenUrl(const std::string& url);
/// Lays a message over the game for some seconds, in any scene: for trouble with the player's saves.
void ShowNotice(std::string text);
/// Ends the game after this frame.
void Quit();

/// True when the game goes into the background or its window loses the focus, false when it comes back.
inline Event<bool> OnPause;
/// Before the objects are destroyed at the end. What a handler stores is still saved.
inline Event<> OnQuit;

}  // namespace engine::Device
