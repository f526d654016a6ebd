// SPDX-License-Identifier: GPL-3.0-or-later

// The hash of the name tables (the settings document's, a category's units):
// inline, a word at a time, where std::hash<std::string_view> calls the
// library's out-of-line general routine (std::_Hash_bytes, about 140
// instructions a 50-byte name). With 100,000 custom units each name is hashed
// twice at every start (the store's table, then the category's).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

inline std::uint64_t HashText(std::string_view text) {
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = text.size() * kOdd;
    const char* p = text.data();
    std::size_t left = text.size();
    auto mix = [&h](std::uint64_t word) { h = std::rotl((h ^ word) * kOdd, 29); };
    for (; left >= 8; p += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        mix(word);
    }
    if (left > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, left);
        mix(word);
    }
    // Every bit of the words reaches the low bits, which pick the slot.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}
