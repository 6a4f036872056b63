// What streaming asks of the sound service, checked on a bare buffer: the
// play cursor is the frame the mixer has really reached, at any playback
// rate, and a looping buffer refilled behind its cursor through a lock that
// splits at its end plays on without a gap.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/audio/sound_service.h"
#include "sound_fixture.h"

namespace {

namespace audio = platform::audio;
using soundtest::SoundTest;

class RingService : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        ASSERT_EQ(audio::CreateDevice(&device), audio::DS_OK);
    }
    audio::SoundBuffer* Make(std::uint32_t rate, std::uint32_t bytes) {
        audio::SoundBuffer* buffer = nullptr;
        const audio::WaveFormat mono16 = {1, 1, rate, rate * 2, 2, 16, 0};
        EXPECT_EQ(audio::CreateSoundBuffer(device, audio::DSBCAPS_GETCURRENTPOSITION2, bytes,
                                           mono16, &buffer),
                  audio::DS_OK);
        return buffer;
    }
    static std::uint32_t Cursor(audio::SoundBuffer* buffer) {
        std::uint32_t play = 0, write = 0;
        audio::GetCurrentPosition(buffer, &play, &write);
        EXPECT_EQ(play, write);
        return play;
    }
    audio::SoundDevice* device = nullptr;
};

TEST_F(RingService, CursorIsTheFrameTheMixerReachedAtAnyRate) {
    struct Case {
        std::uint32_t rate;
        std::uint32_t num, den;  // source frames per output frame
    };
    for (const Case c :
         {Case{44100, 1, 1}, Case{22050, 1, 2}, Case{11025, 1, 4}, Case{88200, 2, 1}}) {
        const std::uint32_t bytes = 2 * 30000;
        audio::SoundBuffer* buffer = Make(c.rate, bytes);
        ClearCapture();
        audio::Play(buffer, audio::DSBPLAY_LOOPING);
        for (int refresh = 0; refresh < 90; ++refresh) {
            Advance(1);
            const std::uint64_t output = Channel(0).size();
            const std::uint64_t frame = output * c.num / c.den % (bytes / 2);
            ASSERT_EQ(Cursor(buffer), frame * 2) << c.rate << " Hz after " << output;
        }
        audio::ReleaseBuffer(buffer);
    }
}

// A ring of 3000 frames written 1000 frames at a time, each chunk over the
// one just played as soon as the cursor enters the one written last; the
// fourth chunk starts 200 frames before the end and wraps.
TEST_F(RingService, RingRefilledBehindItsCursorPlaysOnWithoutAGap) {
    constexpr std::uint32_t kFrames = 3000, kChunk = 1000;
    audio::SoundBuffer* ring = Make(44100, kFrames * 2);
    std::int16_t next = 1;
    auto write = [&](std::uint32_t frame, std::uint32_t count) {
        void* first = nullptr;
        void* second = nullptr;
        std::uint32_t firstBytes = 0, secondBytes = 0;
        ASSERT_EQ(
            audio::Lock(ring, frame * 2, count * 2, &first, &firstBytes, &second, &secondBytes),
            audio::DS_OK);
        EXPECT_EQ(firstBytes + secondBytes, count * 2);
        EXPECT_EQ(second != nullptr, frame + count > kFrames);
        for (std::uint32_t i = 0; i < firstBytes / 2; ++i)
            static_cast<std::int16_t*>(first)[i] = next++;
        for (std::uint32_t i = 0; i < secondBytes / 2; ++i)
            static_cast<std::int16_t*>(second)[i] = next++;
        audio::Unlock(ring, first, firstBytes, second, secondBytes);
    };
    write(0, kChunk);
    write(kChunk, kChunk);
    std::uint32_t last = kChunk, at = 2 * kChunk + 800;  // a chunk of 800, then 1000s
    write(2 * kChunk, 800);
    last = 2 * kChunk;
    ClearCapture();
    audio::Play(ring, audio::DSBPLAY_LOOPING);
    for (int refresh = 0; refresh < 120; ++refresh) {
        Advance(1);
        const std::uint32_t cursor = Cursor(ring) / 2;
        // The cursor is in the chunk written last: the next goes behind it.
        const bool entered = last + kChunk <= kFrames
                                 ? cursor >= last && cursor < last + kChunk
                                 : cursor >= last || cursor < (last + kChunk) % kFrames;
        if (!entered) continue;
        write(at, kChunk);
        last = at;
        at = (at + kChunk) % kFrames;
    }
    const std::vector<std::int16_t> heard = Channel(0);
    ASSERT_GT(heard.size(), 8u * kFrames);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        ASSERT_EQ(heard[i], static_cast<std::int16_t>(i + 1)) << "frame " << i;
    }
}

}  // namespace
