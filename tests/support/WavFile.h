/*
 * Builds the file in memory as a 44-byte header followed by zero samples, with each number written
 * low byte first whatever the machine's byte order.
 */
#pragma once
#include <cstdint>
#include <string>

// The bytes of a silent 16-bit mono PCM WAV file of the given length.
inline std::string silentWav(double seconds, int rate = 8000) {
    uint32_t samples = static_cast<uint32_t>(seconds * rate);
    uint32_t dataBytes = samples * 2;
    std::string w;
    auto u32 = [&w](uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&w](uint16_t v) {
        w.push_back(static_cast<char>(v & 0xff));
        w.push_back(static_cast<char>(v >> 8));
    };
    w += "RIFF";
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36.
    u32(36 + dataBytes);
    w += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    w += "data";
    u32(dataBytes);
    w.append(dataBytes, '\0');
    return w;
}
