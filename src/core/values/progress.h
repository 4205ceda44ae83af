#pragma once

namespace quoffles {

struct Progress {
    int done = 0;
    int total = 0;

    /// Not finite when `total` is 0.
    float Fraction() const { return static_cast<float>(done) / static_cast<float>(total); }
    bool IsComplete() const { return done == total; }

    bool operator==(const Progress&) const = default;
};

}  // namespace quoffles
