#include "platform/SDKAdapter.h"

#include "platform/services/PhonePlugin.h"

namespace Tavlo {

using namespace Morvex;

namespace {
constexpr int kLoginCommand = 103;
}

void SDKAdapter::SendCommand(int cmd, const std::string& strParams) { PhonePlugin::Get().onCommand(cmd, strParams); }
void SDKAdapter::SendGoogle() { SendCommand(kLoginCommand, R"({"loginType":"google","islocal":0})"); }
void SDKAdapter::SendFacebook() { SendCommand(kLoginCommand, R"({"loginType":"facebook","islocal":0})"); }

void SDKAdapter::OnCreate() {
    s_Instance = this;
    Log::Info("{}", PhonePlugin::kAdapterClass);
}

void SDKAdapter::OnUpdate() {
    for (std::string& msg : PhonePlugin::Get().TakeMessages(_msgList.Capacity() - _msgList.Size()))
        OnSdkMessage(std::move(msg));
    while (!_msgList.Empty()) Guarded([this] { onMessage(_msgList.PopFront()); });
}

}  // namespace Tavlo
