#pragma once

#include <optional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Morvex {
class Text;
}

namespace Tavlo {

/// Shows the translation of a key on the text component of its object.
class I18N final : public Morvex::Behaviour {
public:
    using I18nCallback = Morvex::Callback<std::optional<std::string>(const std::string& key)>;

    static void Describe(Morvex::Fields<I18N>& fields);
    /// Installed by the scripts, for all texts. Changing it refreshes none.
    static I18nCallback& i18nCallback();

    const std::string& key() const { return _key; }
    void SetKey(std::string key);
    Morvex::Ref<Morvex::Text> text() const;
    void UpdateText();

private:
    void OnStart() override { UpdateText(); }

    std::string _key;
};

}  // namespace Tavlo
