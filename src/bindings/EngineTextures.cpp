/*
 * Brings textures, sprites, render textures and screen settings into the engine's Lua module.
 * BindEngineTextures registers the two sampling enums and the Texture base class before anything
 * derived from it, then runs the helpers for the screen, for flat textures with sprites, and for
 * render textures. Size, filtering and wrapping are bound once on Texture and inherited by
 * Texture2D, Cubemap and RenderTexture. Pixel access goes through adapters that convert between
 * the Color lists scripts use and the texture's own pixel type.
 */
#include "bindings/Binding.h"
#include "engine/graphics/Cubemap.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"

namespace Tavlo {
namespace {

void BindScreen(const Lua::Module& engine) {
    using enum ScreenOrientation;
    engine.Enum<ScreenOrientation>("ScreenOrientation", {{"Portrait", Portrait},
                                                         {"PortraitUpsideDown", PortraitUpsideDown},
                                                         {"LandscapeLeft", LandscapeLeft},
                                                         {"LandscapeRight", LandscapeRight},
                                                         {"AutoRotation", AutoRotation}});
    // Named values for a script to assign to Screen.sleepTimeout, bound in the next table.
    engine.Table("SleepTimeout")
        .Constant("NeverSleep", Screen::kNeverSleep)
        .Constant("SystemSetting", Screen::kSystemSleepSetting);
    // Only orientation, sleepTimeout and vSyncCount can be assigned. Width, height and fullScreen
    // are read-only here, and SetResolution is the call bound for changing the resolution; its
    // last argument defaults to false.
    engine.Table("Screen")
        .StaticProperty("width", &Screen::width)
        .StaticProperty("height", &Screen::height)
        .StaticProperty("safeArea", &Screen::safeArea)
        .StaticProperty("dpi", &Screen::dpi)
        .StaticProperty("fullScreen", &Screen::fullScreen)
        .StaticProperty("sizeChanged", &Screen::sizeChanged)
        .StaticProperty("orientation", &Screen::orientation, &Screen::SetOrientation)
        .StaticProperty("sleepTimeout", &Screen::sleepTimeout, &Screen::SetSleepTimeout)
        .StaticProperty("vSyncCount", &Screen::vSyncCount, &Screen::SetVSyncCount)
        .Static("SetResolution", &Screen::SetResolution, Defaults(false));
}

// The using enum stays inside the function on purpose: TextureFormat and RenderTextureFormat both
// have an ARGB32, and bringing both into one scope would make that name clash.
void BindFlatTextures(const Lua::Module& engine) {
    using enum TextureFormat;
    engine.Enum<TextureFormat>("TextureFormat",
                               {{"Alpha8", Alpha8}, {"RGB24", RGB24}, {"RGBA32", RGBA32}, {"ARGB32", ARGB32}});
    // The constructor's defaults cover its last two parameters, so Texture2D(64, 32) becomes (64,
    // 32, RGBA32, false). In the same way, EncodeToJPG uses 75 when no quality is given, and Apply
    // without arguments becomes Apply(true, false).
    engine.Class<Texture2D, Texture>("Texture2D")
        .Constructor<int, int, TextureFormat, bool>(Defaults(RGBA32, false))
        .StaticProperty("whiteTexture", &Texture2D::whiteTexture)
        .StaticProperty("blackTexture", &Texture2D::blackTexture)
        .Property("format", &Texture2D::format)
        .Property("isReadable", &Texture2D::isReadable)
        .Method("LoadImage", &Texture2D::LoadImage, Defaults(false))
        .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
        .Method("EncodeToJPG", &Texture2D::EncodeToJPG, Defaults(75))
        .Method("GetPixel", &Texture2D::GetPixel)
        .Method("GetPixelBilinear", &Texture2D::GetPixelBilinear)
        .Method("SetPixel", &Texture2D::SetPixel)
        .Method("GetPixels",
                [](Texture2D& self) {
                    // Builds a new list with one Color per stored pixel, in storage order.
                    // Changing that list does not touch the texture; a script has to pass it back
                    // through SetPixels.
                    return std::vector<Color>(self.picture().pixels.begin(), self.picture().pixels.end());
                })
        .Method("SetPixels",
                [](Texture2D& self, const std::vector<Color>& pixels) {
                    // The reverse conversion, one Color32 per Color, keeping count and order.
                    self.SetPixels32(std::vector<Color32>(pixels.begin(), pixels.end()));
                })
        .Method("ReadPixels", &Texture2D::ReadPixels, Defaults(0, 0))
        .Method("Resize", &Texture2D::Resize)
        .Method("Apply", &Texture2D::Apply, Defaults(true, false));

    // The number of arguments separates the two Create overloads. A texture alone selects the
    // first; a texture and a rect, with up to three more values, select the second.
    // Create(texture, rect) therefore gets a pivot of 0.5, 100 pixels per unit and a default
    // Vector4 as border. The template arguments are spelled out because taking the address of
    // Create leaves no call from which to deduce them.
    engine.Class<Sprite, Object>("Sprite")
        .Static("Create", &Create<Sprite, const Ref<Texture2D>&>)
        .Static("Create",
                &Create<Sprite, const Ref<Texture2D>&, const Rect&, const Vector2&, const float&, const Vector4&>,
                Defaults(Vector2(0.5f), 100, Vector4()))
        .Property("texture", &Sprite::texture)
        .Property("rect", &Sprite::rect)
        .Property("pivot", &Sprite::pivot)
        .Property("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Property("border", &Sprite::border)
        .Property("bounds", &Sprite::bounds);
    engine.Class<SpriteAtlas, Object>("SpriteAtlas")
        .Property("spriteCount", &SpriteAtlas::spriteCount)
        .Method("GetSprite", &SpriteAtlas::GetSprite)
        .Method("GetSprites", &SpriteAtlas::GetSprites);
}

void BindRenderTexture(const Lua::Module& engine) {
    using enum RenderTextureFormat;
    engine.Enum<RenderTextureFormat>("RenderTextureFormat", {{"ARGB32", ARGB32},
                                                             {"Depth", Depth},
                                                             {"ARGBHalf", ARGBHalf},
                                                             {"RGB565", RGB565},
                                                             {"ARGB4444", ARGB4444},
                                                             {"Default", Default},
                                                             {"DefaultHDR", DefaultHDR},
                                                             {"ARGBFloat", ARGBFloat},
                                                             {"RGFloat", RGFloat},
                                                             {"RGHalf", RGHalf},
                                                             {"RFloat", RFloat},
                                                             {"RHalf", RHalf},
                                                             {"R8", R8}});
    // Depth and format may be left out both here and in GetTemporary, so a width and height of 256
    // and 128 give (256, 128, 0, Default). Textures from GetTemporary go back through the static
    // ReleaseTemporary, which is separate from the Release method on an instance.
    engine.Class<RenderTexture, Texture>("RenderTexture")
        .Constructor<int, int, int, RenderTextureFormat>(Defaults(0, Default))
        .Static("GetTemporary", &RenderTexture::GetTemporary, Defaults(0, Default))
        .Static("ReleaseTemporary", &RenderTexture::ReleaseTemporary)
        .StaticProperty("active", &RenderTexture::active, &RenderTexture::SetActive)
        .Property("depth", &RenderTexture::depth)
        .Property("format", &RenderTexture::format)
        .Method("Create", &RenderTexture::Create)
        .Method("IsCreated", &RenderTexture::IsCreated)
        .Method("Release", &RenderTexture::Release);
}

}  // namespace

void BindEngineTextures(const Modules& modules) {
    const Lua::Module& engine = modules.engine;
    engine.Enum<FilterMode>(
        "FilterMode",
        {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Trilinear}});
    engine.Enum<TextureWrapMode>(
        "TextureWrapMode",
        {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}, {"Mirror", TextureWrapMode::Mirror}});
    // Must list whatever all texture kinds share, since the derived classes do not repeat these
    // members.
    engine.Class<Texture, Object>("Texture")
        .Property("width", &Texture::width)
        .Property("height", &Texture::height)
        .Property("mipmapCount", &Texture::mipmapCount)
        .Property("filterMode", &Texture::filterMode, &Texture::SetFilterMode)
        .Property("wrapMode", &Texture::wrapMode, &Texture::SetWrapMode);
    // Adds no members or constructor: scripts can use a cubemap through what Texture provides, but
    // this binding gives them no way to construct one.
    engine.Class<Cubemap, Texture>("Cubemap");
    BindScreen(engine);
    BindFlatTextures(engine);
    BindRenderTexture(engine);
}

}  // namespace Tavlo
