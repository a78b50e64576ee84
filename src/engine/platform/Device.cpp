/*
 * Answers questions about the machine and passes the game's wishes on to the engine. The facts
 * come from SDL, from uname and from a system file, each with a fallback where the source has
 * nothing to say. The identifier, the save folder, notices, links and quitting go through the
 * engine or its preferences.
 */
#include "engine/platform/Device.h"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace engine::Device {
namespace {

constexpr std::string_view kUniqueIdKey = "DeviceID";

}  // namespace

// Made on the first call and stored, then read back on later ones. Each of the four 32-bit numbers
// is padded to 8 digits, so the text has 32 digits even when a number is small.
std::string UniqueId() {
    if (Prefs().GetString(kUniqueIdKey).empty()) {
        std::random_device random;
        Prefs().SetString(kUniqueIdKey,
                          fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Prefs().GetString(kUniqueIdKey);
}

std::string Model() {
    std::string model;
    // A file that is missing or unreadable leaves the string empty, which leads to the fallback.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string PlatformName() {
    return SDL_GetPlatform();
}

bool IsMobile() {
    return PlatformName() == "Android" || PlatformName() == "iOS";
}

const std::filesystem::path& SaveFolder() {
    return Engine::Current().SaveFolder();
}

std::optional<ScreenOrientation> HeldOrientation() {
    // Without the video subsystem there is no display to ask.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_LANDSCAPE: return ScreenOrientation::LandscapeLeft;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeRight;
        case SDL_ORIENTATION_PORTRAIT: return ScreenOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::PortraitUpsideDown;
        default: return std::nullopt;
    }
}

Vec3 Acceleration() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return {};
    // The sensors are started on the first call that needs them. After a failure the next call
    // tries again.
    if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return {};
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        // A sensor opened by an earlier call is reused, as opening it each time would pile up
        // references to it.
        SDL_Sensor* sensor = SDL_SensorFromInstanceID(SDL_SensorGetDeviceInstanceID(i));
        if (!sensor) sensor = SDL_SensorOpen(i);
        float push[3];
        // At rest SDL reports the push away from the ground, so dividing by negative gravity turns
        // it around and scales it to g: about 9.8 on z, lying face up, becomes -1. An
        // accelerometer that cannot be read is passed over for the next one.
        if (sensor && SDL_SensorGetData(sensor, push, 3) == 0)
            return Vec3(push[0], push[1], push[2]) / -SDL_STANDARD_GRAVITY;
    }
    return {};
}

void OpenUrl(const std::string& url) {
    if (!Http::IsWebAddress(url)) return Log::Warning("'{}' is no web address, so it is not opened", url);
    Engine::Current().OpenUrl(url);
}

void ShowNotice(std::string text) {
    Engine::Current().Notices().Add(std::move(text));
}

void Quit() {
    Engine::Current().RequestQuit();
}

}  // namespace engine::Device
