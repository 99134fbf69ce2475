/*
 * Makes the text components known by name and has font files imported as Font assets.
 */
#include "engine/canvas/text/TextTypes.h"

#include "engine/assets/AssetImporters.h"
#include "engine/base/Service.h"
#include "engine/canvas/text/MobileInputField.h"
#include "engine/scene/ComponentTypes.h"

namespace Morvex {
namespace {

ImportStep ImportFont(ImportSource& source) {
    // The step owns the file's bytes and hands them on to the font, so it has them for one run
    // only.
    return [bytes = std::move(source.bytes)](ImportContext&) mutable { return Create<Font>(std::move(bytes)); };
}

}  // namespace

void RegisterTextTypes(ComponentTypes& types) {
    types.Add<Text>("Text");
    types.Add<InputField>("InputField");
    types.Add<MobileInputField>("MobileInputField");

    AssetImporters& importers = Service<AssetImporters>();
    for (const char* suffix : {".ttf", ".ttc", ".otf"}) importers.Add(suffix, ImportFont);
    importers.AddBuiltIn("Font", &Font::Default);
}

}  // namespace Morvex
