// Picks the audio backend that matches the running window backend.
#include "platform/audio/audio_edge.h"

#include "platform/host/host.h"

namespace platform::audio {

const AudioEdge& Audio() {
    return host::IsHeadless() ? kHeadlessAudio : kSdlAudio;
}

}  // namespace platform::audio
