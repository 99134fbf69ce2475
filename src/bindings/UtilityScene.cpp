/*
 * Adds the scene, screen, language, input and clipboard helpers to the script table "Utility" and
 * registers the LangsEnum values. Most entries bind an existing function directly. Small local
 * functions and lambdas stand in where a script needs a fixed argument, a simpler signature or a
 * build constant. Where a function is overloaded, a cast picks the version to bind.
 */
#include "bindings/Binding.h"
#include "core/utility/Conversions.h"
#include "core/utility/Display.h"
#include "core/utility/Language.h"
#include "core/utility/SceneHelpers.h"
#include "engine/base/Application.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace Tavlo {
namespace {

#ifdef NDEBUG
// NDEBUG is the standard macro that turns off assert, so IsDevelopmentBuild answers false exactly
// in builds compiled with it.
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

// The list arrives by value and is moved on, which hands the material references over without
// copying the vector again.
void SetRendererMaterials(Renderer& renderer, std::vector<Ref<Material>> materials) {
    renderer.SetSharedMaterials(std::move(materials));
}

// Values that are not tables, nil included, are ignored without an error, so a script may pass
// whatever it holds.
void DisposeObjectAsLuaTable(const LuaValue& object) {
    if (object.IsTable()) object.Dispose();
}

}  // namespace

void BindUtilityScene(const Modules& modules) {
    // BindUtility asks for a table of the same name, so entries here share their namespace with
    // the file, path and log functions and need distinct names. SetLayer is bound twice, taking
    // the layer as a number or as a name. The two axis functions fix the axis name, so scripts
    // call them without arguments. Both safe area offsets are static fields, which scripts can
    // reach directly without a getter or setter function.
    modules.tavlo.Table("Utility")
        .Static("GetScreenMatchRatio", &Utility::GetScreenMatchRatio)
        .Static("CalcUIToScreen", &Utility::CalcUIToScreen)
        .Static("CalcScreenToUI", &Utility::CalcScreenToUI)
        .Static("GetUIFontScale", &Utility::GetUIFontScale)
        .Static("GetSafeArea", &Utility::GetSafeArea)
        .Static("IsLandscape", &Utility::IsLandscape)
        .Static("IsPortrait", &Utility::IsPortrait)
        .Static("SetLandscape", &Utility::SetLandscape)
        .Static("SetPortrait", &Utility::SetPortrait)
        .Static("GetAdjustedFieldOfView", &Utility::GetAdjustedFieldOfView)
        .Static("SupportsASTC", &Utility::SupportsASTC)
        .Static("FindRecursive", &Utility::FindRecursive)
        .Static("MakeGameObjectPathInHierarchy", &Utility::MakeGameObjectPathInHierarchy)
        .Static("GetBoneDictionary", &Utility::GetBoneDictionary)
        .Static("GetSpriteUvRect", &Utility::GetSpriteUvRect)
        .Static("CloneMaterials", &Utility::CloneMaterials)
        .Static("GetDefaultLangs", &Utility::GetDefaultLangs)
        .Static("GetLangs", &Utility::GetLangs)
        .Static("SetLangs", &Utility::SetLangs)
        .Static("LangsEnumToString", &Utility::LangsEnumToString)
        .Static("StringToLangsEnum", &Utility::StringToLangsEnum)
        .Static("IsTyping", &Utility::IsTyping)
        .Static("CreateGUID", &Utility::CreateGUID)
        .Static("IpToString", &Utility::IpToString)
        .Static("StringToIp", &Utility::StringToIp)
        .Static("GetInputLen", &Utility::GetInputLen)
        .StaticField("customSafeAreaBottomOffset", &Utility::CustomSafeArea::customSafeAreaBottomOffset)
        .StaticField("customSafeAreaTopOffset", &Utility::CustomSafeArea::customSafeAreaTopOffset)
        .Static("SetLayer", static_cast<void (*)(GameObject&, int, bool)>(&Utility::SetLayer))
        .Static("SetLayer", static_cast<void (*)(GameObject&, std::string_view, bool)>(&Utility::SetLayer))
        .Static("SetRendererMaterials", &SetRendererMaterials)
        .Static("Vector3Slerp", static_cast<Vector3 (*)(Vector3, Vector3, float)>(&Math::Slerp))
        .Static("DestroyLuaDelegate", &Lua::DisposeDelegate)
        .Static("DisposeObjectAsLuaTable", &DisposeObjectAsLuaTable)
        .Static("GetHorizontalAxis", [] { return Input::GetAxis("Horizontal"); })
        .Static("GetVerticalAxis", [] { return Input::GetAxis("Vertical"); })
        .Static("CopyToClipboard", &Clipboard::SetText)
        .Static("Quit", &Application::Quit)
        .Static("IsDevelopmentBuild", [] { return kDevelopmentBuild; })
        .Static("UnloadUnusedAssets", &UnloadUnusedAssets);

    // With AnyNumber, a script may pass a number that matches none of the four names, so C++ code
    // that receives a LangsEnum must cope with values outside this list. The entry "max" is
    // visible to scripts like the languages.
    modules.tavlo.Enum<LangsEnum>(
        "LangsEnum", {{"chs", LangsEnum::chs}, {"eng", LangsEnum::eng}, {"ar", LangsEnum::ar}, {"max", LangsEnum::max}},
        Lua::Module::Accepts::AnyNumber);
}

}  // namespace Tavlo
