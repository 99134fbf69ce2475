#include "engine/http/Curl.h"

#include <dlfcn.h>

#include "engine/base/Error.h"

namespace Morvex {

const Curl& Curl::Get() {
    static const Curl functions;
    return functions;
}

void* Curl::Find(const char* name) {
    // The name that every libcurl since 7.16 answers to.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY);
    if (!library) throw Error("libcurl is not installed: {}", dlerror());
    if (void* function = dlsym(library, name)) return function;
    throw Error("The installed libcurl has no {}", name);
}

}  // namespace Morvex
