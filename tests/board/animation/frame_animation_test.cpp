/*
 * Checks the readers of frame blocks, clip records and whole animation libraries against bytes
 * that the helpers write field by field. FrameBlock and Record make the parts, Library joins them
 * into a file with a JSON list of frames, and Read parses such a file with made-up sprites. The
 * tests compare the values read from good data, then feed cut or altered bytes and expect an
 * exception. The helpers write in the order the readers expect, so a change of format has to be
 * made on both sides.
 */
#include "board/animation/frame_animation.h"

#include <cmath>

#include <gmock/gmock.h>

#include "board/animation/import_level_data.h"
#include "engine/assets/catalogue.h"
#include "engine/data/json.h"

namespace quoffles {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The sprite of each address, made on first ask.
class Sprites {
public:
    SpritePtr operator()(std::string_view address) {
        if (address == "missing") throw AssetError("there is no sprite \"missing\"");
        // A new address gets a null entry here and its sprite on the next line. Asking again gives
        // the same pointer, so tests can compare sprites by identity.
        SpritePtr& sprite = m_Made[std::string(address)];
        if (!sprite) sprite = std::make_shared<Sprite>(Sprite{.name = std::string(address)});
        return sprite;
    }

private:
    std::map<std::string, SpritePtr> m_Made;
};

// One picture of a frame as the file holds it. The png counts from 0 in the library's sprite list;
// x and y are in hundredths of a world unit, and y changes its sign on reading, so 250 becomes
// -2.5.
struct Placement {
    std::uint32_t png;
    std::int16_t x;
    std::int16_t y;
    // The value 1 flips the picture, 2 adds an alpha byte, and 4 and 8 add a float each, in that
    // order after the flags.
    std::uint8_t flags = 0;
};

Bytes FrameBlock(const std::vector<std::vector<Placement>>& frames) {
    ByteWriter out;
    out.Write<std::uint16_t>(static_cast<std::uint16_t>(frames.size()));
    for (const auto& frame : frames) {
        out.Write<std::uint8_t>(static_cast<std::uint8_t>(frame.size()));
        for (const Placement& placement : frame) {
            out.Write<std::uint32_t>(placement.png);
            out.Write<std::int16_t>(placement.x);
            out.Write<std::int16_t>(placement.y);
            out.Write<std::uint8_t>(placement.flags);
            // In hundredths: the 40 is read back as an alpha of 0.4.
            if (placement.flags & 2) out.Write<std::uint8_t>(40);
            if (placement.flags & 4) out.Write<float>(7.5f);
            if (placement.flags & 8) out.Write<float>(-1);
        }
    }
    return std::move(out).Take();
}

// The number of frames is written here, but which frames the clip shows comes from the library's
// JSON list.
Bytes Record(std::string_view name, std::uint32_t fps, std::uint8_t frames = 2) {
    ByteWriter out;
    MyString::Write(out, name);
    MyString::Write(out, "board/house.py");
    out.Write<std::uint8_t>(frames);
    out.Write<std::uint32_t>(fps);
    out.Write<std::int16_t>(-20);
    out.Write<std::int16_t>(240);
    // These eight bytes, the mark and the boxes are not kept, yet the reader has to step over
    // their exact length to find the next record.
    for (int i = 0; i < 4; ++i) out.Write<std::uint16_t>(9);
    out.Write<std::uint8_t>(1);  // one mark, which is skipped
    MyString::Write(out, "door");
    out.Write<std::uint16_t>(1);
    out.Write<std::uint16_t>(2);
    out.Write<std::uint8_t>(2);  // two boxes, which are skipped
    for (int i = 0; i < 8; ++i) out.Write<std::uint16_t>(3);
    return std::move(out).Take();
}

/// One library of two sprites, three frames and two kinds, and one kind left out.
Bytes Library(
    std::string_view document = R"({"bl_house":{"stand":[0,1,0],"ruin":[2]},"bl_mailbox":{"flag":[2,1]}})") {
    ByteWriter out;
    // Four bytes of mark put the version at offset 4 and the number of libraries at offset 6,
    // where the damage test overwrites them.
    out.WriteBytes("QLIB");
    out.Write<std::uint16_t>(1);
    out.Write<std::uint16_t>(1);
    MyString::Write(out, "board");
    out.Write<std::uint32_t>(3);
    out.Write<std::uint32_t>(1234);
    out.Write<std::uint16_t>(2);
    for (const char* sprite : {"house", "smoke"}) {
        MyString::Write(out, sprite);
        out.Write<std::int32_t>(0);
    }
    // House and smoke stand in frames 0 and 1, house alone in frame 2. The default list 0, 1, 0
    // for stand comes back to its first frame.
    out.WriteBytes(FrameBlock({{{0, 0, 0}, {1, 40, -200}}, {{0, 0, 0}, {1, 44, -230, 2}}, {{0, -10, 5}}}));
    out.Write<std::uint16_t>(2);
    MyString::Write(out, "bl_house");
    out.Write<std::uint8_t>(1);
    out.Write<std::uint16_t>(4);
    out.Write<std::uint16_t>(3);
    out.Write<std::uint16_t>(2);
    out.WriteBytes(Record("stand", 6, 3) + Record("ruin", 1, 1));
    // This kind is left out by the list at the end, but it still has its full entry, which the
    // reader must get through to reach what follows.
    MyString::Write(out, "bl_mailbox");
    out.Write<std::uint8_t>(0);
    out.Write<std::uint16_t>(0);
    out.Write<std::uint16_t>(0);
    out.Write<std::uint16_t>(1);
    out.WriteBytes(Record("flag", 4));
    out.Write<std::uint32_t>(static_cast<std::uint32_t>(document.size()));
    out.WriteBytes(document);
    out.Write<std::uint16_t>(1);
    MyString::Write(out, "bl_mailbox");
    return std::move(out).Take();
}

ImportLevelData Read(ByteView file) {
    // The lookup is passed by std::ref, not copied, and is gone once Read returns, so the result
    // has to hold its sprites by their shared pointers.
    Sprites sprites;
    return ImportLevelData::Read(file, std::ref(sprites), "animations.qlib");
}

TEST(FrameAnimationTest, AFrameBlockGivesPlacementsInWorldUnitsAndSkipsTheOptionalFields) {
    VOLibrary lib{.index = 3};
    Sprites sprites;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) lib.pngInfo.push_back({.sprite = sprites(name)});
    const Bytes block = FrameBlock({{}, {{5, -100, 250, 0x0F}, {0, 7, -3, 0x01}}, {{2, 0, 0, 0x04}}});
    ByteReader reader(block);
    lib.ParseFrameData(reader);
    EXPECT_EQ(reader.Remaining(), 0u) << "flags 0x0F take nine bytes more";

    ASSERT_THAT(lib.frames, SizeIs(3));
    EXPECT_THAT(lib.frames[0]->imageArray, IsEmpty());
    const VOImage& first = lib.frames[1]->imageArray[0];
    EXPECT_FLOAT_EQ(first.x, -1.0f);
    EXPECT_FLOAT_EQ(first.y, -2.5f);
    EXPECT_FLOAT_EQ(first.alpha, 0.4f);
    // Library 3 shifted left by 18 bits is 0xC0000, and sprite 5 plus one makes it 0xC0006.
    // GetPngId takes both the library and the one off again.
    EXPECT_EQ(first.pid, 0xC0006u);
    EXPECT_EQ(VOLibrary::GetPngId(first.pid), 5);
    EXPECT_EQ(first.sprite, lib.pngInfo[5].sprite);
    EXPECT_TRUE(first.isFlip);
    const VOImage& second = lib.frames[1]->imageArray[1];
    EXPECT_TRUE(second.isFlip);
    EXPECT_FLOAT_EQ(second.alpha, 0) << "none given";
    EXPECT_FLOAT_EQ(second.y, 0.03f);
    EXPECT_EQ(lib.frames[2]->imageArray[0].sprite->name, "c");

    // The same library is parsed again: its three frames are replaced, not added to.
    const Bytes none = FrameBlock({});
    ByteReader empty(none);
    lib.ParseFrameData(empty);
    EXPECT_THAT(lib.frames, IsEmpty());
}

TEST(FrameAnimationTest, ARecordGivesTheClipsRateAndIconAndSkipsWhatTheGameDoesNotUse) {
    const Bytes bytes = Record("дым", 25) + Record("still", 0);
    ByteReader reader(bytes);
    VOAnimation smoke;
    EXPECT_EQ(smoke.Parse(reader), "board/house.py");
    EXPECT_EQ(smoke.name, "дым");
    EXPECT_EQ(smoke.frameCount, 2);
    EXPECT_FLOAT_EQ(smoke.frameDelay, 0.04f);
    EXPECT_EQ(smoke.iconX, -20);
    EXPECT_EQ(smoke.iconY, 240);
    EXPECT_EQ(smoke.IconPosition(), Vec2(-0.2f, -2.4f));
    VOAnimation still;
    still.Parse(reader);
    EXPECT_EQ(still.name, "still") << "the first record ends where it should";
    // A rate of 0 gives an infinite delay, not an error.
    EXPECT_TRUE(std::isinf(still.frameDelay));
    EXPECT_EQ(reader.Remaining(), 0u);

    ByteWriter cyrillic;
    MyString::Write(cyrillic, "ёж");
    EXPECT_EQ(cyrillic.Written().substr(0, 2), Bytes("\x04\x00", 2)) << "a count of bytes, not letters";
    // The text starts at 2, its length takes two bytes and its letters four, so the end is 8, the
    // place of the z.
    const Bytes data = "xy" + cyrillic.Written() + "z";
    const auto [name, end] = MyString::GetString(data, 2);
    EXPECT_EQ(name, "ёж");
    EXPECT_EQ(end, 8u);
}

TEST(FrameAnimationTest, ShortOrLyingDataIsAnErrorAndNeverReadPastItsEnd) {
    const Bytes text = Bytes("\x05\x00", 2) + "abc";
    EXPECT_THROW(MyString::GetString(text, 0), FormatError);
    EXPECT_THROW(MyString::GetString(text, 9), FormatError);

    VOLibrary lib;
    lib.pngInfo.resize(1);
    // The optional fields of 0x0E bring the block to 31 bytes, 2 + 19 + 10, so the cuts also fall
    // inside the alpha byte's and the floats' places.
    const Bytes block = FrameBlock({{{0, 1, 1, 0x0E}}, {{0, 1, 1}}});
    for (std::size_t length = 0; length < block.size(); ++length) {
        ByteReader reader(ByteView(block).substr(0, length));
        EXPECT_THROW(lib.ParseFrameData(reader), FormatError) << "cut at " << length;
    }
    const Bytes secondSheet = FrameBlock({{{1, 0, 0}}});
    ByteReader unknownSheet(secondSheet);
    EXPECT_THROW(lib.ParseFrameData(unknownSheet), FormatError);

    const Bytes record = Record("stand", 6);
    for (std::size_t length = 0; length < record.size(); ++length) {
        ByteReader reader(ByteView(record).substr(0, length));
        VOAnimation clip;
        EXPECT_THROW(clip.Parse(reader), FormatError) << "cut at " << length;
    }
}

TEST(ImportLevelDataTest, ALibraryGivesEachKindItsClipsSizeAndSharedFrames) {
    // The file's bytes are a temporary and gone after this line, so the result must not point into
    // them.
    const ImportLevelData art = Read(Library());
    EXPECT_EQ(art.GetSize("bl_house"), Vec2i(4, 3));
    EXPECT_EQ(art.GetAnimations("bl_mailbox"), nullptr) << "left out";
    EXPECT_TRUE(art.ShouldSkipObject("bl_mailbox"));
    // No such kind is in the file: the prefix un_ is enough.
    EXPECT_TRUE(art.ShouldSkipObject("un_anything"));
    EXPECT_FALSE(art.ShouldSkipObject("bl_house"));

    const AnimationSetPtr house = art.GetAnimations("bl_house");
    ASSERT_NE(house, nullptr);
    const VOAnimation& stand = *house->at("stand");
    ASSERT_THAT(stand.frames, SizeIs(3));
    EXPECT_EQ(stand.frames[0], stand.frames[2]) << "one frame, shown twice";
    EXPECT_THAT(stand.frames[1]->imageArray, SizeIs(2));
    EXPECT_EQ(stand.frames[1]->imageArray[1].sprite->name, "smoke");
    EXPECT_EQ(stand.frames[1]->imageArray[1].pid, (1u | (3u << 18)) + 1);
    EXPECT_FLOAT_EQ(stand.frameDelay, 1.0f / 6);
    EXPECT_EQ(house->at("ruin")->frames, (std::vector{house->at("ruin")->frames[0]}));

    const NativeLib flat(*house);
    EXPECT_THAT(flat.keys, ElementsAre("ruin", "stand"));
    ASSERT_NE(flat.GetAnimation("stand"), nullptr);
    EXPECT_THAT(flat.GetAnimation("stand")->frames[1].images, SizeIs(2));
    EXPECT_EQ(flat.GetAnimation("roof"), nullptr);
}

TEST(ImportLevelDataTest, AFrameListLeavesANullClipAloneAndPassesOverSkippedKinds) {
    // Frame 9 does not exist and un_x has no entry in the file, yet neither is an error, because
    // the lists of a skipped kind are not checked.
    const ImportLevelData art = Read(Library(R"({"bl_house":{"stand":[1],"ruin":null},"un_x":{"y":[9]}})"));
    const AnimationSetPtr house = art.GetAnimations("bl_house");
    EXPECT_THAT(house->at("stand")->frames, SizeIs(1));
    EXPECT_THAT(house->at("ruin")->frames, IsEmpty());
}

TEST(ImportLevelDataTest, EveryDamagedLibraryIsAClearError) {
    const Bytes good = Library();
    for (std::size_t length = 0; length < good.size(); ++length) {
        EXPECT_THROW(Read(ByteView(good).substr(0, length)), AssetError) << "cut at " << length;
    }
    Bytes lyingCount = good;
    // Changing the low byte of the count turns 1 library into 127, more than the bytes can hold.
    lyingCount[6] = '\x7f';  // libraries
    Bytes badMark = good;
    badMark[0] = 'X';
    Bytes badVersion = good;
    badVersion[4] = 2;
    // The text in says must appear in the message, which keeps a file refused for some other
    // reason from passing. Broken JSON is held to the file's name alone.
    const struct {
        const char* what;
        Bytes file;
        const char* says;
    } cases[] = {
        {"a count the file cannot hold", lyingCount, "announced"},
        {"another kind of file", badMark, "no library"},
        {"a later version", badVersion, "version 2"},
        {"bytes after the end", good + "!", "follow its end"},
        {"a frame that is not there", Library(R"({"bl_house":{"stand":[3]}})"), "frame 3 of 3"},
        {"a negative frame", Library(R"({"bl_house":{"stand":[-1]}})"), "frame -1"},
        {"an unknown kind", Library(R"({"bl_shed":{"stand":[0]}})"), "unknown kind \"bl_shed\""},
        {"an unknown clip", Library(R"({"bl_house":{"roof":[0]}})"), "unknown clip \"roof\""},
        {"lists that are no object", Library("[1]"), "not an object"},
        {"lists that are no JSON", Library("{"), "animations.qlib"},
    };
    for (const auto& [what, file, says] : cases) {
        try {
            Read(file);
            ADD_FAILURE() << what << " was read";
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), HasSubstr(says)) << what;
            EXPECT_THAT(error.what(), HasSubstr("animations.qlib")) << what;
        }
    }
    Bytes unknownSprite = good;
    const std::size_t at = unknownSprite.find("smoke");
    unknownSprite.replace(at, 5, "missi");
    // The two bytes before the name are its length, so they change with it: 05 00 and smoke, seven
    // bytes, become 07 00 and missing, nine bytes. The explicit 9 is needed because the zero byte
    // would otherwise end the string early.
    unknownSprite.replace(at - 2, 7, Bytes("\x07\x00missing", 9));
    EXPECT_THROW(Read(unknownSprite), AssetError);
}

}  // namespace
}  // namespace quoffles
