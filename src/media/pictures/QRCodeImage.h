#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Morvex {
class Texture2D;
}  // namespace Morvex

namespace Tavlo {

/// Shows a text as a QR code on the raw image beside it. It owns the texture.
class QRCodeImage final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<QRCodeImage>& fields);

    /// A placeholder while the text is empty.
    std::string code() const;
    /// Draws it at once. Throws, and changes nothing, for a text that is too long.
    void SetCode(const std::string& code);

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnStart() override { SetCode(_code); }
    void OnDestroy() override;

    int _width = 256;
    int _height = 256;
    std::string _code;
    Morvex::Ref<Morvex::Texture2D> _texture;
};

/// Shows the camera on the raw image beside it until it sees a QR code.
class QRCodeScanner final : public Morvex::Behaviour {
public:
    using QRCodeScanResultCallback = Morvex::Callback<void(const std::string& text)>;

    void StartScan();
    void StopScan() { StopAllRoutines(); }

    /// At most once for each StartScan.
    QRCodeScanResultCallback onScanResult;

private:
    void AddRequiredComponents(Morvex::GameObject& object) override;
    void OnDisable() override { StopScan(); }
    Morvex::Routine CoScan();
};

}  // namespace Tavlo
