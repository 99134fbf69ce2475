#pragma once

#include "net/MorvexHttpRequest.h"

namespace Tavlo {

/// The static front over one shared MorvexHttpRequest, which survives scene changes. A callback may be empty.
class MorvexHttpRequestManager {
public:
    using TextCallback = MorvexHttpRequest::RequestGetCallBack;
    using DataCallback = MorvexHttpRequest::RequestDownloadCallBack;

    static void DownloadText(const std::string& url, TextCallback callback);
    static void DownloadData(const std::string& url, DataCallback callback);
    static void UploadFile(const std::string& url, const std::string& filename, Morvex::Bytes filedata,
                           TextCallback callback);
    static void Post(const std::string& url, const MorvexHttpRequest::FormFields& fields, TextCallback callback);
    static void Post(const std::string& url, const std::string& data, TextCallback callback);
    static void PostJson(const std::string& url, const std::string& data, TextCallback callback);

private:
    /// Made on first use, and again after it was destroyed.
    static MorvexHttpRequest& req();

    Morvex::Ref<MorvexHttpRequest> _req;
};

}  // namespace Tavlo
