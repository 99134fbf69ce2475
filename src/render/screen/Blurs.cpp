/*
 * Blurs a camera's picture by alternating a horizontal and a vertical pass of one shader over
 * reduced textures. SimpleBlur does it at once, as an image effect with temporary textures.
 * GetBlurTexture instead records the passes in a command buffer before its camera renders, leaves
 * the result in rt, and removes the buffer afterwards. Both cap their iterations at
 * kMaxIterations.
 */
#include "render/screen/Blurs.h"

#include "engine/canvas/RawImage.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view blurShaderKey = "Hidden/SeparableBlur";
enum Pass { kHorizontal, kVertical };
/// More would not show, and a script must not be able to stall the frame.
constexpr int kMaxIterations = 64;

// A size of 1920 over 4 gives 480, and 3 over 4 gives 1, so a texture never gets a zero side.
int Reduced(int size, int divisor) { return std::max(1, size / std::max(1, divisor)); }

}  // namespace

void SimpleBlur::Describe(Fields<SimpleBlur>& fields) {
    fields.Add("_count", &SimpleBlur::_count);
    fields.Add("_downSample", &SimpleBlur::_downSample);
}

void SimpleBlur::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    if (!_material) _material = Material::New(blurShaderKey);
    const int width = Reduced(Screen::width(), _downSample), height = Reduced(Screen::height(), _downSample);
    const TemporaryTexture first(width, height), second(width, height);
    // The first pass also shrinks the picture and the last also enlarges it, so the loop runs one
    // time less than _count. A _count of 3 makes six passes, and 0 or less still makes two.
    Graphics::Blit(source, first.get(), _material, kHorizontal);
    for (int iteration = 1; iteration < std::min(_count, kMaxIterations); ++iteration) {
        Graphics::Blit(first.get(), second.get(), _material, kVertical);
        Graphics::Blit(second.get(), first.get(), _material, kHorizontal);
    }
    Graphics::Blit(first.get(), destination, _material, kVertical);
}

void GetBlurTexture::Describe(Fields<GetBlurTexture>& fields) {
    fields.Add("img", &GetBlurTexture::img);
    fields.Add("blurShader", &GetBlurTexture::blurShader);
    fields.Add("count", &GetBlurTexture::count);
}

void GetBlurTexture::OnEnable() { Initialize(); }

void GetBlurTexture::Initialize() {
    // Makes only what is missing, so OnEnable and every CreateCommandBuffer can call it.
    for (Ref<RenderTexture>* texture : {&rt, &rt2}) {
        if (!*texture)
            *texture =
                Create<RenderTexture>(Reduced(Screen::width(), downSample), Reduced(Screen::height(), downSample));
    }
    if (!blurShader) blurShader = Shader::Require(blurShaderKey);
    if (!_material) _material = Create<Material>(blurShader);
}

void GetBlurTexture::OnDisable() {
    // The buffer goes first, because it refers to both textures.
    DestroyCommandBuffer();
    DestroyImmediate(rt);
    DestroyImmediate(rt2);
}

void GetBlurTexture::OnPreRender() {
    CreateCommandBuffer();
    if (img) img->SetTexture(rt);
}

void GetBlurTexture::CreateCommandBuffer() {
    // Clears a buffer left from an earlier render, or the blurs would pile up on the event.
    DestroyCommandBuffer();
    Initialize();
    const auto buffer = std::make_shared<CommandBuffer>(std::string(commandBufferName));
    buffer->Blit(nullptr, rt);
    // Each round goes to rt2 and back, so the result always ends in rt. With a count of 0, rt
    // keeps the reduced picture unblurred.
    for (int iteration = 0; iteration < std::min(count, kMaxIterations); ++iteration) {
        buffer->Blit(rt, rt2, _material, kHorizontal);
        buffer->Blit(rt2, rt, _material, kVertical);
    }
    GetComponent<Camera>()->AddCommandBuffer(_cameraEvent, buffer);
}

void GetBlurTexture::DestroyCommandBuffer() {
    const Ref<Camera> camera = GetComponent<Camera>();
    if (!camera) return;
    for (const auto& buffer : camera->GetCommandBuffers(_cameraEvent)) {
        if (buffer->name == commandBufferName) camera->RemoveCommandBuffer(_cameraEvent, buffer);
    }
}

}  // namespace Tavlo
