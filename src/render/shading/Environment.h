#pragma once

#include <vector>

#include "engine/graphics/Texture2D.h"
#include "engine/scene/Behaviour.h"

namespace Tavlo {

/// Light from all directions, packed as Morvex::SphericalHarmonics is.
struct QmrSH9 {
    static void Describe(Morvex::Fields<QmrSH9>& fields);

    /// Publishes the seven rows under `name` and enables the keyword, if one is given. Without coefficients it disables
    /// the keyword instead. Too few of them are one logged error, and publish nothing.
    void Commint(std::string_view name, std::string_view keyWorld);
    static void Disable(std::string_view keyWorld);

    std::vector<Morvex::Vector4> coefficients;

private:
    bool _reportedShort = false;
};

/// Publishes the characters' ambient light while it is enabled.
class GlobalEnvironment final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<GlobalEnvironment>& fields);

    QmrSH9 sh;

private:
    void OnUpdate() override;
    void OnDisable() override;
};

/// Publishes the custom ambient light, once.
class SHDataHolder : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<SHDataHolder>& fields);

    QmrSH9 sh;

private:
    void OnStart() override;
};

/// The same, under the name that the demonstration scene stores.
class UseSHDemo final : public SHDataHolder {};

/// Publishes a fog that thins out with height.
class ExponentialHeightFogCtrl final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<ExponentialHeightFogCtrl>& fields);

    bool enable = true;
    Morvex::Color fogColor{0.2f, 0.5f, 1, 0.8f};  // alpha is the most that it hides
    float fogHeight = 0;
    float fogDensity = 0.0031f;
    float fogFalloff = 0.663f;
    float fogStartDis = 10;

private:
    void OnUpdate() override;
    void OnDisable() override;
};

/// Publishes patches of light that drift over the scene.
class Weather final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<Weather>& fields);

    Morvex::Ref<Morvex::Texture2D> flare, noise;
    Morvex::Vector4 flareScale{0.1f, 0.01f, 1, 1};
    Morvex::Vector4 flareSpeed{0.2f, 0.12f, 0, 0};
    Morvex::Color flareColor = Morvex::Colors::kWhite;

private:
    void OnUpdate() override;
    void OnDisable() override;
};

}  // namespace Tavlo
