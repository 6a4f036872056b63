// Streaming playback: a long member of a sound pack played through one
// four-second ring buffer that is refilled from the pack file two seconds at
// a time while it plays. Play and PlayLoop (playback.h) start a stream from
// the beginning of its data; Streaming must then run once per frame for as
// long as any stream plays.
#pragma once

namespace ymSound {

// Loads the member `name` (any case) of the current pack as a stream into
// the lowest free slot; `loopOffset` is where a looping stream resumes, in
// bytes from the start of the data (rounded down to a sample frame and kept
// inside the data). A member shorter than five seconds becomes an ordinary
// one-voice pack object instead (LoadPack). The slot, or -1 after a report
// under "ymSound::LoadStream".
int LoadStream(const char* name, int loopOffset);

// Refills every playing stream whose play cursor has entered the chunk
// written last, and ends a one-shot stream one chunk of silence after its
// data. 1 after serving all streams; 0 while the sound module is off; the
// error reporter's result when a pack can't be read again (that stream is
// stopped, and later slots are served in the next frame).
int Streaming();

// Rewinds a stream to the beginning of its data: the first chunk read into
// the start of its buffer. 1, or the error reporter's result after a report
// (0 without one for a slot that holds no stream).
int ResetStream(int slot);

}  // namespace ymSound
