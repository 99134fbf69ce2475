/*
 * Turns each call into request options and runs them in a routine of the component, which waits
 * for completion and then calls back. Get and Download pass on what the server sent, while Upload
 * and the posts go through CoSubmit, whose success message is settled before anything is sent.
 * Each exchange has its own request object, so several can overlap and finish in any order.
 */
#include "net/MorvexHttpRequest.h"

#include <fmt/core.h>

#include "engine/http/Url.h"
#include "engine/http/WebRequest.h"

namespace Tavlo {

using namespace Morvex;

namespace {

constexpr std::string_view kJsonType = "application/json";
constexpr std::string_view kFormType = "application/x-www-form-urlencoded";

// The request lives in the routine's frame and ends with it, so onDone must not keep the reference
// it is given.
Routine CoExchange(WebRequestOptions options, Callback<void(WebRequest&)> onDone) {
    WebRequest request(std::move(options));
    co_await request.Completion();
    onDone(request);
}

Routine CoSubmit(WebRequestOptions options, std::string successMessage,
                 MorvexHttpRequest::RequestGetCallBack callback) {
    // Captured by copy, because the lambda runs long after CoSubmit has returned.
    return CoExchange(std::move(options), [successMessage, callback](WebRequest& request) {
        callback(request.succeeded(), request.succeeded() ? successMessage : request.error());
    });
}

}  // namespace

void MorvexHttpRequest::Get(const std::string& url, RequestGetCallBack rspCallback) {
    StartRoutine(CoExchange({.url = url}, [rspCallback](WebRequest& request) {
        rspCallback(request.succeeded(), request.succeeded() ? request.text() : request.error());
    }));
}

void MorvexHttpRequest::Download(const std::string& url, RequestDownloadCallBack rspCallback) {
    StartRoutine(CoExchange({.url = url}, [rspCallback](WebRequest& request) {
        if (!request.succeeded()) return rspCallback(request.error(), std::nullopt);
        rspCallback(std::nullopt, request.TakeData());
    }));
}

void MorvexHttpRequest::Upload(const std::string& url, const std::string& filename, Bytes filedata,
                               RequestGetCallBack callback) {
    WebRequestOptions::FormFile file{"file", filename, "application/*", std::move(filedata)};
    StartRoutine(CoSubmit({.url = url, .postFile = std::move(file)}, url + "/" + filename, std::move(callback)));
}

void MorvexHttpRequest::Post(const std::string& url, const FormFields& fields, RequestGetCallBack callback) {
    std::string body;
    // The map is ordered by key, so b = 2 and a = 1 give "a=1&b=2". The first pair finds the body
    // empty and gets no ampersand; no fields at all give an empty body.
    for (const auto& [key, value] : fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Url::EscapeForm(key), Url::EscapeForm(value));
    }
    PostAs(url, kFormType, body, std::move(callback));
}

void MorvexHttpRequest::Post(const std::string& url, const std::string& data, RequestGetCallBack callback) {
    PostAs(url, kJsonType, Url::EscapeForm(data), std::move(callback));
}

void MorvexHttpRequest::PostJson(const std::string& url, const std::string& json, RequestGetCallBack callback) {
    PostAs(url, kJsonType, json, std::move(callback));
}

// The views need to last only for this call: the type is formatted into a header string and the
// body turned into bytes before the routine starts.
void MorvexHttpRequest::PostAs(const std::string& url, std::string_view contentType, std::string_view body,
                               RequestGetCallBack callback) {
    WebRequestOptions options{
        .url = url, .headers = {fmt::format("Content-Type: {}", contentType)}, .postData = ToBytes(body)};
    StartRoutine(CoSubmit(std::move(options), url, std::move(callback)));
}

}  // namespace Tavlo
