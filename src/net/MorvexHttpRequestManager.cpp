/*
 * Lets code that has no component of its own make HTTP requests, by forwarding static calls to one
 * shared component. Each method gets that component from req, which creates it when it is missing,
 * and hands its arguments straight on. The exchanges therefore run as routines of the shared
 * component and end with it.
 */
#include "net/MorvexHttpRequestManager.h"

#include "engine/base/Service.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LastingObject.h"

namespace Tavlo {

using namespace Morvex;

MorvexHttpRequest& MorvexHttpRequestManager::req() {
    // A reference and not a copy, so that the component made below is stored in the service and
    // found by the next call.
    Ref<MorvexHttpRequest>& shared = Service<MorvexHttpRequestManager>()._req;
    if (!shared) shared = NewLastingObject("MorvexHttpRequest")->AddComponent<MorvexHttpRequest>();
    return *shared;
}

void MorvexHttpRequestManager::DownloadText(const std::string& url, TextCallback callback) {
    req().Get(url, std::move(callback));
}

void MorvexHttpRequestManager::DownloadData(const std::string& url, DataCallback callback) {
    req().Download(url, std::move(callback));
}

void MorvexHttpRequestManager::UploadFile(const std::string& url, const std::string& filename, Bytes filedata,
                                          TextCallback callback) {
    req().Upload(url, filename, std::move(filedata), std::move(callback));
}

void MorvexHttpRequestManager::Post(const std::string& url, const MorvexHttpRequest::FormFields& fields,
                                    TextCallback callback) {
    req().Post(url, fields, std::move(callback));
}

void MorvexHttpRequestManager::Post(const std::string& url, const std::string& data, TextCallback callback) {
    req().Post(url, data, std::move(callback));
}

void MorvexHttpRequestManager::PostJson(const std::string& url, const std::string& data, TextCallback callback) {
    req().PostJson(url, data, std::move(callback));
}

}  // namespace Tavlo
