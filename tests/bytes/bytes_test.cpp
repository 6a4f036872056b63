// Little-endian values at byte pointers and the reader over untrusted bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/bytes.h"

namespace {

// Seven known bytes, read at every offset that fits so unaligned addresses
// are covered.
const std::uint8_t kBytes[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD};

// Each load reads its own width starting at the pointer, with the byte at the pointer as the
// lowest: at offset 1 the 16-bit load sees 0x23 then 0x45 and gives 0x4523. Each loop stops at the
// last offset where the whole value still fits inside the seven bytes.
TEST(Bytes, LoadsPutTheLowestByteFirst) {
    const std::uint32_t expected16[] = {0x2301, 0x4523, 0x6745, 0x8967, 0xAB89, 0xCDAB};
    const std::uint32_t expected24[] = {0x452301, 0x674523, 0x896745, 0xAB8967, 0xCDAB89};
    const std::uint32_t expected32[] = {0x67452301, 0x89674523, 0xAB896745, 0xCDAB8967};
    for (int at = 0; at < 6; ++at) EXPECT_EQ(platform::LoadLe16(kBytes + at), expected16[at]);
    for (int at = 0; at < 5; ++at) EXPECT_EQ(platform::LoadLe24(kBytes + at), expected24[at]);
    for (int at = 0; at < 4; ++at) EXPECT_EQ(platform::LoadLe32(kBytes + at), expected32[at]);
}

// Each store writes 0xAABBCCDD at offset 1 into six bytes of 0xEE. The expected buffers put 0xDD
// first and change only `size` bytes, so a 16-bit store drops 0xBB and 0xAA and leaves both
// neighbours as 0xEE.
TEST(Bytes, StoresWriteTheirOwnBytesOnly) {
    struct Case {
        int size;
        void (*store)(std::uint8_t*, std::uint32_t);
        std::vector<std::uint8_t> expected;  // around a store at offset 1
    };
    const Case cases[] = {
        {2, platform::StoreLe16, {0xEE, 0xDD, 0xCC, 0xEE, 0xEE, 0xEE}},
        {3, platform::StoreLe24, {0xEE, 0xDD, 0xCC, 0xBB, 0xEE, 0xEE}},
        {4, platform::StoreLe32, {0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0xEE}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(6, 0xEE);
        c.store(bytes.data() + 1, 0xAABBCCDD);
        EXPECT_EQ(bytes, c.expected) << c.size << " bytes";
    }
}

TEST(Bytes, AppendsGrowTheFileByTheValue) {
    std::vector<std::uint8_t> out = {'B', 'M'};
    platform::AppendLe32(out, 0x00000102);
    // AppendLe32 adds 02 01 00 00 after the 'B','M' already there, and AppendLe16 adds 34 12, so
    // the vector ends up eight bytes long.
    platform::AppendLe16(out, 0xFFFF1234);  // only the low 16 bits
    const std::vector<std::uint8_t> expected = {'B', 'M', 0x02, 0x01, 0, 0, 0x34, 0x12};
    EXPECT_EQ(out, expected);
}

// Take(n) returns a pointer to the next n bytes and moves past them, or nullptr when fewer than n
// remain. Traced: two taken, five left; six refused; five handed out from kBytes + 2; then none
// left, so one is refused but zero still succeeds at the end pointer.
TEST(ByteReader, HandsOutTheBytesInOrderAndRefusesToPassTheEnd) {
    platform::ByteReader in(kBytes);
    const std::uint8_t* first = in.Take(2);
    ASSERT_EQ(first, kBytes);
    EXPECT_EQ(in.Take(6), nullptr) << "six asked, five left";
    // A refused request leaves the reader where it was.
    EXPECT_EQ(in.Take(5), kBytes + 2);
    EXPECT_EQ(in.Take(1), nullptr);
    EXPECT_EQ(in.Take(0), kBytes + 7) << "nothing is always there";
}

// With three of seven bytes taken, SIZE_MAX and SIZE_MAX - 1 overflow size_t once added to the
// position; both must be refused, and the four bytes left must still be handed out afterwards.
TEST(ByteReader, HugeRequestsDoNotWrapAround) {
    platform::ByteReader in(kBytes);
    ASSERT_NE(in.Take(3), nullptr);
    EXPECT_EQ(in.Take(SIZE_MAX), nullptr);
    EXPECT_EQ(in.Take(SIZE_MAX - 1), nullptr);
    EXPECT_EQ(in.Take(4), kBytes + 3);
}

}  // namespace
