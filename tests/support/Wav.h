#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A quiet mono 16-bit WAV of `seconds`, long enough to still be playing
// when a test looks.
inline std::filesystem::path WriteWav(const std::filesystem::path& file, int seconds) {
    const uint32_t rate = 22050, bytes = rate * 2 * static_cast<uint32_t>(seconds);
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
    return file;
}

}  // namespace testing_support
