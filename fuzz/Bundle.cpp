// A bundle's file becomes an asset or is refused. The first line of the input is its name, the rest its content.

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFiles.h"
#include "engine/base/Error.h"
#include "engine/scene/ObjectStore.h"
#include "support/Sandbox.h"

using namespace Morvex;

namespace {

class SingleFile final : public BundleFiles {
public:
    SingleFile(std::string name, std::string_view content) : _content(ToBytes(content)) { _paths = {std::move(name)}; }

private:
    Bytes ReadListed(const std::string&) override { return _content; }

    Bytes _content;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Testing::Sandbox sandbox;
    const std::string_view input = AsText({data, size});
    const std::string name(input.substr(0, input.find('\n')));
    try {
        const auto files = std::make_shared<SingleFile>(name, input.substr(name.size()));
        std::make_shared<AssetBundle>("fuzz.ab", files)->LoadAsset<Object>(name);
    } catch (const Error&) {
    }
    Service<ObjectStore>().EndFrame();
    for (const LogType type : {LogType::Info, LogType::Warning, LogType::Error}) sandbox.TakeLogged(type, "");
    return 0;
}
