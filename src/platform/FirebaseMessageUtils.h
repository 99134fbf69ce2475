#pragma once

#include <string>

#include "engine/base/Callback.h"

/// Push messages: the device's registration token and every incoming message go to one script callback.
namespace Tavlo::FirebaseMessageUtils {

/// Code 1 carries a token, code 2 a message as JSON text.
using MessageCallback = Morvex::Callback<void(int code, const std::string& text)>;

MessageCallback onMsgReceived();
void SetOnMsgReceived(MessageCallback callback);

/// Starts listening and asks for the token. Calling it again asks again.
void Init();
/// Has the phone's services that push depends on checked, until that has once succeeded.
void CheckGoogleServerVersion();

}  // namespace Tavlo::FirebaseMessageUtils
