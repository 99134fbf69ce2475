#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Morvex {
class WebClient;
}

namespace Tavlo {

struct OssUpload {
    /// A host, with "https://" unless it names a scheme.
    std::string endPoint;
    std::string bucketName;
    std::string accessKeyId, accessKeySecret, securityToken;
    std::string objectName;
    std::string filePath;
};

/// The region that an endpoint such as "s3.eu-west-1.example.com" or "oss-eu-west-1.example.com" signs for.
std::string RegionOfEndPoint(std::string_view host);

/// Puts one file into a bucket on a thread of its own, with up to ten attempts.
class OssUploadThread {
public:
    /// The engine keeps the upload until it is done, whether or not anybody watches it, and aborts it at quit.
    static std::shared_ptr<const OssUploadThread> Start(OssUpload upload);

    OssUploadThread(Morvex::WebClient& client, OssUpload upload);

    bool IsDone() const { return _isDone; }
    /// Once it is done: the last attempt's failure, or none.
    const std::optional<std::string>& GetErrorString() const { return _errStr; }

private:
    void DoUpload(std::stop_token stop);
    /// Throws when the attempt fails.
    void PutObject(std::stop_token stop);

    Morvex::WebClient& _client;
    OssUpload _upload;
    std::atomic<bool> _isDone = false;
    std::optional<std::string> _errStr;
    std::jthread _thread;
};

}  // namespace Tavlo
