// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/CurlLibrary.h"

#include <dlfcn.h>

#include "base/Translate.h"

namespace {

// The run-time names of the library; the first is Debian's and most Linux
// systems', the unversioned ones cover a development install.
constexpr const char* kLibraryNames[] = {
#if defined(__APPLE__)
    "libcurl.4.dylib",
    "libcurl.dylib",
#else
    "libcurl.so.4",
    "libcurl.so",
#endif
};

struct Loaded {
    CurlLibrary api;
    bool ok = false;
    std::string error;
};

template <typename Function>
bool Bind(void* library, const char* name, Function& slot, std::string& error) {
    slot = reinterpret_cast<Function>(::dlsym(library, name));
    if (!slot && error.empty())
        error = Tr("libcurl lacks %1", name);
    return slot != nullptr;
}

Loaded Load() {
    Loaded result;
    void* library = nullptr;
    for (const char* name : kLibraryNames) {
        // Never closed: the connection cache and TLS state live as long as
        // the process.
        library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (library)
            break;
    }
    if (!library) {
        const char* why = ::dlerror();
        result.error = Tr("Could not load libcurl: %1", why ? why : Tr("not found"));
        return result;
    }
    CurlLibrary& api = result.api;
    std::string& error = result.error;
    bool ok = Bind(library, "curl_global_init", api.global_init, error);
    ok &= Bind(library, "curl_easy_init", api.easy_init, error);
    ok &= Bind(library, "curl_easy_cleanup", api.easy_cleanup, error);
    ok &= Bind(library, "curl_easy_reset", api.easy_reset, error);
    ok &= Bind(library, "curl_easy_setopt", api.easy_setopt, error);
    ok &= Bind(library, "curl_easy_getinfo", api.easy_getinfo, error);
    ok &= Bind(library, "curl_easy_strerror", api.easy_strerror, error);
    ok &= Bind(library, "curl_free", api.free, error);
    ok &= Bind(library, "curl_multi_init", api.multi_init, error);
    ok &= Bind(library, "curl_multi_cleanup", api.multi_cleanup, error);
    ok &= Bind(library, "curl_multi_add_handle", api.multi_add_handle, error);
    ok &= Bind(library, "curl_multi_remove_handle", api.multi_remove_handle, error);
    ok &= Bind(library, "curl_multi_perform", api.multi_perform, error);
    ok &= Bind(library, "curl_multi_poll", api.multi_poll, error);
    ok &= Bind(library, "curl_multi_info_read", api.multi_info_read, error);
    ok &= Bind(library, "curl_url", api.url, error);
    ok &= Bind(library, "curl_url_cleanup", api.url_cleanup, error);
    ok &= Bind(library, "curl_url_set", api.url_set, error);
    ok &= Bind(library, "curl_url_get", api.url_get, error);
    if (!ok)
        return result;
    if (api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        result.error = Tr("libcurl could not be initialised");
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace

const CurlLibrary* LoadCurlLibrary(std::string* error) {
    static const Loaded library = Load();
    if (!library.ok && error)
        *error = library.error;
    return library.ok ? &library.api : nullptr;
}
