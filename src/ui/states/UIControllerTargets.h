#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "ui/states/UIController.h"

/// The targets of a UIController. Each takes its value for the selected index from an authored list.
namespace Tavlo {

/// Hides its object for an index beyond the list.
class UIControllerActive final : public UIControllerTarget {
public:
    static void Describe(Morvex::Fields<UIControllerActive>& fields);
    void OnChangeController() override;

    std::vector<bool> contents;
};

class UIControllerPosition final : public UIControllerTarget {
public:
    static void Describe(Morvex::Fields<UIControllerPosition>& fields);
    void OnChangeController() override;

    std::vector<Morvex::Vector2> positions;  // anchored
};

class UIControllerSize final : public UIControllerTarget {
public:
    static void Describe(Morvex::Fields<UIControllerSize>& fields);
    void OnChangeController() override;

    std::vector<Morvex::Vector2> sizes;
};

/// Sets the text as it stands, without Arabic shaping; the empty one for an index beyond the list.
class UIControllerText final : public UIControllerTarget {
public:
    static void Describe(Morvex::Fields<UIControllerText>& fields);
    void OnChangeController() override;

    std::vector<std::string> contents;
};

class UIControllerI18NText final : public UIControllerTarget {
public:
    static void Describe(Morvex::Fields<UIControllerI18NText>& fields);
    void OnChangeController() override;

    std::vector<std::string> contents;  // translation keys
};

class UIControllerTextStyle final : public UIControllerTarget {
public:
    static void Describe(Morvex::Fields<UIControllerTextStyle>& fields);
    void OnChangeController() override;

    std::vector<int> ids;
    std::vector<int> alphas;  // percent
};

/// Makes its button a tab: a click selects `controllerIndex`, and the controller on its own object shows whether that
/// index is the selected one.
class UIControllerButtonLink final : public UIControllerTarget {
public:
    static void Describe(Morvex::Fields<UIControllerButtonLink>& fields);
    void OnChangeController() override;

    int controllerIndex = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClick();

    Morvex::Subscription _click;
};

}  // namespace Tavlo
