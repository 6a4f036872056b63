// The sound service beneath the module: what buffers it accepts, and the one
// or two regions a lock hands out.
#include <gtest/gtest.h>

#include "platform/audio/buffer_pool.h"
#include "platform/audio/sound_service.h"
#include "sound_fixture.h"

namespace {

namespace audio = platform::audio;
using soundtest::SoundTest;

// Fixture that adds a created device to SoundTest's set-up; a failed CreateDevice ends the test
// before its body runs, so each test can build buffers on `device`.
class Service : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        ASSERT_EQ(audio::CreateDevice(&device), audio::DS_OK);
    }
    audio::SoundDevice* device = nullptr;
};

// CreateSoundBuffer accepts PCM buffers of one or two channels at 8 or 16 bits and 100 to 100000
// Hz, and refuses anything else. Three channels, 24 bits, a first field of 3, 99 Hz and 100001 Hz
// give DSERR_BADFORMAT. So does stereo 16-bit declaring a block align of 2 instead of 4. A size of
// 0 or of kMaxBufferBytes + 1 gives DSERR_INVALIDPARAM.
TEST_F(Service, BuffersTakePcmOfOneOrTwoChannelsAndEightOrSixteenBits) {
    struct Case {
        audio::WaveFormat format;
        std::uint32_t bytes;
        audio::HRESULT expected;
    };
    const Case cases[] = {
        {{1, 1, 100, 200, 2, 16, 0}, 2, audio::DS_OK},
        {{1, 2, 100000, 200000, 2, 8, 0}, 4096, audio::DS_OK},
        {{1, 3, 44100, 264600, 6, 16, 0}, 600, audio::DSERR_BADFORMAT},
        {{1, 1, 44100, 132300, 3, 24, 0}, 300, audio::DSERR_BADFORMAT},
        {{3, 1, 44100, 176400, 4, 32, 0}, 400, audio::DSERR_BADFORMAT},
        {{1, 1, 99, 198, 2, 16, 0}, 2, audio::DSERR_BADFORMAT},
        {{1, 1, 100001, 200002, 2, 16, 0}, 2, audio::DSERR_BADFORMAT},
        {{1, 2, 44100, 176400, 2, 16, 0}, 4, audio::DSERR_BADFORMAT},  // block align is 4
        {{1, 1, 44100, 88200, 2, 16, 0}, 0, audio::DSERR_INVALIDPARAM},
        {{1, 1, 44100, 88200, 2, 16, 0}, audio::kMaxBufferBytes + 1, audio::DSERR_INVALIDPARAM},
    };
    // The out pointer must be set exactly when the call returns DS_OK; each case releases whatever
    // it got, failed or not.
    for (const Case& c : cases) {
        audio::SoundBuffer* buffer = nullptr;
        EXPECT_EQ(audio::CreateSoundBuffer(device, 0, c.bytes, c.format, &buffer), c.expected)
            << c.format.channels << " ch " << c.format.bitsPerSample << " bits "
            << c.format.samplesPerSec << " Hz " << c.bytes << " bytes";
        EXPECT_EQ(buffer != nullptr, c.expected == audio::DS_OK);
        audio::ReleaseBuffer(buffer);
    }
}

// 1000 bytes of mono 16-bit: 500 frames.
TEST_F(Service, LockHandsOutOneOrTwoRegions) {
    audio::SoundBuffer* buffer = nullptr;
    ASSERT_EQ(audio::CreateSoundBuffer(device, 0, 1000, {1, 1, 44100, 88200, 2, 16, 0}, &buffer),
              audio::DS_OK);
    void* first = nullptr;
    void* second = nullptr;
    std::uint32_t firstBytes = 0, secondBytes = 0;
    // 200 + 300 = 500 stays inside the 1000 bytes, so the lock is one region and the second comes
    // back null and empty.
    ASSERT_EQ(audio::Lock(buffer, 200, 300, &first, &firstBytes, &second, &secondBytes),
              audio::DS_OK);
    EXPECT_EQ(firstBytes, 300u);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(secondBytes, 0u);
    audio::Unlock(buffer, first, firstBytes, second, secondBytes);

    // Past the end: the rest comes from the start of the buffer.
    ASSERT_EQ(audio::Lock(buffer, 800, 500, &first, &firstBytes, &second, &secondBytes),
              audio::DS_OK);
    // 800 + 500 = 1300 runs 300 past the end: the first region is the last 200 bytes, the second
    // the first 300.
    EXPECT_EQ(firstBytes, 200u);
    EXPECT_EQ(secondBytes, 300u);
    ASSERT_NE(second, nullptr);
    // The second region begins 800 bytes before the first, at the buffer's start.
    EXPECT_EQ(static_cast<std::uint8_t*>(first) - static_cast<std::uint8_t*>(second), 800);
    // The second region is what plays first.
    auto* start = static_cast<std::int16_t*>(second);
    // 150 samples are 300 bytes, the whole second region, so buffer frames 0 to 149 hold 1234.
    for (int i = 0; i < 150; ++i) start[i] = 1234;
    audio::Unlock(buffer, first, firstBytes, second, secondBytes);
    // Played once at the output's rate, the first refresh hears frames 0 to 149 as 1234, then the
    // unwritten rest of the buffer as 0.
    audio::Play(buffer, 0);
    Advance(1);
    EXPECT_EQ(Channel(0)[0], 1234);
    EXPECT_EQ(Channel(0)[149], 1234);
    EXPECT_EQ(Channel(0)[150], 0);

    // Spans the buffer can't give.
    EXPECT_EQ(audio::Lock(buffer, 1000, 1, &first, &firstBytes, &second, &secondBytes),
              audio::DSERR_INVALIDPARAM);
    // 0 + 1001 bytes is more than the buffer holds.
    EXPECT_EQ(audio::Lock(buffer, 0, 1001, &first, &firstBytes, &second, &secondBytes),
              audio::DSERR_INVALIDPARAM);
    // 900 + 200 would wrap, but no second region was asked for, so the lock is refused rather than
    // cut short.
    EXPECT_EQ(audio::Lock(buffer, 900, 200, &first, &firstBytes, nullptr, nullptr),
              audio::DSERR_INVALIDPARAM);
    // A refused lock leaves the first pointer null.
    EXPECT_EQ(first, nullptr);
    // A released buffer answers to nothing.
    audio::ReleaseBuffer(buffer);
    // Once released, the buffer pointer is refused by GetStatus and Play alike.
    std::uint32_t status = 7;
    EXPECT_EQ(audio::GetStatus(buffer, &status), audio::DSERR_INVALIDPARAM);
    EXPECT_EQ(audio::Play(buffer, 0), audio::DSERR_INVALIDPARAM);
}

}  // namespace
