#include "app/BackConfigDownLoad.h"

#include "core/utility/Paths.h"
#include "engine/base/File.h"
#include "engine/base/Log.h"
#include "engine/http/WebRequest.h"

namespace Tavlo {

using namespace Morvex;

void BackConfigDownLoad::LoadConfigByUrl(const std::string& url, const std::string& fileType, LuaValue caller,
                                         CallBack callBack) {
    StartRoutine(LoadSingleConfig(url, fileType, std::move(caller), std::move(callBack)));
}

Routine BackConfigDownLoad::LoadSingleConfig(std::string url, std::string fileType, LuaValue caller,
                                             CallBack callBack) {
    if (!Path::StaysInside(fileType))
        co_return Log::Error("The file type \"{}\" leads out of its folder and was refused", fileType);

    const bool inMemory = fileType == "item";
    const std::string path = Path::Combine(Utility::GetRuntimeFilesPath(), Path::WithSlashes(fileType));
    const std::string savePath =
        Path::Combine(Path::GetDirectoryName(path), Path::GetFileNameWithoutExtension(path) + ".lua");
    WebRequest request({.url = url, .savePath = inMemory ? "" : savePath, .flush = true});
    co_await request.Completion();
    if (!request.succeeded()) co_return Log::Error("{}", request.error());
    callBack(caller, fileType, inMemory ? request.text() : path);
}

}  // namespace Tavlo
