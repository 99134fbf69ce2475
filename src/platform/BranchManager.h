#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"
#include "platform/PropertySetter.h"

namespace Tavlo {

/// The application's front to deep links: starts the service in its first frame, keeps the opening link's campaign,
/// sends our own server a supplementary report of each start, and passes on the scripts' events.
class BranchManager final : public Morvex::Behaviour, public Morvex::SingleInstance<BranchManager> {
public:
    /// Makes the one instance, on an object that survives scene loads, unless it is there.
    static void Initialize();

    void Register(const std::string& userId);
    void Login(const std::string& userId);
    void Logout();
    /// The shared builder, cleared. Fill it and send it before anything else takes it.
    std::shared_ptr<BranchPropertySetter> GetPropertySetter();
    void TrackEvent(const std::string& eventName, const BranchPropertySetter& setter);

    /// All five give JSON text.
    const std::string& GetCallbackParams() const { return callbackParams; }
    std::string GetFirstUniversalObject() const;
    std::string GetFirstLinkProperties() const;
    std::string GetLatestUniversalObject() const;
    std::string GetLatestLinkProperties() const;

    /// The two forms in which the service reports its start.
    void CallbackWithBranchParams(const Morvex::Json& parameters, const std::optional<std::string>& error);
    void CallbackWithBranchUniversalObject(const Morvex::Json& universalObject, const Morvex::Json& linkProperties,
                                           const std::optional<std::string>& error);

private:
    void OnCreate() override { s_Instance = this; }
    void OnStart() override;
    void ReportCloud(const Morvex::Json& parameters) const;

    std::shared_ptr<BranchPropertySetter> propSetter = std::make_shared<BranchPropertySetter>();
    std::string uid;
    std::string callbackParams;
};

}  // namespace Tavlo
