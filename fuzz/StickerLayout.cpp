// Whatever loads is saved in a form that loads again.

#include <cstdlib>

#include "core/LuaScriptManager.h"
#include "engine/base/Bytes.h"
#include "engine/base/Error.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/ObjectStore.h"
#include "support/Sandbox.h"
#include "text/EmojiManager.h"
#include "text/stickers/UICustomTextArea.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tavlo;
    using namespace Testing;
    static Sandbox sandbox;
    static const Ref<UICustomTextArea> area = [] {
        // The leak checker cannot see what a living Lua state holds.
        DestroyImmediate(sandbox.StartManagers()->GetComponent<LuaScriptManager>());
        Spawn<EmojiManager>();
        return Spawn<UICustomTextArea>(Spawn<Canvas>()->transform());
    }();

    try {
        area->LoadFromJson(AsText({data, size}));
    } catch (const Error&) {
    }
    Canvas::ForceUpdateCanvases();
    const int count = area->textCount();
    area->LoadFromJson(area->SaveToJson());
    if (area->textCount() != count || sandbox.TakeLogged(LogType::Exception, "") > 0) std::abort();
    Service<ObjectStore>().EndFrame();
    return 0;
}
