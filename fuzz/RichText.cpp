// Chat text, from parsing to the finished mesh. The first byte picks the settings.

#include "text/RichText.h"

#include <cstdlib>

#include "support/Labels.h"
#include "support/Sandbox.h"
#include "text/TextEffects.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tavlo;
    using namespace Testing;
    // The sandbox and the label serve every input, so whatever an input can change has to be set
    // anew below.
    static Sandbox sandbox;
    static const Ref<RichText> rich = [] {
        Spawn<EmojiManager>();
        const Ref<GameObject> object = SpawnLabel({0, 0, 120, 80})->gameObject();
        const Ref<RichText> added = object->AddComponent<RichText>();
        object->AddComponent<TextUnderline>();
        return added;
    }();
    if (size == 0) return 0;

    Text& label = *rich->uiText();
    // The last input's text goes first, so that it does not meet the new settings.
    rich->SetText("");
    rich->SetWithEllipsis(data[0] & 1);
    rich->SetHlinkSupportArabic(data[0] & 2);
    label.SetHorizontalOverflow(data[0] & 4 ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap);
    // An edit view has several lines just when the text wraps: 8 gives a wrapping one, 12 an
    // overflowing one of a single line.
    label.SetEditView(data[0] & 8 ? std::optional(TextEditView{.multiLine = !(data[0] & 4)}) : std::nullopt);
    rich->SetText(std::string(AsText({data + 1, size - 1})));
    label.Rebuild();
    // An exception that was logged rather than thrown is a failure too.
    if (sandbox.TakeLogged(LogType::Exception, "") > 0) std::abort();
    return 0;
}
