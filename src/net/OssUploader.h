#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavlo {

struct OssUpload;

/// Puts local files into a bucket of an object storage service, with credentials that the scripts bring each time.
class OssUploader final : public Morvex::Behaviour {
public:
    static void Describe(Morvex::Fields<OssUploader>& fields);

    /// An upload that is still running goes on, but its outcome is no longer reported.
    void Upload(const std::string& accessKeyId, const std::string& accessKeySecret, const std::string& securityToken,
                const std::string& uploadName, const std::string& filePath);

    std::string endPoint;
    std::string bucketName = "Tavlo";
    Morvex::Callback<void(bool succeeded)> uploadCallback;

private:
    Morvex::Routine CoUpload(OssUpload upload);
};

}  // namespace Tavlo
