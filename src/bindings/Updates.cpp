/*
 * Gives scripts access to the patch list, the resource download manager and the configuration
 * loader. PatchInfo and the two delegate types are registered under their owner's name through
 * Sub, which keeps them nested for scripts as well. The download state is exposed for reading, and
 * progress reaches scripts through the two message callbacks they assign.
 */
#include "app/BackConfigDownLoad.h"
#include "bindings/Binding.h"
#include "core/ResourceFileDownloadManager.h"
#include "core/resources/PatchList.h"
#include "engine/http/WebRequest.h"

namespace Tavlo {

void BindUpdates(const Modules& modules) {
    using PatchInfo = PatchList::PatchInfo;
    using Chain = std::vector<PatchInfo>;
    using Text = std::string_view;
    // AddPatch and GetCriticalPatchList are each bound twice under one name, for versions given as
    // numbers or as text. The casts are required because the address of an overloaded member is
    // ambiguous without a target type.
    modules.tavlo.Class<PatchList>("PatchList")
        .Constructor<std::string>()
        .Static("VersionValueToString", &PatchList::VersionValueToString)
        .Static("VersionStringToValue", &PatchList::VersionStringToValue)
        .Method("FindPatch", &PatchList::FindPatch)
        .Method("AddPatch", static_cast<void (PatchList::*)(int, int, int64_t)>(&PatchList::AddPatch))
        .Method("AddPatch", static_cast<void (PatchList::*)(Text, Text, int64_t)>(&PatchList::AddPatch))
        .Method("Save", &PatchList::Save)
        .Method("GetCriticalPatchList",
                static_cast<Chain (PatchList::*)(int, int) const>(&PatchList::GetCriticalPatchList))
        .Method("GetCriticalPatchList",
                static_cast<Chain (PatchList::*)(Text, Text) const>(&PatchList::GetCriticalPatchList));
    // The three properties have no setters, so a script reads a patch entry but changes the list
    // through AddPatch.
    modules.tavlo.Sub("PatchList")
        .Value<PatchInfo>("PatchInfo")
        .Property("startVer", &PatchInfo::startVer)
        .Property("endVer", &PatchInfo::endVer)
        .Property("size", &PatchInfo::size);

    using Downloads = ResourceFileDownloadManager;
    // DOWNLOAD_BUFFER_LEN takes its value from WebRequest, so the number scripts see follows the
    // buffer size used there.
    modules.tavlo.Class<Downloads, Behaviour>("ResourceFileDownloadManager")
        .Static("Instance", &Downloads::Instance)
        .Constant("FOREGROUND_DOWNLOAD_THREAD_COUNT", Downloads::FOREGROUND_DOWNLOAD_THREAD_COUNT)
        .Constant("DOWNLOAD_BUFFER_LEN", WebRequest::kReceiveBufferSize)
        .Property("backgroundDownloading", &Downloads::backgroundDownloading)
        .Property("foregroundDownloading", &Downloads::foregroundDownloading)
        .Field("backgroundDownloadMessageCallback", &Downloads::backgroundDownloadMessageCallback)
        .Field("foregroundDownloadMessageCallback", &Downloads::foregroundDownloadMessageCallback);
    modules.tavlo.Sub("ResourceFileDownloadManager").Delegate("ResourceFileDownloadMessageCallback");

    // LoadConfigByUrl and LoadSingleConfig are two script names for the same function. Action
    // ignores its object and hands back the bytes it was given.
    modules.tavlo.Class<BackConfigDownLoad, Behaviour>("BackConfigDownLoad")
        .StaticField("instance", &BackConfigDownLoad::Shared::instance)
        .Method("LoadConfigByUrl", &BackConfigDownLoad::LoadConfigByUrl)
        // A script cannot run a step routine by itself, so this one starts as it is called.
        .Method("LoadSingleConfig", &BackConfigDownLoad::LoadConfigByUrl)
        .Method("Action", [](BackConfigDownLoad&, Bytes result) { return result; });
    modules.tavlo.Sub("BackConfigDownLoad").Delegate("CallBack_object_string_string");
}

}  // namespace Tavlo
