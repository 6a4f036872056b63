// Loading a long sound-pack member as a stream: its ring buffer, four
// seconds long, with the first two seconds of the data in it.
#include <cstdint>
#include <cstring>

#include "lib/sound/object_slots.h"
#include "lib/sound/pack_member.h"
#include "lib/sound/sound_packs.h"
#include "lib/sound/stream_ring.h"
#include "lib/sound/streaming.h"
#include "lib/sound/voices.h"
#include "lib/sound/wave_reader.h"
#include "lib/system/error.h"

namespace ymSound {
namespace {

namespace audio = platform::audio;

constexpr char kOperation[] = "ymSound::LoadStream";
// Static, with frequency, pan and volume control like every voice; a stream
// also keeps playing while the window is inactive and needs the exact play
// cursor.
constexpr std::uint32_t kStreamFlags =
    audio::DSBCAPS_STATIC | audio::DSBCAPS_CTRLFREQUENCY | audio::DSBCAPS_CTRLPAN |
    audio::DSBCAPS_CTRLVOLUME | audio::DSBCAPS_GLOBALFOCUS | audio::DSBCAPS_GETCURRENTPOSITION2;
constexpr std::uint32_t kShortestStreamSeconds = 5;
constexpr std::uint32_t kRingSeconds = 4;
// The fastest data a buffer plays: 100000 Hz of 16-bit stereo.
constexpr std::uint64_t kMaxBytesPerSecond = 100000u * 4u;
constexpr std::uint32_t kNoWrapMark = 0xFFFFFFFFu;

// The ring's size is taken from the format's byte rate: it must be the rate
// its frames really play at.
bool TimedFormat(const audio::WaveFormat& f) {
    const std::uint64_t rate = static_cast<std::uint64_t>(f.blockAlign) * f.samplesPerSec;
    return f.avgBytesPerSec != 0 && f.avgBytesPerSec == rate && rate <= kMaxBytesPerSecond;
}

// The loop offset on a sample frame and inside the data: one off a frame
// would swap the channels or the bytes of every sample after the loop, one
// past the data would read past the member.
std::uint32_t LoopOffset(int offset, std::uint32_t dataSize, std::uint16_t blockAlign) {
    if (offset <= 0) return 0;
    const std::uint32_t wholeFrames = dataSize - dataSize % blockAlign;
    const std::uint32_t lastFrame = wholeFrames - blockAlign;
    const std::uint32_t onFrame =
        static_cast<std::uint32_t>(offset) - static_cast<std::uint32_t>(offset) % blockAlign;
    return onFrame < lastFrame ? onFrame : lastFrame;
}

}  // namespace

int LoadStream(const char* name, int loopOffset) {
    if (SoundOn == 0) return -1;
    if (!TakeSlot(kOperation)) return -1;
    // The stream keeps its own copy of the path: every refill opens it again.
    char packPath[kPathBytes];
    std::memcpy(packPath, CurrentPackPath, sizeof packPath);
    packPath[kPathBytes - 1] = '\0';
    PackFile pack;
    SoundPackMember member;
    if (!FindPackMember(kOperation, packPath, name, &pack, &member)) return -1;
    std::uint8_t* record = ReadPackRecord(pack, member);
    if (record == nullptr)
        return ymSystem::Error(kOperation, "WAVEファイルを読み込めません", 0), -1;
    const audio::WaveFormat format = DecodeWaveFormat(record);
    delete[] record;

    const std::uint32_t bytesPerSecond = format.avgBytesPerSec;
    if (bytesPerSecond != 0 && member.size / bytesPerSecond < kShortestStreamSeconds) {
        pack.Close();
        return LoadPack(name, 1);
    }
    if (!TimedFormat(format)) {
        return ymSystem::Error(kOperation, "サウンドバッファが生成できません",
                               audio::DSERR_BADFORMAT),
               -1;
    }
    // Offsets in the pack are kept in 32 bits.
    if (member.dataOffset + member.size > 0xFFFFFFFFu) {
        return ymSystem::Error(kOperation, "WAVEファイルを読み込めません", 0), -1;
    }

    StreamState stream = {};
    stream.BufferSize = bytesPerSecond * kRingSeconds;
    stream.HalfSize = stream.BufferSize / 2;
    stream.LastChunk = 0;
    stream.NextWrite = stream.HalfSize;
    stream.DataPos = static_cast<std::uint32_t>(member.dataOffset);
    stream.DataSize = member.size;
    stream.LoopPos = stream.DataPos + LoopOffset(loopOffset, member.size, format.blockAlign);
    stream.BlockAlign = format.blockAlign;
    stream.SilenceByte = format.bitsPerSample == 8 ? 0x80 : 0;
    std::memcpy(stream.PackPath, packPath, sizeof packPath);

    audio::SoundBuffer* ring = nullptr;
    const audio::HRESULT made =
        audio::CreateSoundBuffer(Device, kStreamFlags, stream.BufferSize, format, &ring);
    if (made != audio::DS_OK) {
        return ymSystem::Error(kOperation, "サウンドバッファが生成できません", made), -1;
    }
    // The first chunk goes into the first half; the second half stays as the
    // service made it until the first refill.
    if (!ReadChunkIntoRing(ring, 0, stream.HalfSize, pack.input())) {
        audio::ReleaseBuffer(ring);
        return ymSystem::Error(kOperation, "WAVEファイルを読み込めません", 0), -1;
    }
    pack.Close();
    stream.ReadPos = stream.DataPos + stream.HalfSize;
    stream.ReadBytes = stream.HalfSize;
    stream.WrapMark = kNoWrapMark;
    stream.LastPlay = 0;
    stream.EndCount = 0;

    SoundObject& object = SoundObjects[CurrentSlot];
    ReleaseVoices(object);
    object.MixCount = 1;
    object.EchoState = -1;
    if (Reloading == 0) object.Cursor = 0;
    object.Voices[0].Buffer = ring;
    SettleVoice(object, object.Voices[0]);
    object.Stream = stream;
    object.Used = 1;
    object.FromPack = 1;
    return KeepName(kOperation, name, "ファイル名が長すぎます");
}

}  // namespace ymSound
