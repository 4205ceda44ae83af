/*
 * Checks the byte layout that ByteWriter produces, that ByteReader gives the same values back, and
 * that damaged input ends in a FormatError.
 */
#include "engine/base/bytes.h"

#include <gmock/gmock.h>

#include "engine/data/encoding.h"

namespace quoffles {
namespace {

TEST(Bytes, AreLittleEndianWithSevenBitTextLengths) {
    const std::string text(300, 'x');
    ByteWriter writer;
    writer.Write<std::int16_t>(-2);
    writer.Write<float>(1);
    writer.WriteText(text);
    // The length 300 is 2 * 128 + 44, so it is written as ac (44 with the continue bit) and 02,
    // before the first 'x' (78).
    EXPECT_THAT(ToHex(writer.Written()), testing::StartsWith("feff0000803fac0278"));

    ByteReader reader(writer.Written());
    EXPECT_EQ(reader.Read<std::int16_t>(), -2);
    EXPECT_EQ(reader.Read<float>(), 1);
    EXPECT_EQ(reader.ReadText(), text);
    EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(Bytes, AreNeverReadPastTheEnd) {
    EXPECT_THROW(ByteReader("abc").Read<std::uint32_t>(), FormatError);
    // A length this large would wrap around if it were added to the position before the check.
    EXPECT_THROW(ByteReader("abc").ReadBytes(SIZE_MAX), FormatError);
    for (const char* bad : {"", "\x03xy", "\x80", "\xff\xff\xff\xff\x7f", "\x80\x80\x80\x80\x80\x01"}) {
        EXPECT_THROW(ByteReader(bad).ReadText(), FormatError);
    }
}

}  // namespace
}  // namespace quoffles
