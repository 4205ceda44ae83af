// The baked library of board clips ("assets/animations.qlib"): its libraries, frames, kinds, clips and
// frame lists, and the native form that the timelines play.

#include "board/animation/import_level_data.h"
#include "engine/assets/catalogue.h"
#include "fuzz/support/fuzz_support.h"

namespace quoffles {
namespace {

/// Every address names a picture, so that the fuzzer reaches what follows the sprite sheets.
SpritePtr AnySprite(std::string_view address) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(address);
    return sprite;
}

void Read(ByteView file) {
    const ImportLevelData data = ImportLevelData::Read(file, AnySprite, "fuzz");
    for (const auto& [kind, art] : data.All()) {
        if (!art.animations) fuzz::Fail("A kind without its clips");
        if (art.size && (art.size->x < 0 || art.size->y < 0)) fuzz::Fail("A negative footprint");
        for (const auto& [name, clip] : *art.animations) {
            if (!clip) fuzz::Fail("An empty clip");
            for (const FramePtr& frame : clip->frames) {
                if (!frame) fuzz::Fail("An empty frame");
                for (const VOImage& image : frame->imageArray) {
                    if (image.pid == 0 || !image.sprite) fuzz::Fail("An image without its picture");
                }
            }
        }
        const NativeLib native(*art.animations);
        for (const std::string& key : native.keys) native.GetAnimation(key);
        data.GetAnimations(kind);
        data.GetSize(kind);
    }
}

}  // namespace
}  // namespace quoffles

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    quoffles::fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quoffles;
    try {
        Read(fuzz::Text(data, size));
    } catch (const AssetError&) {  // NOLINT(bugprone-empty-catch)
        // The one refusal that the reader documents.
    } catch (const std::exception& error) {
        fuzz::Fail(error.what());
    }
    return 0;
}
