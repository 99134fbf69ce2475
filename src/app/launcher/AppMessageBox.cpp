#include "app/launcher/AppMessageBox.h"

#include "engine/base/Application.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Fields.h"
#include "ui/panels/PanelBehaviour.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kOkButton = "Root/Frame/BtnList/OkBtn";
constexpr std::string_view kCancelButton = "Root/Frame/BtnList/CancelBtn";
constexpr float kWaitAfterQuit = 1000;  // seconds

}  // namespace

void AppMessageBox::Describe(Fields<AppMessageBox>& fields) {
    fields.Add("_msgBoxPanel", &AppMessageBox::_msgBoxPanel);
}

void AppMessageBox::OnCreate() {
    s_Instance = this;
    if (!_msgBoxPanel) return Log::Error("AppMsgBox:No AppMsgBox!!!");
    _msgBoxPanel->SetName("AppMsgBox");
    const auto answerWith = [this](std::string_view button, AppMessageBoxOption option) {
        _msgBoxPanel->GetChildComponent<Button>(button)->onClick.AddListener([box = Ref(this), option] {
            if (box) box->Answer(option);
        });
    };
    answerWith(kOkButton, AppMessageBoxOption::OK);
    answerWith(kCancelButton, AppMessageBoxOption::Cancel);
}

void AppMessageBox::Answer(AppMessageBoxOption option) {
    if (const auto request = std::exchange(_request, nullptr)) request->option = option;
    _msgBoxPanel->Deactivate();
}

AppMessageBox::Request AppMessageBox::ShowMessage(AppMessageBoxType msgBoxType, const std::string& title,
                                                  const std::string& msg, const std::string& okText,
                                                  const std::string& cancelText) {
    const auto request = std::make_shared<AppMessageBoxRequest>();
    const Ref<AppMessageBox> box = Instance();
    if (!box || !box->_msgBoxPanel) {
        Log::Warning("{}: {}", title, msg);
        request->option = AppMessageBoxOption::Cancel;
        return request;
    }
    if (const auto replaced = std::exchange(box->_request, request)) replaced->option = AppMessageBoxOption::Cancel;

    // A run without a screen has only the log to say what it is waiting for.
    Log::Info("AppMsgBox: {}: {}", title, msg);
    PanelBehaviour& panel = *box->_msgBoxPanel;
    panel.Activate();
    panel.SetChildActive(kCancelButton, msgBoxType != AppMessageBoxType::OK);
    panel.SetText("Root/Frame/TitleText", title);
    panel.SetText("Root/Frame/MsgText", msg);
    panel.SetText("Root/Frame/BtnList/OkBtn/Text", okText);
    panel.SetText("Root/Frame/BtnList/CancelBtn/Text", cancelText);
    return request;
}

AppMessageBox::Request AppMessageBox::ShowMessageBox(const std::string& title, const std::string& msg,
                                                     const std::string& okText) {
    return ShowMessage(AppMessageBoxType::OK, title, msg, okText, "");
}

AppMessageBox::Request AppMessageBox::ShowMessageBox(const std::string& title, const std::string& msg,
                                                     const std::string& okText, const std::string& cancelText) {
    return ShowMessage(AppMessageBoxType::OKCancel, title, msg, okText, cancelText);
}

RoutineOf<AppMessageBoxOption> AppMessageBox::CoWaitForAnswer(Request request) {
    while (request->option == AppMessageBoxOption::Choosing) co_await NextFrame();
    co_return request->option;
}

Routine AppMessageBox::CoShowQuitMessage(std::string title, std::string msg) {
    co_await CoWaitForAnswer(ShowMessageBox(title, msg));
    Application::Quit();
    co_await WaitForSeconds(kWaitAfterQuit);
}

void AppMessageBox::ShowQuitMessageBox(const std::string& title, const std::string& msg) {
    const Ref<AppMessageBox> box = Instance();
    if (!box) {
        ShowMessageBox(title, msg);
        return Application::Quit();
    }
    box->StopAllRoutines();
    box->StartRoutine(CoShowQuitMessage(title, msg));
}

}  // namespace Tavlo
