/*
 * QRCodeImage encodes its text, turns the picture a quarter and shows it in a texture that later
 * codes refill. QRCodeScanner runs a coroutine that puts the camera's texture on the raw image and
 * tries to decode its picture, frame after frame, until one yields a text.
 */
#include "media/pictures/QRCodeImage.h"

#include "engine/canvas/RawImage.h"
#include "engine/device/Permission.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/video/DeviceCamera.h"
#include "engine/video/QRCode.h"

namespace Tavlo {

using namespace Morvex;

namespace {

std::string OrPlaceholder(const std::string& code) { return code.empty() ? "Master Is So Handsome!!" : code; }

// Width and height change places. The turn is counter-clockwise with row 0 at the bottom: in a
// picture 2 wide and 3 high, pixel (0, 0) lands at (2, 0) of one 3 wide and 2 high.
Picture TurnedCounterClockwise(const Picture& upright) {
    Picture turned(upright.height, upright.width);
    for (int y = 0; y < turned.height; ++y) {
        for (int x = 0; x < turned.width; ++x) turned.at(x, y) = upright.at(y, upright.height - 1 - x);
    }
    return turned;
}

}  // namespace

void QRCodeImage::Describe(Fields<QRCodeImage>& fields) {
    fields.Add("_width", &QRCodeImage::_width);
    fields.Add("_height", &QRCodeImage::_height);
    fields.Add("_code", &QRCodeImage::_code);
}

void QRCodeImage::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<RawImage>(); }
void QRCodeImage::OnDestroy() { DestroyImmediate(_texture); }
std::string QRCodeImage::code() const { return OrPlaceholder(_code); }

// Height goes to the encoder before width because the turn swaps them back. The lower bound of 1
// keeps a zero or negative size from reaching it.
void QRCodeImage::SetCode(const std::string& code) {
    // The application has always shown its codes on their side, which readers do not mind.
    Picture picture =
        TurnedCounterClockwise(QRCode::Encode(OrPlaceholder(code), std::max(_height, 1), std::max(_width, 1)));
    // The raw text is stored, not the placeholder, and only once the encoding, which may throw, is
    // done.
    _code = code;
    if (_texture) {
        _texture->SetPicture(std::move(picture));
    } else {
        _texture = Create<Texture2D>(std::move(picture), true);
    }
    GetComponent<RawImage>()->SetTexture(_texture);
}

void QRCodeScanner::AddRequiredComponents(GameObject& object) { object.GetOrAddComponent<RawImage>(); }

void QRCodeScanner::StartScan() {
    // Ends an earlier scan first, so that two routines do not run cameras side by side.
    StopScan();
    StartRoutine(CoScan());
}

Routine QRCodeScanner::CoScan() {
    if (!Permission::HasUserAuthorizedPermission(Permission::kCamera)) {
        Permission::RequestUserPermission(Permission::kCamera);
    }
    // Without the permission right after the request the routine ends, and it takes another
    // StartScan to try again.
    if (!Permission::HasUserAuthorizedPermission(Permission::kCamera)) co_return;
    co_await NextFrame();

    const std::vector<std::string> devices = DeviceCamera::devices();
    if (devices.empty()) co_return Log::Error("No Camera Devices!!");
    DeviceCamera camera(devices.front());  // runs for as long as this routine
    for (;; co_await NextFrame()) {
        if (!camera.Update()) continue;
        GetComponent<RawImage>()->SetTexture(camera.texture());
        if (const auto text = QRCode::Decode(camera.texture()->picture())) co_return onScanResult(*text);
    }
}

}  // namespace Tavlo
