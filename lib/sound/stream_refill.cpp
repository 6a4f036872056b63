// Refilling the streams: each frame, every playing stream whose play cursor
// has entered the chunk written last gets its next chunk over the one just
// played; a one-shot stream ends through silence behind its last data.
#include <cstdint>

#include "lib/sound/pack_member.h"
#include "lib/sound/playback.h"
#include "lib/sound/sound_objects.h"
#include "lib/sound/stream_ring.h"
#include "lib/sound/streaming.h"
#include "lib/system/error.h"

namespace ymSound {
namespace {

namespace audio = platform::audio;

constexpr char kStreamingOperation[] = "ymSound::Streaming";
constexpr char kResetOperation[] = "ymSound::ResetStream";
constexpr char kNoPack[] = "パックファイル名が指定されていません";
constexpr char kCannotStream[] = "ストリーミング再生できません";
constexpr std::uint32_t kNoWrapMark = 0xFFFFFFFFu;
constexpr int kEveryVoice = -1;

// Whether the cursor has entered the chunk written last. Without a wrap mark
// that is at or past the chunk, or back below the last cursor (it wrapped
// past the buffer's end); with one, the chunk lies below the one before it
// and the cursor must have come round to it.
bool RefillDue(const StreamState& s, std::uint32_t play) {
    if (s.WrapMark == kNoWrapMark) return play >= s.LastChunk || play < s.LastPlay;
    if (s.LastChunk < s.WrapMark) return play >= s.LastChunk && play < s.WrapMark;
    return play >= s.LastChunk;
}

// The data's end on a whole sample frame: a stray byte after the last frame
// would shift every chunk after it off the frames.
std::uint32_t DataEnd(const StreamState& s) {
    return s.DataSize - s.DataSize % s.BlockAlign;
}

// A full two-second chunk; the rest of the data when less is left; and when
// a full chunk would leave less than a chunk behind, half of what is left
// (on a sample frame), so the last stretch is read as two chunks of about
// equal length rather than a full one and a short one.
std::uint32_t ChunkLength(const StreamState& s) {
    const std::uint32_t left = DataEnd(s) > s.ReadBytes ? DataEnd(s) - s.ReadBytes : 0;
    if (left < s.HalfSize) return left;
    if (left - s.HalfSize >= s.HalfSize) return s.HalfSize;
    const std::uint32_t half = left / 2;
    return half - half % s.BlockAlign;
}

// A stream whose pack can no longer be read is stopped, so it neither plays
// its stale ring over and over nor reports again every frame.
int StreamFailed(int slot, const char* message) {
    Stop(slot, kEveryVoice);
    return ymSystem::Error(kStreamingOperation, message, 0);
}

}  // namespace

int ResetStream(int slot) {
    if (!IsUsedSlot(slot) || SoundObjects[slot].Stream.DataSize == 0) return 0;
    SoundObject& object = SoundObjects[slot];
    StreamState& s = object.Stream;
    PackFile pack;
    if (!pack.Open(s.PackPath)) return ymSystem::Error(kResetOperation, kNoPack, 0);
    if (!platform::SeekSource(pack.input(), s.DataPos)) {
        return ymSystem::Error(kResetOperation, kCannotStream, 0);
    }
    s.LastChunk = 0;
    s.NextWrite = s.HalfSize;
    if (!ReadChunkIntoRing(object.Voices[0].Buffer, 0, s.HalfSize, pack.input())) {
        return ymSystem::Error(kResetOperation, kCannotStream, 0);
    }
    s.ReadPos = s.DataPos + s.HalfSize;
    s.ReadBytes = s.HalfSize;
    s.WrapMark = kNoWrapMark;
    s.LastPlay = 0;
    s.EndCount = 0;
    return 1;
}

int Streaming() {
    if (SoundOn == 0) return 0;
    for (int slot = 0; slot < kSoundObjectCount; ++slot) {
        SoundObject& object = SoundObjects[slot];
        if (object.Used != 1 || object.Stream.DataSize == 0) continue;
        audio::SoundBuffer* ring = object.Voices[0].Buffer;
        std::uint32_t status = 0;
        audio::GetStatus(ring, &status);
        if ((status & audio::DSBSTATUS_PLAYING) == 0) continue;
        std::uint32_t play = 0;
        audio::GetCurrentPosition(ring, &play, nullptr);
        StreamState& s = object.Stream;
        if (!RefillDue(s, play)) continue;
        s.LastPlay = play;

        // 2: the last data was written; 1: the cursor is in it, silence goes
        // behind it; 0: the cursor is in the silence, the stream ends.
        if (s.EndCount > 0 && --s.EndCount == 0) {
            Stop(slot, kEveryVoice);
            continue;
        }
        std::uint32_t n = s.HalfSize;
        if (s.EndCount == 1) {
            // A whole chunk of silence, however short the last data was, and
            // no read: nothing after the data is played or marked again.
            SilenceIntoRing(ring, s.NextWrite, n, s.SilenceByte);
        } else {
            PackFile pack;
            if (!pack.Open(s.PackPath)) return StreamFailed(slot, kNoPack);
            n = ChunkLength(s);
            if (!platform::SeekSource(pack.input(), s.ReadPos) ||
                !ReadChunkIntoRing(ring, s.NextWrite, n, pack.input())) {
                return StreamFailed(slot, kCannotStream);
            }
            s.ReadPos += n;
            s.ReadBytes += n;
            if (s.ReadBytes >= DataEnd(s)) {
                s.ReadPos = s.LoopPos;
                s.ReadBytes = s.LoopPos - s.DataPos;
                if (object.Looping == 0) s.EndCount = 2;
            }
        }
        s.WrapMark = s.NextWrite < s.LastChunk ? play : kNoWrapMark;
        s.LastChunk = s.NextWrite;
        s.NextWrite += n;
        if (s.NextWrite >= s.BufferSize) s.NextWrite -= s.BufferSize;
    }
    return 1;
}

}  // namespace ymSound
