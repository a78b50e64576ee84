/*
 * Describes a music component by the fields of its AudioSource base.
 */
#include "engine/audio/MusicSource.h"

#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(MusicSource);

void MusicSource::Describe(Description<MusicSource>& type) {
    type.Base<AudioSource>();
}

}  // namespace engine
