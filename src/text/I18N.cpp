/*
 * Looks up the key through one callback shared by all instances and writes the result to the text
 * component, at the start and after each SetKey.
 */
#include "text/I18N.h"

#include "engine/base/Service.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "text/TextUtil.h"

namespace Tavlo {

using namespace Morvex;

namespace {

struct Translation {
    I18N::I18nCallback callback;
};

}  // namespace

void I18N::Describe(Fields<I18N>& fields) { fields.Add("_key", &I18N::_key); }

I18N::I18nCallback& I18N::i18nCallback() { return Service<Translation>().callback; }

void I18N::SetKey(std::string key) {
    _key = std::move(key);
    UpdateText();
}

Ref<Text> I18N::text() const { return GetComponent<Text>(); }

void I18N::UpdateText() {
    const Ref<Text> label = text();
    // A key without a translation empties the label instead of showing the key.
    const std::string translation = i18nCallback()(_key).value_or("");
    if (label) UIUtil::SetText(*label, translation);
}

}  // namespace Tavlo
