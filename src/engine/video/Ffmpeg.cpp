#include "engine/video/Ffmpeg.h"

#include <dlfcn.h>

#include "engine/base/Error.h"

namespace Morvex {

Ffmpeg::Ffmpeg() {
    av_log_set_level(AV_LOG_QUIET);
    av_max_alloc(kMaxAllocation);
}

const Ffmpeg& Ffmpeg::Get() {
    static const Ffmpeg functions;
    return functions;
}

void* Ffmpeg::Find(const char* name) {
    // The major versions are those of the headers. The codec and utility libraries come with the first.
    for (const char* file : {"libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                             "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
                             "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR)}) {
        void* library = dlopen(file, RTLD_LAZY);
        if (!library) throw Error("FFmpeg is not installed: {}", dlerror());
        if (void* function = dlsym(library, name)) return function;
    }
    throw Error("The installed FFmpeg has no {}", name);
}

}  // namespace Morvex
