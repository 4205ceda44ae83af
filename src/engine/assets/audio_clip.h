#pragma once

#include <memory>
#include <string>

namespace quoffles {

/// A sound that can be played. Its samples stay on the disk until an audio back end wants them.
struct AudioClip {
    std::string name;
    std::string file;  ///< The path of a WAV file.
    double seconds = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace quoffles
