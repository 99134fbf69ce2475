/*
 * Makes the components of the text code known to the engine's type registry, each under its class
 * name as a string. A new component needs its header above and a line in the function.
 */
#include "text/TextTypes.h"

#include "engine/scene/ComponentTypes.h"
#include "text/I18N.h"
#include "text/InputFieldPartners.h"
#include "text/RichText.h"
#include "text/TextEffects.h"
#include "text/TextStyle.h"
#include "text/TyperText.h"
#include "text/UIArabicText.h"
#include "text/hud/HudAdjust.h"
#include "text/hud/HudEffectMesh.h"
#include "text/hud/HudImageMesh.h"
#include "text/hud/HudTextMesh.h"
#include "text/stickers/UICustomTextArea.h"

namespace Tavlo {

void RegisterTextRoomTypes(Morvex::ComponentTypes& types) {
    // EmojiManager comes in through RichText.h, so that include serves two entries.
    types.Add<EmojiManager>("EmojiManager");
    types.Add<RichText>("RichText");
    types.Add<UIArabicText>("UIArabicText");
    types.Add<UIArabicText_backup>("UIArabicText_backup");
    types.Add<TextStyle>("TextStyle");
    types.Add<TextStyleList>("TextStyleList");
    types.Add<TextStyleManager>("TextStyleManager");
    types.Add<OutlineEx>("OutlineEx");
    types.Add<TextGradient>("TextGradient");
    types.Add<TextUnderline>("TextUnderline");
    types.Add<TyperText>("TyperText");
    types.Add<I18N>("I18N");
    types.Add<InputFieldRichTextPartner>("InputFieldRichTextPartner");
    types.Add<WebGLInputFieldPartner>("WebGLInputFieldPartner");
    // This and UICustomText have no header of their own name above, and neither do
    // UIArabicText_backup, HudLayoutElement, HudLayout and HudMeshBase; they come with the other
    // includes, so check these names before dropping one.
    types.Add<InvisibleGraphic>("InvisibleGraphic");
    types.Add<UICustomText>("UICustomText");
    types.Add<UICustomTextArea>("UICustomTextArea");
    types.Add<HudLayoutElement>("HudLayoutElement");
    types.Add<HudLayout>("HudLayout");
    types.Add<HudAdjust>("HudAdjust");
    types.Add<HudMeshBase>("HudMeshBase");
    types.Add<HudTextMesh>("HudTextMesh");
    types.Add<HudImageMesh>("HudImageMesh");
    types.Add<HudEffectMesh>("HudEffectMesh");
}

}  // namespace Tavlo
