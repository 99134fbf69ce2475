#pragma once

#include <string>

#include "core/containers/RingBuffer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SingleInstance.h"

namespace Tavlo {

/// The command channel to the application's own phone plug-in, and the queue that brings its messages to the scripts.
class SDKAdapter final : public Morvex::Behaviour, public Morvex::SingleInstance<SDKAdapter> {
public:
    void SendCommand(int cmd, const std::string& strParams);
    /// These two ask the plug-in for a login through an outside account.
    void SendGoogle();
    void SendFacebook();

    /// Queues a message of the plug-in for the next frame. With 100 waiting it is dropped.
    void OnSdkMessage(std::string msg) { _msgList.PushBack(std::move(msg)); }

    /// Messages that arrive while it is not set are lost.
    Morvex::Callback<void(const std::string&)> onMessage;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { onMessage = nullptr; }

    RingBuffer<std::string> _msgList{100};
};

}  // namespace Tavlo
