#pragma once

#include "support/Gestures.h"

namespace Testing {

/// A user of the packed sample, who gets everywhere by tapping. Whatever does not appear in time throws.
class SampleTour {
public:
    static constexpr const char* kPages[] = {"avatar", "world", "text", "lists", "widgets", "media", "network"};

    /// Copies the sample into the sandbox's package folder.
    explicit SampleTour(Sandbox& sandbox);

    /// Starts the host anew and waits for the home page.
    void Launch();
    /// From the home page: opens the page, waits for what it loads, shows it to `look`, taps its buttons and goes back.
    void Visit(const std::string& page, const Callback<void()>& look = {});
    void SwitchLanguage();

private:
    Ref<GameObject> AwaitPage(const std::string& name);
    void Tap(const Ref<GameObject>& object);

    Sandbox& _sandbox;
    Gestures _user;
};

}  // namespace Testing
