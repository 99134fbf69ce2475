#include "bindings/Binding.h"
#include "net/ConnectionManager.h"
#include "net/MorvexHttpRequestManager.h"
#include "net/OssUploader.h"

namespace Tavlo {
namespace {

void BindConnections(const Lua::Module& tavlo) {
    tavlo.Class<ConnectionManager, Behaviour>("ConnectionManager")
        .Method("Connect", &ConnectionManager::Connect)
        .Method("ConnectWS", &ConnectionManager::ConnectWS)
        .Method("Disconnect", &ConnectionManager::Disconnect)
        .Method("SendData", &ConnectionManager::SendData)
        .Method("SendMessage", &ConnectionManager::SendMessage)
        .Method("SetPingFrequency", &ConnectionManager::SetPingFrequency)
        .Method("FindConnection", &ConnectionManager::FindConnection)
        .Method("CloseAllConnections", &ConnectionManager::CloseAllConnections)
        .Field("onConnectCallback", &ConnectionManager::onConnectCallback)
        .Field("onConnectFailedCallback", &ConnectionManager::onConnectFailedCallback)
        .Field("onDisconnectCallback", &ConnectionManager::onDisconnectCallback)
        .Field("onDataCallback", &ConnectionManager::onDataCallback)
        .Field("onMessageCallback", &ConnectionManager::onMessageCallback);
    tavlo.Class<Connection>("Connection").Method("GetId", &Connection::GetId);
}

void BindHttp(const Lua::Module& tavlo) {
    using Request = MorvexHttpRequest;
    using Manager = MorvexHttpRequestManager;
    using Text = const std::string&;
    using Form = const Request::FormFields&;
    using Answer = Request::RequestGetCallBack;

    tavlo.Class<Request, Behaviour>("MorvexHttpRequest")
        .Method("Get", &Request::Get)
        .Method("Download", &Request::Download)
        .Method("Upload", &Request::Upload)
        .Method("Post", static_cast<void (Request::*)(Text, Form, Answer)>(&Request::Post))
        .Method("Post", static_cast<void (Request::*)(Text, Text, Answer)>(&Request::Post))
        .Method("PostJson", &Request::PostJson);
    tavlo.Sub("MorvexHttpRequest").Delegate("RequestGetCallBack");
    tavlo.Sub("MorvexHttpRequest").Delegate("RequestDownloadCallBack");

    tavlo.Class<Manager>("MorvexHttpRequestManager")
        .Constructor<>()
        .Static("DownloadText", &Manager::DownloadText)
        .Static("DownloadData", &Manager::DownloadData)
        .Static("UploadFile", &Manager::UploadFile)
        .Static("Post", static_cast<void (*)(Text, Form, Answer)>(&Manager::Post))
        .Static("Post", static_cast<void (*)(Text, Text, Answer)>(&Manager::Post))
        .Static("PostJson", &Manager::PostJson);

    tavlo.Class<OssUploader, Behaviour>("OssUploader")
        .Method("Upload", &OssUploader::Upload)
        .Field("endPoint", &OssUploader::endPoint)
        .Field("bucketName", &OssUploader::bucketName)
        .Field("uploadCallback", &OssUploader::uploadCallback);
}

}  // namespace

void BindNet(const Modules& modules) {
    BindConnections(modules.tavlo);
    BindHttp(modules.tavlo);
}

}  // namespace Tavlo
