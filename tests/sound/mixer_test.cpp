// What a played object sounds like, read from the headless capture: the
// samples themselves, volume, pan, frequency, the play cursor, overlapping
// voices and the loop point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "lib/sound/playback.h"
#include "lib/sound/sound_device.h"
#include "lib/sound/sound_objects.h"
#include "platform/audio/mixer.h"
#include "platform/host/headless/headless_audio.h"
#include "sound_fixture.h"

namespace {

using soundtest::Constant;
using soundtest::MakeWave;
using soundtest::Sine;
using soundtest::SoundTest;
using soundtest::WaveLayout;
using soundtest::WriteProgramFile;

// Root mean square of the samples from `from` up to, but not including, `to`; the caller keeps
// `to` within the vector.
double Rms(const std::vector<std::int16_t>& v, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(v[i]) * v[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Frames from the start of the capture up to the last non-zero one.
std::size_t SoundingLength(const std::vector<std::int16_t>& v) {
    // An all-zero capture gives 0; zeros inside the sound do not shorten the length, only trailing
    // ones do.
    std::size_t last = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] != 0) last = i + 1;
    }
    return last;
}

class Mixer : public SoundTest {};

// A rendering source that adds one value to every sample and notes the
// format it was asked for.
struct Adder {
    // Added to every interleaved sample on each render; the test changes it between refreshes.
    float value;
    std::uint32_t rate = 0;
    int channels = 0;
    // Gets the mix buffer as frames times channels interleaved floats, records the format it was
    // asked for, then adds value in place.
    static void Render(float* mix, int frames, std::uint32_t rate, int channels, void* context) {
        auto* self = static_cast<Adder*>(context);
        self->rate = rate;
        self->channels = channels;
        for (int i = 0; i < frames * channels; ++i) mix[i] += self->value;
    }
};

// The 8000-frame file lasts past all five refreshes (5 × 735 = 3675 frames), so each phase hears
// the buffer: 1000 + 500 = 1500, then 1000 + 40000 clipped to 32767, then 1000 alone once the
// source is removed.
TEST_F(Mixer, ARenderingSourceIsMixedBesideTheBuffersAndClippedWithThem) {
    const int slot = ymSound::LoadObject(
        WriteProgramFile("flat.wav", MakeWave({}, Constant(8000, 1000))).c_str(), 1);
    ASSERT_GE(slot, 0);
    Adder adder{500.0f};
    const int handle = platform::audio::AddMixSource(Adder::Render, &adder);
    ASSERT_GE(handle, 0);
    ymSound::Play(slot, -1);
    Advance(3);
    for (std::int16_t v : Captured()) ASSERT_EQ(v, 1500);
    EXPECT_EQ(adder.rate, 44100u);
    EXPECT_EQ(adder.channels, 2);

    adder.value = 40000.0f;  // past full scale together with the buffer
    ClearCapture();
    Advance(1);
    for (std::int16_t v : Captured()) ASSERT_EQ(v, 32767);

    platform::audio::RemoveMixSource(handle);
    ClearCapture();
    Advance(1);
    for (std::int16_t v : Captured()) ASSERT_EQ(v, 1000);
}

TEST_F(Mixer, PlayedVoiceProducesTheFileSamples) {
    struct Case {
        WaveLayout layout;
        std::vector<std::int16_t> samples;
    };
    // Interleaved stereo whose second channel is replaced by minus a third of its own value, so
    // the two sides differ.
    const std::vector<std::int16_t> stereo16 = [] {
        std::vector<std::int16_t> s = Sine(1200, 41.7, 21000.0, 2);
        for (std::size_t i = 1; i < s.size(); i += 2) s[i] = static_cast<std::int16_t>(-s[i] / 3);
        return s;
    }();
    const Case cases[] = {
        {{1, 44100, 16}, Sine(1500, 37.3, 20000.0)},
        {{2, 44100, 16}, stereo16},
        {{1, 44100, 8}, Sine(900, 23.0, 30000.0)},
        {{2, 44100, 8}, Sine(700, 50.0, 12000.0, 2, 0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.layout.channels << " channels, " << c.layout.bits << " bits");
        const int slot = ymSound::LoadObject(
            WriteProgramFile("tone.wav", MakeWave(c.layout, c.samples)).c_str(), 1);
        ASSERT_GE(slot, 0);
        ClearCapture();
        ymSound::Play(slot, -1);
        Advance(6);  // 100 ms, longer than the sound
        const std::vector<std::int16_t> left = Channel(0), right = Channel(1);
        // The samples are interleaved, so the frame count is their size over the channel count.
        const std::size_t frames = c.samples.size() / c.layout.channels;
        // The capture must run well past the sound so that the trailing silence can be checked.
        ASSERT_GT(left.size(), frames + 100);
        for (std::size_t i = 0; i < frames; ++i) {
            std::int16_t l = c.samples[i * c.layout.channels];
            // For mono, channels - 1 is 0, so both sides expect the same sample; for stereo, the
            // second one.
            std::int16_t r = c.samples[i * c.layout.channels + c.layout.channels - 1];
            // An 8-bit file keeps only the high byte, so the expected value is truncated toward
            // zero to a multiple of 256: 1000 becomes 768 and -1000 becomes -768.
            if (c.layout.bits == 8) {
                l = static_cast<std::int16_t>(l / 256 * 256);
                r = static_cast<std::int16_t>(r / 256 * 256);
            }
            ASSERT_EQ(left[i], l) << "frame " << i;
            ASSERT_EQ(right[i], r) << "frame " << i;
        }
        // A sounding length equal to the frame count means the sound ends exactly there and is not
        // repeated.
        EXPECT_EQ(SoundingLength(left), frames);  // then silence: played once
        EXPECT_EQ(SoundingLength(right), frames);
        ymSound::ReleaseObject(slot);
    }
}

TEST_F(Mixer, VolumeSixDecibelsDownHalvesTheAmplitude) {
    const int slot = ymSound::LoadObject(
        WriteProgramFile("sine.wav", MakeWave({}, Sine(4410, 44.1, 16000.0))).c_str(), 1);
    ASSERT_GE(slot, 0);
    ymSound::Play(slot, 0);
    Advance(3);
    // The window of 2205 frames is the three refreshes, all within the 4410-frame sound.
    const double full = Rms(Channel(0), 0, 2205);
    ClearCapture();
    ymSound::SetVolume(slot, -6, 0);
    ymSound::Play(slot, 0);
    Advance(3);
    const double quiet = Rms(Channel(0), 0, 2205);
    // Six decibels down is a factor of 10^(-6/20), about 0.501, within the 0.005 allowed.
    EXPECT_NEAR(quiet / full, 0.5, 0.005);
    EXPECT_NEAR(Rms(Channel(1), 0, 2205) / full, 0.5, 0.005);
}

TEST_F(Mixer, PanSilencesTheOtherSide) {
    const std::vector<std::int16_t> samples = Sine(2000, 30.0, 15000.0);
    const int slot =
        ymSound::LoadObject(WriteProgramFile("pan.wav", MakeWave({}, samples)).c_str(), 1);
    ASSERT_GE(slot, 0);
    // Pan 100 must leave channel 0 silent and -100 channel 1; the loud side must equal the file's
    // samples exactly, with no attenuation.
    for (const int pan : {100, -100}) {
        ClearCapture();
        ymSound::SetPan(slot, pan, 0);
        ymSound::Play(slot, 0);
        Advance(4);
        const std::vector<std::int16_t> silent = Channel(pan > 0 ? 0 : 1);
        const std::vector<std::int16_t> loud = Channel(pan > 0 ? 1 : 0);
        EXPECT_EQ(SoundingLength(silent), 0u) << "pan " << pan;
        for (std::size_t i = 0; i < samples.size(); ++i)
            ASSERT_EQ(loud[i], samples[i]) << "pan " << pan;
    }
    // Half-way: the other side 20 dB down.
    ClearCapture();
    ymSound::SetPan(slot, 20, 0);
    ymSound::Play(slot, 0);
    Advance(4);
    // A left-to-right RMS ratio of 0.1 is 20 dB, since 10^(-20/20) = 0.1.
    EXPECT_NEAR(Rms(Channel(0), 0, 1800) / Rms(Channel(1), 0, 1800), 0.1, 0.001);
}

TEST_F(Mixer, DoubledFrequencyHalvesTheDuration) {
    const int frames = 2200;  // 100 ms at 22000 Hz
    const int slot = ymSound::LoadObject(
        WriteProgramFile("slow.wav", MakeWave({1, 22000, 16}, Constant(frames, 9000))).c_str(), 1);
    ASSERT_GE(slot, 0);
    ymSound::Play(slot, 0);
    // At 44100 output frames a second, 2200 frames at 22000 Hz last 4410 frames, well inside the
    // 12 × 735 = 8820 rendered.
    Advance(12);
    const std::size_t normal = SoundingLength(Channel(0));
    EXPECT_NEAR(static_cast<double>(normal), frames * 44100.0 / 22000.0, 2.0);
    ClearCapture();
    ymSound::SetFrequency(slot, 220, 0);  // 22000 + 22000 Hz
    ymSound::Play(slot, 0);
    Advance(12);
    const std::size_t fast = SoundingLength(Channel(0));
    // At twice the rate the same frames last about 2205 output frames.
    EXPECT_NEAR(static_cast<double>(fast), frames * 44100.0 / 44000.0, 2.0);
    EXPECT_NEAR(static_cast<double>(normal) / static_cast<double>(fast), 2.0, 0.01);
}

TEST_F(Mixer, PlayCursorAdvancesAndWrapsInALoopingBuffer) {
    const int frames = 1000;
    const int slot = ymSound::LoadObject(
        WriteProgramFile("loop.wav", MakeWave({}, Constant(frames, 100))).c_str(), 1);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(ymSound::GetPosition(slot), 0u);
    ymSound::PlayLoop(slot, 0);
    bool wrapped = false;
    std::uint32_t previous = 0;
    for (int refresh = 0; refresh < 8; ++refresh) {
        Advance(1);
        const std::size_t rendered = Channel(0).size();
        // Expected position: rendered frames modulo 1000, times 2. After one refresh that is 735 ×
        // 2 = 1470; after two it is (1470 % 1000) × 2 = 940, which is lower, so the wrap shows up
        // at the second refresh.
        EXPECT_EQ(ymSound::GetPosition(slot), (rendered % frames) * 2) << "after " << rendered;
        if (ymSound::GetPosition(slot) < previous) wrapped = true;
        previous = ymSound::GetPosition(slot);
    }
    EXPECT_TRUE(wrapped);
    // Still sounding long after the buffer's length: it loops.
    EXPECT_EQ(Channel(0).back(), 100);
    // A one-shot stops at its end and reports position 0.
    ymSound::Play(slot, 0);
    // Four refreshes, 2940 frames, run past the 1000-frame one-shot.
    Advance(4);
    EXPECT_EQ(ymSound::GetPosition(slot), 0u);
}

TEST_F(Mixer, LoopPointIsSmoothWhenResampling) {
    // Exactly two periods of a cosine: its last sample leads smoothly into
    // its first. Played at a rate that needs interpolation, the wrap must
    // interpolate towards the first frame, not towards silence.
    const int frames = 200;
    // 200 frames at 30000 Hz take about 294 output frames a pass, and each output frame steps
    // about 0.68 source frames, so most output frames fall between source frames. Interpolating
    // the wrap towards silence near the 20000 peak would give a step far above 900.
    const std::vector<std::int16_t> samples = Sine(frames, 100.0, 20000.0, 1, M_PI / 2);
    const int slot = ymSound::LoadObject(
        WriteProgramFile("cos.wav", MakeWave({1, 30000, 16}, samples)).c_str(), 1);
    ASSERT_GE(slot, 0);
    ymSound::PlayLoop(slot, 0);
    Advance(10);
    const std::vector<std::int16_t> out = Channel(0);
    int largestJump = 0;
    for (std::size_t i = 1; i < out.size(); ++i) {
        largestJump = std::max(largestJump, std::abs(out[i] - out[i - 1]));
    }
    // The steepest step of the cosine itself at this rate is about 860.
    EXPECT_LT(largestJump, 900);
}

TEST_F(Mixer, VoicesOverlapAndPlayInTurn) {
    const int slot = ymSound::LoadObject(
        WriteProgramFile("dc.wav", MakeWave({}, Constant(44100, 1000))).c_str(), 3);
    ASSERT_GE(slot, 0);
    const ymSound::SoundObject& object = ymSound::SoundObjects[slot];
    // The cursor names the next voice, (voice + 1) % 3, so the fourth play comes back to voice 0
    // and restarts it.
    const int expectedVoice[] = {0, 1, 2, 0};
    for (int play = 0; play < 4; ++play) {
        ymSound::Play(slot, -1);
        const int voice = expectedVoice[play];
        EXPECT_EQ(ymSound::SoundObjects[slot].Cursor, (voice + 1) % 3);
        // position starts at 1, so a call that did not write it would fail the zero check.
        std::uint32_t status = 0, position = 1;
        platform::audio::GetStatus(object.Voices[voice].Buffer, &status);
        platform::audio::GetCurrentPosition(object.Voices[voice].Buffer, &position, nullptr);
        EXPECT_NE(status & platform::audio::DSBSTATUS_PLAYING, 0u) << "play " << play;
        EXPECT_EQ(position, 0u) << "play " << play;  // this voice was (re)started
        ClearCapture();
        Advance(1);
    }
    // Three voices of 1000 sound together.
    EXPECT_EQ(Channel(0).back(), 3000);
    EXPECT_EQ(Channel(1).back(), 3000);

    // One voice played three times restarts itself: never louder than one.
    const int single = ymSound::LoadObject(
        WriteProgramFile("one.wav", MakeWave({}, Constant(44100, 500))).c_str(), 1);
    // Stops the first object so that only the single-voice object is heard from here on.
    ymSound::Stop(slot, -1);
    for (int play = 0; play < 3; ++play) {
        ymSound::Play(single, -1);
        // With one voice the cursor stays at 0, and each play restarts that voice instead of
        // stacking another, so the level stays 500.
        EXPECT_EQ(ymSound::SoundObjects[single].Cursor, 0);
        ClearCapture();
        Advance(1);
        EXPECT_EQ(Channel(0).back(), 500);
    }
}

TEST_F(Mixer, ManyVoicesSumAndClipAtFullScale) {
    const int a = ymSound::LoadObject(
        WriteProgramFile("a.wav", MakeWave({}, Constant(4410, 20000))).c_str(), 1);
    const int b = ymSound::LoadObject(
        WriteProgramFile("b.wav", MakeWave({}, Constant(4410, 20000))).c_str(), 1);
    ymSound::Play(a, 0);
    ymSound::Play(b, 0);
    Advance(1);
    // 20000 + 20000 = 40000, clipped to 32767; frame 10 lies well inside both 4410-frame sounds.
    EXPECT_EQ(Channel(0)[10], 32767);
    const int c = ymSound::LoadObject(
        WriteProgramFile("c.wav", MakeWave({}, Constant(4410, -20000))).c_str(), 1);
    ClearCapture();
    ymSound::Play(c, 0);
    ymSound::Stop(a, -1);
    Advance(1);
    // b has played only 735 of its 4410 frames, so it still sounds: with a stopped, +20000 and
    // -20000 sum to 0.
    EXPECT_EQ(Channel(0)[10], 0);  // b and c cancel
}

}  // namespace

namespace {

// The game's own break sound, as the asset generator made it, loads with one
// voice and is heard for its length each time it is played.
TEST_F(Mixer, GameBreakSoundPlaysOncePerHit) {
    // YM_BIN_DIR locates the built asset, with the current directory as the fallback; without the
    // file the test is skipped.
    const char* bin = std::getenv("YM_BIN_DIR");
    std::ifstream in(std::string(bin != nullptr ? bin : ".") + "/kahun_break.wav",
                     std::ios::binary);
    if (!in) GTEST_SKIP() << "kahun_break.wav not built";
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    const int slot = ymSound::LoadObject(WriteProgramFile("kahun_break.wav", bytes).c_str(), 1);
    ASSERT_EQ(slot, 0);
    const std::uint32_t rate = ymSound::SoundObjects[slot].BaseFrequency;
    ASSERT_GT(rate, 0u);
    // Assumes a 44-byte header and 2 bytes a frame; for example 44144 bytes at 22050 Hz give
    // (44144 - 44) / 44100 = 1 s.
    const double seconds = static_cast<double>(bytes.size() - 44) / (2.0 * rate);
    for (int hit = 0; hit < 2; ++hit) {
        ClearCapture();
        ymSound::Play(slot, -1);
        // At 60 refreshes a second this covers the whole sound, plus 10 refreshes of margin.
        Advance(static_cast<int>(seconds * 60.0) + 10);
        // Frames heard over the 44100 output rate give the seconds heard, which must match the
        // file's length on every hit.
        const double heard = static_cast<double>(SoundingLength(Channel(0))) / 44100.0;
        EXPECT_NEAR(heard, seconds, 0.01) << "hit " << hit;
        EXPECT_EQ(SoundingLength(Channel(0)), SoundingLength(Channel(1)));
    }
}

}  // namespace
