#include "bindings/Binding.h"
#include "engine/device/Permission.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/UrlOpener.h"

namespace Tavlo {

void BindEngineDevice(const Modules& modules) {
    const Lua::Module& engine = modules.engine;

    engine.Enum<DeviceType>("DeviceType", {{"Handheld", DeviceType::Handheld}, {"Desktop", DeviceType::Desktop}});
    engine.Enum<NetworkReachability>(
        "NetworkReachability", {{"NotReachable", NetworkReachability::NotReachable},
                                {"ReachableViaCarrierDataNetwork", NetworkReachability::ReachableViaCarrierDataNetwork},
                                {"ReachableViaLocalAreaNetwork", NetworkReachability::ReachableViaLocalAreaNetwork}});

    engine.Table("Application")
        .StaticProperty("internetReachability", &SystemInfo::internetReachability)
        .Static("OpenURL", &Application::OpenURL);

    engine.Table("SystemInfo")
        .StaticProperty("deviceModel", &SystemInfo::deviceModel)
        .StaticProperty("deviceName", &SystemInfo::deviceName)
        .StaticProperty("deviceType", &SystemInfo::deviceType)
        .StaticProperty("deviceUniqueIdentifier", &SystemInfo::deviceUniqueIdentifier)
        .StaticProperty("operatingSystem", &SystemInfo::operatingSystem)
        .StaticProperty("processorType", &SystemInfo::processorType)
        .StaticProperty("processorCount", &SystemInfo::processorCount)
        .StaticProperty("systemMemorySize", &SystemInfo::systemMemorySize)
        .StaticProperty("batteryLevel", &SystemInfo::batteryLevel);

    engine.Table("Permission")
        .Constant("Microphone", Permission::kMicrophone)
        .Constant("Camera", Permission::kCamera)
        .Static("HasUserAuthorizedPermission", &Permission::HasUserAuthorizedPermission)
        .Static("RequestUserPermission", &Permission::RequestUserPermission);
}

}  // namespace Tavlo
