// SPDX-License-Identifier: GPL-3.0-or-later

// A library named like the HTTP library and exporting none of it: a test
// puts its folder first on the library path, and the file named by
// VARDIMO_CURL_STAND_IN_MARK appears when a program loads it. This shows
// which runs load the HTTP library whether the program is linked statically
// or not.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void MarkLoaded() {
    if (const char* path = std::getenv("VARDIMO_CURL_STAND_IN_MARK")) {
        if (std::FILE* mark = std::fopen(path, "w"))
            std::fclose(mark);
    }
}

}  // namespace
