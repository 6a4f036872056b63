// BMP decoding: every variant against the same picture stored as 24 bits,
// malformed files refused, and the shared corpora.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "display/bmp_builder.h"
#include "platform/bytes.h"
#include "platform/gdi/bitmap.h"
#include "support/corpus.h"
#include "support/pictures.h"

namespace {

using platform::gdi::Bitmap;

constexpr int kW = 13;  // odd: every row needs padding
constexpr int kH = 7;

// Sixteen colours for the palette pictures, eight of full channels for the
// 16-bit ones (whose channels cannot hold arbitrary 8-bit values).
const std::vector<std::uint32_t> kPalette16 = {
    0x000000, 0xFFFFFF, 0x123456, 0xABCDEF, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080,
    0x010203, 0xFEDCBA, 0x7F7F00, 0x00807F, 0x314159, 0x265358, 0x979323, 0x846264};
// Every channel is either all zeros or all ones, at any bit depth.
const std::vector<std::uint32_t> kPure8 = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF,
                                           0xFFFF00, 0x00FFFF, 0xFF00FF, 0xFFFFFF};

// Mixes x and y so that neighbouring pixels differ. For example, (2, 1) with 16 colours gives (14
// + 3 + 2) % 16 = 3. The result is always below colours, so it is a valid palette index.
int IndexAt(int x, int y, int colours) {
    return (x * 7 + y * 3 + x * y) % colours;
}

using Decoded = test::Picture;

// Returns false if the decoder refuses the file, leaving out untouched. Otherwise it copies width
// * height pixels out of the Bitmap before freeing it, so out owns its pixels.
bool Decode(const std::vector<std::uint8_t>& file, Decoded* out) {
    Bitmap* b = platform::gdi::DecodeBmp(file.data(), file.size());
    if (b == nullptr) return false;
    out->width = b->width;
    out->height = b->height;
    out->pixels.assign(b->pixels, b->pixels + static_cast<std::size_t>(b->width) * b->height);
    platform::gdi::DeleteBitmap(b);
    return true;
}

// Builds the picture as plain bottom-up 24-bit pixels with a 40-byte header, each pixel being the
// palette colour at IndexAt. Every variant is compared with the decoded form of this file.
std::vector<std::uint8_t> Reference24(const std::vector<std::uint32_t>& palette) {
    test::BmpLayout s;
    s.width = kW;
    s.height = kH;
    s.bitCount = 24;
    s.pixelData = test::EncodeRows(kW, kH, 24, false, [&](int x, int y) {
        return palette[IndexAt(x, y, static_cast<int>(palette.size()))];
    });
    return test::BuildBmp(s);
}

// Keeps the top bits of each channel and packs red highest. With 5-6-5, 0xFF0000 gives 31 << 11 =
// 0xF800; with 5-5-5 it gives 31 << 10 = 0x7C00.
std::uint16_t To16(std::uint32_t rgb, int rBits, int gBits, int bBits) {
    const std::uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return static_cast<std::uint16_t>(((r >> (8 - rBits)) << (gBits + bBits)) |
                                      ((g >> (8 - gBits)) << bBits) | (b >> (8 - bBits)));
}

// colours points at the list the variant draws from, so the matching 24-bit reference can be built
// from the same colours.
struct Variant {
    const char* name;
    std::function<test::BmpLayout()> build;
    const std::vector<std::uint32_t>* colours;
};

// Pixels are IndexAt modulo the palette size, so each index is inside the palette.
test::BmpLayout Indexed(int headerSize, int bitCount, bool topDown,
                        const std::vector<std::uint32_t>& pal) {
    test::BmpLayout s;
    s.headerSize = headerSize;
    s.width = kW;
    s.height = kH;
    s.topDown = topDown;
    s.bitCount = bitCount;
    s.palette = pal;
    const int n = static_cast<int>(pal.size());
    s.pixelData = test::EncodeRows(kW, kH, bitCount, topDown, [n](int x, int y) {
        return static_cast<std::uint32_t>(IndexAt(x, y, n));
    });
    return s;
}

const std::vector<std::uint32_t> kTwo = {0x102030, 0xF0E0D0};

// With compression 0, every caller passes sixFiveFive false, because uncompressed 16-bit pixels
// are 5-5-5. Masks are set only for compression 3.
test::BmpLayout Sixteen(int headerSize, std::uint32_t compression, bool sixFiveFive, bool topDown) {
    test::BmpLayout s;
    s.headerSize = headerSize;
    s.width = kW;
    s.height = kH;
    s.topDown = topDown;
    s.bitCount = 16;
    s.compression = compression;
    if (compression == 3) {
        s.masks = sixFiveFive ? std::vector<std::uint32_t>{0xF800, 0x07E0, 0x001F}
                              : std::vector<std::uint32_t>{0x7C00, 0x03E0, 0x001F};
    }
    s.pixelData = test::EncodeRows(kW, kH, 16, topDown, [=](int x, int y) {
        const std::uint32_t c = kPure8[IndexAt(x, y, 8)];
        return static_cast<std::uint32_t>(sixFiveFive ? To16(c, 5, 6, 5) : To16(c, 5, 5, 5));
    });
    return s;
}

test::BmpLayout ThirtyTwo(int headerSize, std::uint32_t compression, bool topDown) {
    test::BmpLayout s;
    s.headerSize = headerSize;
    s.width = kW;
    s.height = kH;
    s.topDown = topDown;
    s.bitCount = 32;
    s.compression = compression;
    // Bit fields in another order than the default, to prove they are read.
    if (compression == 3) s.masks = {0x0000FF00, 0x00FF0000, 0xFF000000};
    s.pixelData = test::EncodeRows(kW, kH, 32, topDown, [=](int x, int y) {
        const std::uint32_t c = kPalette16[IndexAt(x, y, 16)];
        if (compression != 3) return c | 0xAB000000u;  // the unused byte is ignored
        const std::uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        // Puts red in bits 8-15, green in 16-23 and blue in 24-31 to match the masks: 0x123456
        // becomes 0x56341200.
        return (r << 8) | (g << 16) | (b << 24);
    });
    return s;
}

// Every caller passes 16 colours, matching the 16-entry palette.
test::BmpLayout Rle(bool four, int colours) {
    test::BmpLayout s;
    s.width = kW;
    s.height = kH;
    s.bitCount = four ? 4 : 8;
    s.compression = four ? 2 : 1;
    s.palette = kPalette16;
    s.pixelData =
        test::EncodeRle(kW, kH, four, [=](int x, int y) { return IndexAt(x, y, colours); });
    return s;
}

TEST(BmpDecode, TheTwentyFourBitReferenceHoldsTheIntendedColours) {
    Decoded d;
    ASSERT_TRUE(Decode(Reference24(kPalette16), &d));
    ASSERT_EQ(d.width, kW);
    ASSERT_EQ(d.height, kH);
    // The file is bottom-up, so comparing row y against IndexAt(x, y) also checks that the decoder
    // turns the rows over.
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            ASSERT_EQ(d.pixels[y * kW + x], kPalette16[IndexAt(x, y, 16)]) << x << "," << y;
        }
    }
}

TEST(BmpDecode, EveryVariantEqualsTheSamePictureAsTwentyFourBits) {
    const std::vector<Variant> variants = {
        {"1-bit", [] { return Indexed(40, 1, false, kTwo); }, &kTwo},
        {"1-bit core", [] { return Indexed(12, 1, false, kTwo); }, &kTwo},
        {"4-bit", [] { return Indexed(40, 4, false, kPalette16); }, &kPalette16},
        {"4-bit core", [] { return Indexed(12, 4, false, kPalette16); }, &kPalette16},
        {"4-bit top-down", [] { return Indexed(40, 4, true, kPalette16); }, &kPalette16},
        {"8-bit", [] { return Indexed(40, 8, false, kPalette16); }, &kPalette16},
        {"8-bit v4", [] { return Indexed(108, 8, false, kPalette16); }, &kPalette16},
        {"8-bit v5 top-down", [] { return Indexed(124, 8, true, kPalette16); }, &kPalette16},
        {"8-bit core", [] { return Indexed(12, 8, false, kPalette16); }, &kPalette16},
        {"RLE8", [] { return Rle(false, 16); }, &kPalette16},
        {"RLE4", [] { return Rle(true, 16); }, &kPalette16},
        {"16-bit 555", [] { return Sixteen(40, 0, false, false); }, &kPure8},
        {"16-bit 555 top-down", [] { return Sixteen(40, 0, false, true); }, &kPure8},
        {"16-bit fields 565", [] { return Sixteen(40, 3, true, false); }, &kPure8},
        {"16-bit fields 555 v5", [] { return Sixteen(124, 3, false, false); }, &kPure8},
        {"16-bit fields 565 v4", [] { return Sixteen(108, 3, true, true); }, &kPure8},
        {"32-bit", [] { return ThirtyTwo(40, 0, false); }, &kPalette16},
        {"32-bit top-down v5", [] { return ThirtyTwo(124, 0, true); }, &kPalette16},
        {"32-bit fields", [] { return ThirtyTwo(40, 3, false); }, &kPalette16},
        {"32-bit fields v4", [] { return ThirtyTwo(108, 3, true); }, &kPalette16},
        {"24-bit core",
         [] {
             test::BmpLayout s;
             s.headerSize = 12;
             s.width = kW;
             s.height = kH;
             s.bitCount = 24;
             s.pixelData = test::EncodeRows(
                 kW, kH, 24, false, [](int x, int y) { return kPalette16[IndexAt(x, y, 16)]; });
             return s;
         },
         &kPalette16},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        Decoded expected, actual;
        // Both pictures are decoded, so only the decoded 24-bit form is trusted as the expected
        // result.
        ASSERT_TRUE(Decode(Reference24(*v.colours), &expected));
        ASSERT_TRUE(Decode(test::BuildBmp(v.build()), &actual));
        ASSERT_EQ(actual.width, kW);
        ASSERT_EQ(actual.height, kH);
        ASSERT_TRUE(test::SamePicture(v.name, actual, expected));
    }
}

// Trace of the data. The pair 2,2 gives two pixels of index 2 at x 0 and 1 of the bottom row.
// 0,2,1,1 is a delta of one column right and one row up, which lands at x 3 of the top row. 1,1
// draws one pixel of index 1 there, and 0,1 ends the bitmap. Every pixel not drawn stays entry 0.
TEST(BmpDecode, RleSkipsLeavePaletteEntryZeroAndEarlyEndsKeepWhatWasDrawn) {
    test::BmpLayout s;
    s.width = 4;
    s.height = 2;
    s.bitCount = 8;
    s.compression = 1;
    s.palette = {0x111111, 0x222222, 0x333333};
    // Bottom row: two pixels of 2, then a delta of one column and one row;
    // the top row gets one pixel of 1 at x 3; then the end of the bitmap.
    s.pixelData = {2, 2, 0, 2, 1, 1, 1, 1, 0, 1};
    Decoded d;
    ASSERT_TRUE(Decode(test::BuildBmp(s), &d));
    // Decoded pixels are listed from the top row down.
    const std::vector<std::uint32_t> expected = {0x111111, 0x111111, 0x111111, 0x222222,
                                                 0x333333, 0x333333, 0x111111, 0x111111};
    EXPECT_EQ(d.pixels, expected);
}

// Each entry breaks one thing in an otherwise good file; the refusal says
// what kind of thing.
TEST(BmpDecode, MalformedFilesAreRefusedWithTheirReason) {
    // In this 8-bit file, the patched offsets are: 10 for the pixel offset, 14 for the header
    // size, 18 for width, 22 for height, 26 for planes, 28 for bit count and 30 for compression.
    const auto good8 = [] { return Indexed(40, 8, false, kPalette16); };
    const auto file = [](test::BmpLayout s) { return test::BuildBmp(s); };
    // The file is taken by value, so each case patches its own copy and base stays unbroken.
    const auto patch32 = [](std::vector<std::uint8_t> f, std::size_t at, std::uint32_t v) {
        platform::StoreLe32(f.data() + at, v);
        return f;
    };
    const auto patch16 = [](std::vector<std::uint8_t> f, std::size_t at, std::uint32_t v) {
        platform::StoreLe16(f.data() + at, v);
        return f;
    };
    const std::vector<std::uint8_t> base = file(good8());
    using platform::LoadFailure;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        LoadFailure why;
    };
    std::vector<std::uint8_t> truncated = base;
    // Removes the last 5 pixel bytes.
    truncated.resize(truncated.size() - 5);
    // The first 30 bytes are the file header plus the info header up to and including the bit
    // count.
    std::vector<std::uint8_t> headerOnly(base.begin(), base.begin() + 30);
    std::vector<std::uint8_t> badIndex = base;
    // The first pixel; the palette has 16 entries.
    badIndex[platform::LoadLe32(base.data() + 10)] = 200;
    test::BmpLayout rlePastRow = good8();
    rlePastRow.compression = 1;
    rlePastRow.pixelData = {17, 1, 0, 1};  // a run of 17 in a row of 13 (16 with its padding)
    test::BmpLayout rlePastImage = good8();
    rlePastImage.compression = 1;
    rlePastImage.pixelData.clear();
    // Writes kH + 1 = 8 rows, each a run of 13 followed by an end of line, into a picture of 7
    // rows.
    for (int r = 0; r < kH + 1; ++r) {
        rlePastImage.pixelData.insert(rlePastImage.pixelData.end(), {13, 1, 0, 0});
    }
    test::BmpLayout absolutePastEnd = good8();
    absolutePastEnd.compression = 1;
    absolutePastEnd.pixelData = {0, 10, 1, 2, 3};  // absolute run cut by the end of the file
    test::BmpLayout deltaOut = good8();
    deltaOut.compression = 1;
    // A delta of 20 columns from x 0 leaves a row 13 wide; the data then ends the bitmap.
    deltaOut.pixelData = {0, 2, 20, 0, 1, 1};
    test::BmpLayout rleTopDown = good8();
    rleTopDown.compression = 1;
    rleTopDown.topDown = true;
    rleTopDown.pixelData = {1, 1, 0, 1};
    test::BmpLayout noPalette = good8();
    // BuildBmp then writes colours used as 0 and moves the pixel offset 64 bytes earlier.
    noPalette.palette.clear();
    test::BmpLayout fieldsIn24 = good8();
    // The masks follow the 40-byte header, while the pixel data is still the 8-bit rows.
    fieldsIn24.compression = 3;
    fieldsIn24.bitCount = 24;
    fieldsIn24.masks = {0xFF0000, 0xFF00, 0xFF};

    const std::vector<Case> cases = {
        {"empty", {}, LoadFailure::kTruncated},
        {"not BM", patch16(base, 0, 'X' | ('Y' << 8)), LoadFailure::kUnsupported},
        {"headers only", headerOnly, LoadFailure::kTruncated},
        {"truncated pixels", truncated, LoadFailure::kTruncated},
        {"zero width", patch32(base, 18, 0), LoadFailure::kDamaged},
        {"negative width", patch32(base, 18, static_cast<std::uint32_t>(-13)),
         LoadFailure::kDamaged},
        {"zero height", patch32(base, 22, 0), LoadFailure::kDamaged},
        {"most negative height", patch32(base, 22, 0x80000000u), LoadFailure::kDamaged},
        {"width beyond the limit", patch32(base, 18, 16385), LoadFailure::kTooLarge},
        {"absurd size", patch32(patch32(base, 18, 1000000), 22, 1000000), LoadFailure::kTooLarge},
        {"planes 2", patch16(base, 26, 2), LoadFailure::kDamaged},
        {"bit count 2", patch16(base, 28, 2), LoadFailure::kUnsupported},
        {"bit count 64", patch16(base, 28, 64), LoadFailure::kUnsupported},
        {"unknown header size", patch32(base, 14, 66), LoadFailure::kUnsupported},
        {"unknown compression", patch32(base, 30, 4), LoadFailure::kUnsupported},
        {"pixels inside the headers", patch32(base, 10, 20), LoadFailure::kDamaged},
        {"pixels past the end", patch32(base, 10, 0x7FFFFFF0), LoadFailure::kTruncated},
        {"palette index out of range", badIndex, LoadFailure::kDamaged},
        {"RLE run past the row", file(rlePastRow), LoadFailure::kDamaged},
        {"RLE rows past the image", file(rlePastImage), LoadFailure::kDamaged},
        {"RLE absolute run past the file", file(absolutePastEnd), LoadFailure::kTruncated},
        {"RLE delta out of the image", file(deltaOut), LoadFailure::kDamaged},
        {"RLE top-down", file(rleTopDown), LoadFailure::kDamaged},
        {"palette picture without palette", file(noPalette), LoadFailure::kTruncated},
        {"bit fields on 24 bits", file(fieldsIn24), LoadFailure::kUnsupported},
    };
    Decoded d;
    // The unbroken file decodes, so each refusal below comes from its single change.
    ASSERT_TRUE(Decode(base, &d));  // the unbroken file is fine
    for (const Case& c : cases) {
        EXPECT_FALSE(Decode(c.bytes, &d)) << c.what;
        // Starting from kNone means a decoder that never sets the reason fails this check, since
        // no case expects kNone.
        LoadFailure why = LoadFailure::kNone;
        EXPECT_EQ(platform::gdi::DecodeBmp(c.bytes.data(), c.bytes.size(), &why), nullptr);
        EXPECT_EQ(why, c.why) << c.what << ": " << platform::LoadFailureText(why);
    }
}

struct CorpusEntry {
    std::string file, kind, reference;
};

// Reads a tab-separated manifest, skipping its first line; column 0 is the file name. A kindColumn
// of -1 gives every entry an empty kind. Rows too short for the requested columns are skipped, and
// an unreadable manifest yields no entries.
std::vector<CorpusEntry> Manifest(const std::string& dir, int kindColumn, int referenceColumn) {
    std::vector<CorpusEntry> entries;
    std::ifstream in(dir + "/manifest.tsv");
    std::string line;
    std::getline(in, line);  // column names
    while (std::getline(in, line)) {
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t')) cols.push_back(col);
        if (cols.size() <= static_cast<std::size_t>(std::max(kindColumn, referenceColumn)))
            continue;
        entries.push_back(
            {cols[0], kindColumn >= 0 ? cols[kindColumn] : "", cols[referenceColumn]});
    }
    return entries;
}

// A missing file gives an empty vector, which Decode refuses.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
}

// Returns an empty string when the variable is unset.
std::string CorpusDir() {
    const char* dir = std::getenv("YM_CORPUS_DIR");
    return dir != nullptr ? dir : "";
}

// The good files decode; files that share one reference picture (and are
// lossless) decode to identical pixels.
TEST(BmpCorpus, GoodBmpSuiteFilesDecodeAndAgreeWithTheirSiblings) {
    YM_NEED_CORPUS_FILE("bmpsuite/manifest.tsv");
    const std::string dir = CorpusDir() + "/bmpsuite";
    std::map<std::string, Decoded> byReference;
    int decoded = 0;
    // Column 1 is the kind and column 3 the reference. Only kind g is checked here.
    for (const CorpusEntry& e : Manifest(dir, 1, 3)) {
        if (e.kind != "g") continue;
        SCOPED_TRACE(e.file);
        Decoded d;
        ASSERT_TRUE(Decode(ReadFile(dir + "/" + e.file), &d));
        ++decoded;
        // Siblings at other depths (rgb16 and its 565 form, the 1-bit
        // palettes with swapped colours) have their own references.
        auto [it, first] = byReference.emplace(e.reference, d);
        if (!first) {
            ASSERT_EQ(d.width, it->second.width);
            ASSERT_EQ(d.height, it->second.height);
            EXPECT_TRUE(test::SamePicture(e.file, d, it->second)) << "differs from its sibling";
        }
    }
    // Guards against a manifest that was read as nearly empty passing without checking anything.
    EXPECT_GT(decoded, 20);
}

TEST(BmpCorpus, BadBmpSuiteFilesAreRefusedOrDecodedSafely) {
    YM_NEED_CORPUS_FILE("bmpsuite/manifest.tsv");
    const std::string dir = CorpusDir() + "/bmpsuite";
    // These cannot be read as any picture and must be refused; the rest of
    // the bad set (odd densities, wrong size fields) only must not harm us.
    const std::vector<std::string> mustRefuse = {
        "b/badbitcount.bmp", "b/badheadersize.bmp", "b/badplanes.bmp",  "b/badwidth.bmp",
        "b/reallybig.bmp",   "b/rletopdown.bmp",    "b/shortfile.bmp",  "b/pal8badindex.bmp",
        "b/badrle4.bmp",     "b/badrle4bis.bmp",    "b/badrle4ter.bmp", "b/badrle.bmp",
        "b/badrlebis.bmp",   "b/badrleter.bmp"};
    for (const CorpusEntry& e : Manifest(dir, 1, 3)) {
        // Files of kinds b and q are all decoded. Only those listed above must fail; for the
        // others, the result is ignored.
        if (e.kind != "b" && e.kind != "q") continue;
        Decoded d;
        const bool ok = Decode(ReadFile(dir + "/" + e.file), &d);
        // Manifest names carry the b/ folder, as the list does.
        if (std::find(mustRefuse.begin(), mustRefuse.end(), e.file) != mustRefuse.end()) {
            EXPECT_FALSE(ok) << e.file;
        }
    }
}

TEST(BmpCorpus, ImageMagickVariantsDecodeAndLosslessOnesAgree) {
    YM_NEED_CORPUS_FILE("bmp-imagemagick/manifest.tsv");
    const std::string dir = CorpusDir() + "/bmp-imagemagick";
    Decoded reference;
    ASSERT_TRUE(Decode(ReadFile(dir + "/v3_24.bmp"), &reference));
    // This manifest has no kind column; references are in column 4.
    for (const CorpusEntry& e : Manifest(dir, -1, 4)) {
        SCOPED_TRACE(e.file);
        Decoded d;
        const bool ok = Decode(ReadFile(dir + "/" + e.file), &d);
        // Malformed files are still decoded above, but their result is not checked.
        if (e.file.find("malformed") != std::string::npos) continue;  // either way, safely
        ASSERT_TRUE(ok);
        EXPECT_EQ(d.width, reference.width);
        EXPECT_EQ(d.height, reference.height);
        // Lossless 24-bit-colour writings of the same source equal the 24-bit file.
        if (e.reference.rfind("0 (0)", 0) == 0 &&
            (e.file.find("24") != std::string::npos || e.file.find("32") != std::string::npos)) {
            EXPECT_TRUE(test::SamePicture(e.file, d, reference));
        }
    }
}

}  // namespace

namespace {

// The game's own pictures, as the build writes them next to the program.
TEST(BmpCorpus, EveryPictureShippedWithTheGameDecodes) {
    const char* bin = std::getenv("YM_BIN_DIR");
    if (bin == nullptr) GTEST_SKIP() << "no program directory";
    int found = 0;
    std::error_code error;
    // The error_code form does not throw: a missing directory sets error and yields no entries.
    for (const auto& entry : std::filesystem::directory_iterator(bin, error)) {
        if (entry.path().extension() != ".bmp") continue;
        ++found;
        Decoded d;
        EXPECT_TRUE(Decode(ReadFile(entry.path().string()), &d)) << entry.path();
        // Checks that a decoded picture has a positive width.
        EXPECT_GT(d.width, 0);
    }
    // Skips after the loop, so a directory with no pictures reports a skip rather than a pass.
    if (found == 0) GTEST_SKIP() << "the game's pictures are not built";
}

}  // namespace
