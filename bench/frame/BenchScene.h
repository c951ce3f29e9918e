#pragma once

#include <cstdio>
#include <string>

// The numbers both sides of the frame benchmark share, so the engine and
// the bare loop draw the same picture.
struct BenchScene {
    static constexpr int kSprites = 300;
    static constexpr int kTexts = 30;
    static constexpr int kSpritePixels = 80;  // drawn side of a sprite at scale 1
    static constexpr int kTextPixels = 22;

    struct Motion {
        float x, y, vx, vy, spin, scale, alpha;
    };
    struct Placement {
        float x, y;
    };

    // Spread over 1280x720 in a fixed pattern (no random numbers: both sides equal).
    static Motion SpriteMotion(int i) {
        return {float((i * 97) % 1280), float((i * 53) % 720), float((i % 7) - 3) * 0.5f, float((i % 5) - 2) * 0.5f,
                float((i % 9) - 4) * 20.0f, 0.6f + float(i % 5) * 0.2f, 0.4f + float(i % 6) * 0.1f};
    }
    static Placement TextPlacement(int i) { return {80.0f + float(i % 6) * 220.0f, 60.0f + float(i / 6) * 140.0f}; }
    static std::string TextOf(int i) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "Cat number %d", i + 1);
        return buffer;
    }
};
