#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

class PanelBehaviour;

enum class AppMessageBoxType { OK = 1, Cancel = 2, OKCancel = 3 };
enum class AppMessageBoxOption { Choosing = -1, OK = 0, Cancel = 1 };

struct AppMessageBoxRequest {
    AppMessageBoxOption option = AppMessageBoxOption::Choosing;
};

/// The host's own dialogue, for what has to be said before any script runs or when none can go on.
///
/// A box that is replaced by another, or that has no panel to show itself on, counts as cancelled.
class AppMessageBox final : public Morvex::Behaviour, public Morvex::SingleInstance<AppMessageBox> {
public:
    using Request = std::shared_ptr<const AppMessageBoxRequest>;

    static void Describe(Morvex::Fields<AppMessageBox>& fields);

    static Request ShowMessage(AppMessageBoxType msgBoxType, const std::string& title, const std::string& msg,
                               const std::string& okText, const std::string& cancelText);
    static Request ShowMessageBox(const std::string& msg) { return ShowMessageBox("", msg); }
    static Request ShowMessageBox(const std::string& title, const std::string& msg, const std::string& okText = "OK");
    static Request ShowMessageBox(const std::string& title, const std::string& msg, const std::string& okText,
                                  const std::string& cancelText);
    static Morvex::RoutineOf<AppMessageBoxOption> CoWaitForAnswer(Request request);

    /// Quits once the box is answered. The routine ends only on a platform where quitting does nothing.
    static Morvex::Routine CoShowQuitMessage(std::string title, std::string msg);
    /// The same for a caller that does not wait.
    static void ShowQuitMessageBox(const std::string& title, const std::string& msg);

private:
    void OnCreate() override;
    void Answer(AppMessageBoxOption option);

    Morvex::Ref<PanelBehaviour> _msgBoxPanel;
    std::shared_ptr<AppMessageBoxRequest> _request;  // null unless the box is showing
};

}  // namespace Tavlo
