/*
 * Publishes platform and language enums, application information, time, stored preferences and
 * random numbers to scripts. Apart from the enums, everything sits in tables of static functions,
 * so scripts use them without creating an object. Properties are given getter functions, not
 * values read while binding, which matters for figures such as deltaTime that change from frame to
 * frame. The language enum is built at run time from the list that Languages() returns, while the
 * platform enum is written out by hand.
 */
#include "bindings/Binding.h"
#include "engine/base/Application.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/scene/LevelTime.h"

namespace Tavlo {

void BindEngineApplication(const Modules& modules) {
    // A reference, so this is the same module and not a copy.
    const Lua::Module& engine = modules.engine;

    // Names are paired with their enumerators explicitly, so the order of this list does not
    // matter.
    engine.Enum<RuntimePlatform>("RuntimePlatform", {{"WindowsPlayer", RuntimePlatform::WindowsPlayer},
                                                     {"WindowsEditor", RuntimePlatform::WindowsEditor},
                                                     {"IPhonePlayer", RuntimePlatform::IPhonePlayer},
                                                     {"Android", RuntimePlatform::Android},
                                                     {"LinuxPlayer", RuntimePlatform::LinuxPlayer}});
    // Holds pointers to the names, not copies of the text, so the strings from Languages() must
    // stay alive until the Enum call below.
    std::vector<std::pair<const char*, SystemLanguage>> languages;
    // Depends on Languages() listing its entries in the order of the SystemLanguage enumerators,
    // with values running from 0 without gaps. Inserting a language in just one of the two shifts
    // the names after it.
    for (const LanguageNames& language : Languages()) {
        // The size is read before the new pair is added, so it equals the entry's index: 0 for the
        // first language, 1 for the second.
        languages.emplace_back(language.name, static_cast<SystemLanguage>(languages.size()));
    }
    engine.Enum<SystemLanguage>("SystemLanguage", languages);

    // targetFrameRate is the one property here with a setter. Quit is a function, so scripts have
    // to call it.
    engine.Table("Application")
        .StaticProperty("identifier", &Application::identifier)
        .StaticProperty("version", &Application::version)
        .StaticProperty("platform", &Application::platform)
        .StaticProperty("isMobilePlatform", &Application::isMobilePlatform)
        .StaticProperty("systemLanguage", &Application::systemLanguage)
        .StaticProperty("persistentDataPath", &Application::persistentDataPath)
        .StaticProperty("streamingAssetsPath", &Application::streamingAssetsPath)
        .StaticProperty("targetFrameRate", &Application::targetFrameRate, &Application::SetTargetFrameRate)
        .StaticProperty("isFocused", &Application::isFocused)
        .StaticProperty("lowMemory", &Application::lowMemory)
        .Static("Quit", &Application::Quit);

    // Scripts can assign fixedDeltaTime and timeScale; the other entries have getters alone.
    engine.Table("Time")
        .StaticProperty("timeSinceLevelLoad", &Time::timeSinceLevelLoad)
        .StaticProperty("deltaTime", &Time::deltaTime)
        .StaticProperty("time", &Time::time)
        .StaticProperty("unscaledDeltaTime", &Time::unscaledDeltaTime)
        .StaticProperty("unscaledTime", &Time::unscaledTime)
        .StaticProperty("fixedDeltaTime", &Time::fixedDeltaTime, &Time::SetFixedDeltaTime)
        .StaticProperty("fixedTime", &Time::fixedTime)
        .StaticProperty("frameCount", &Time::frameCount)
        .StaticProperty("realtimeSinceStartup", &Time::realtimeSinceStartup)
        .StaticProperty("timeScale", &Time::timeScale, &Time::SetTimeScale);

    // A getter called with just the key receives 0 or "" as its last argument, so GetInt("level")
    // becomes GetInt("level", 0).
    engine.Table("Preferences")
        .Static("GetInt", &Preferences::GetInt, Defaults(0))
        .Static("GetFloat", &Preferences::GetFloat, Defaults(0))
        .Static("GetString", &Preferences::GetString, Defaults(""))
        .Static("SetInt", &Preferences::SetInt)
        .Static("SetFloat", &Preferences::SetFloat)
        .Static("SetString", &Preferences::SetString)
        .Static("HasKey", &Preferences::HasKey)
        .Static("DeleteKey", &Preferences::DeleteKey)
        .Static("DeleteAll", &Preferences::DeleteAll)
        .Static("Save", &Preferences::Save);

    // Lua has one kind of number, so the two ranges cannot be overloads.
    engine.Table("Random")
        .Static("InitState", &Random::InitState)
        .Static("Range", [](float min, float max) { return Random::Range(min, max); })
        .Static("RangeInt", [](int min, int max) { return Random::Range(min, max); })
        .StaticProperty("value", &Random::value)
        .StaticProperty("insideUnitCircle", &Random::insideUnitCircle)
        .StaticProperty("insideUnitSphere", &Random::insideUnitSphere);
}

}  // namespace Tavlo
