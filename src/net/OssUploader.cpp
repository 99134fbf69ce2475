/*
 * Starts an upload and looks once a frame whether it is done, so that uploadCallback is called
 * from the component's routine and not from the upload thread. A further Upload stops the watching
 * of the one before but not its transfer, which then finishes without a callback.
 */
#include "net/OssUploader.h"

#include "engine/base/Log.h"
#include "engine/scene/Fields.h"
#include "net/OssUploadThread.h"

namespace Tavlo {

using namespace Morvex;

void OssUploader::Describe(Fields<OssUploader>& fields) {
    fields.Add("endPoint", &OssUploader::endPoint);
    fields.Add("bucketName", &OssUploader::bucketName);
}

void OssUploader::Upload(const std::string& accessKeyId, const std::string& accessKeySecret,
                         const std::string& securityToken, const std::string& uploadName, const std::string& filePath) {
    StopAllRoutines();
    StartRoutine(CoUpload({endPoint, bucketName, accessKeyId, accessKeySecret, securityToken, uploadName, filePath}));
}

Routine OssUploader::CoUpload(OssUpload upload) {
    const auto thread = OssUploadThread::Start(std::move(upload));
    // Waits a frame before the first look, so the callback never runs inside Upload itself.
    do co_await NextFrame();
    while (!thread->IsDone());

    const auto& error = thread->GetErrorString();
    error ? Log::Error("OssUploader:Upload Failed!!{}", *error) : Log::Info("OssUploader:Upload Done!!");
    uploadCallback(!error);
}

}  // namespace Tavlo
