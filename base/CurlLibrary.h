// SPDX-License-Identifier: GPL-3.0-or-later

// libcurl, loaded the first time a download starts instead of at process
// start. Linked directly, it brings some thirty shared libraries (TLS,
// Kerberos, LDAP, compression) into every process: about 3.5 ms on each run
// of the command-line tool and several MiB in the program, for a download
// that most runs never make.
#pragma once

#include <string>

#include <curl/curl.h>

// The entry points the download code calls, with libcurl's own signatures.
struct CurlLibrary {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_reset) easy_reset = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_free) free = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
};

// Loads libcurl once per process (thread-safe) and initialises it. Null when
// it cannot be loaded or lacks an entry point; *error then says why, and
// every later call gives the same answer.
const CurlLibrary* LoadCurlLibrary(std::string* error = nullptr);
