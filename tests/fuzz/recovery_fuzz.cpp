// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet's recovery copy read from arbitrary bytes, as a file left in
// the data folder by anyone. Besides crashes and undefined behaviour: a copy
// that is read writes back as a copy that reads the same, and any text and
// any path (the input as both) survive being written and read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "models/SheetRecovery.h"

namespace {

bool Same(const SheetRecovery& a, const SheetRecovery& b) {
    return a.text == b.text && a.file == b.file && a.modified == b.modified && a.stamp == b.stamp &&
           a.orderlyEnd == b.orderlyEnd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const std::optional<SheetRecovery> read = DecodeRecovery(bytes)) {
        const std::optional<SheetRecovery> again = DecodeRecovery(EncodeRecovery(*read));
        if (!again || !Same(*read, *again))
            std::abort();
    }
    SheetRecovery any;
    any.text = std::string(bytes);
    // A path holds any byte but NUL.
    for (char c : bytes)
        if (c != '\0')
            any.file += c;
    any.modified = size % 2 == 1;
    any.orderlyEnd = size % 3 == 1;
    if (size >= 3)
        any.stamp = FileStamp{static_cast<std::int64_t>(data[0]),
                              static_cast<std::int64_t>(data[1]) * -1000,
                              static_cast<std::uint64_t>(data[2])};
    const std::optional<SheetRecovery> back = DecodeRecovery(EncodeRecovery(any));
    if (!back || !Same(any, *back))
        std::abort();
    return 0;
}
