#pragma once

#include <curl/curl.h>

namespace Morvex {

/// The functions of libcurl that this folder calls. The library needs some thirty others, and linking them all would
/// delay every start, also those that send nothing before their first frame, so it is loaded on first use instead.
class Curl {
public:
    /// Safe on any thread. Throws when the library is not installed.
    static const Curl& Get();

#define MORVEX_CURL_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    MORVEX_CURL_FUNCTION(curl_global_init);
    MORVEX_CURL_FUNCTION(curl_free);
    MORVEX_CURL_FUNCTION(curl_easy_init);
    MORVEX_CURL_FUNCTION(curl_easy_cleanup);
    MORVEX_CURL_FUNCTION(curl_easy_setopt);
    MORVEX_CURL_FUNCTION(curl_easy_getinfo);
    MORVEX_CURL_FUNCTION(curl_easy_strerror);
    MORVEX_CURL_FUNCTION(curl_multi_init);
    MORVEX_CURL_FUNCTION(curl_multi_cleanup);
    MORVEX_CURL_FUNCTION(curl_multi_add_handle);
    MORVEX_CURL_FUNCTION(curl_multi_remove_handle);
    MORVEX_CURL_FUNCTION(curl_multi_perform);
    MORVEX_CURL_FUNCTION(curl_multi_poll);
    MORVEX_CURL_FUNCTION(curl_multi_wakeup);
    MORVEX_CURL_FUNCTION(curl_multi_info_read);
    MORVEX_CURL_FUNCTION(curl_multi_strerror);
    MORVEX_CURL_FUNCTION(curl_slist_append);
    MORVEX_CURL_FUNCTION(curl_slist_free_all);
    MORVEX_CURL_FUNCTION(curl_mime_init);
    MORVEX_CURL_FUNCTION(curl_mime_free);
    MORVEX_CURL_FUNCTION(curl_mime_addpart);
    MORVEX_CURL_FUNCTION(curl_mime_name);
    MORVEX_CURL_FUNCTION(curl_mime_filename);
    MORVEX_CURL_FUNCTION(curl_mime_type);
    MORVEX_CURL_FUNCTION(curl_mime_data);
    MORVEX_CURL_FUNCTION(curl_url);
    MORVEX_CURL_FUNCTION(curl_url_cleanup);
    MORVEX_CURL_FUNCTION(curl_url_set);
    MORVEX_CURL_FUNCTION(curl_url_get);
#undef MORVEX_CURL_FUNCTION

private:
    Curl() = default;
    static void* Find(const char* name);
};

}  // namespace Morvex
