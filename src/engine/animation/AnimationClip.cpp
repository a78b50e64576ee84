/*
 * Turns clip data into tracks and time-ordered cues, and works out how long the clip lasts.
 * Loading finds the file by its resource path and gives null when there is none; reading builds
 * the clip from a node alone.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

AnimationClip::Track ReadTrack(const DataNode& node) {
    node.AllowOnly({"position", "rotation", "scale", "ease"});
    // A missing channel becomes an empty curve, which makes playback leave that part of the pose
    // untouched.
    const auto keys = [&node](std::string_view key) {
        return node.Find(key) ? Keyframes<Vec3>::Read(node.At(key)) : Keyframes<Vec3>();
    };
    return {node.Key(), keys("position"), keys("rotation"), keys("scale"),
            node.Find("ease") ? node.At("ease").AsEnum<Ease>() : Ease::Linear};
}

AnimationClip::Cue ReadCue(const DataNode& node) {
    node.AllowOnly({"time", "message", "argument"});
    MessageName message;
    ReadField(node.At("message"), message, nullptr);
    AnimationClip::Cue cue{node.At("time").AsFloat(), message.name};
    if (const DataNode* argument = node.Find("argument")) ReadField(*argument, cue.argument, nullptr);
    return cue;
}

}  // namespace

Ref<AnimationClip> AnimationClip::Load(const std::string& path) {
    const auto file = Resources::Find(path, ".clip.yaml");
    if (!file) return nullptr;
    Ref<AnimationClip> clip = Read(DataNode::ParseFile(*file));
    if (clip->m_Name.empty()) clip->m_Name = std::filesystem::path(path).filename();
    return clip;
}

Ref<AnimationClip> AnimationClip::Read(const DataNode& node) {
    node.AllowOnly({"name", "length", "wrap", "tracks", "events"});
    auto clip = std::make_shared<AnimationClip>();
    if (const DataNode* name = node.Find("name")) clip->m_Name = name->AsString();
    if (const DataNode* wrap = node.Find("wrap")) clip->m_WrapMode = wrap->AsEnum<WrapMode>();
    if (const DataNode* tracks = node.Find("tracks"))
        for (const DataNode& track : tracks->Entries()) clip->m_Tracks.push_back(ReadTrack(track));
    if (const DataNode* events = node.Find("events"))
        for (const DataNode& event : events->Items()) clip->m_Cues.push_back(ReadCue(event));
    // Playback stops at the first cue that is not yet due, so they must be sorted. The stable sort
    // keeps cues of equal time in the order of the data.
    std::ranges::stable_sort(clip->m_Cues, {}, &Cue::time);

    // With the last key at 1.5 and the last event at 2, the length is 2. A given 3 adds a second
    // in which the last values are held; a given 1.8 is refused.
    float& length = clip->m_Length;
    for (const Track& track : clip->m_Tracks)
        for (const Keyframes<Vec3>* keys : {&track.position, &track.rotation, &track.scale})
            if (!keys->IsEmpty()) length = std::max(length, keys->Keys().back().time);
    if (!clip->m_Cues.empty()) length = std::max(length, clip->m_Cues.back().time);
    if (const DataNode* given = node.Find("length")) {
        if (given->AsFloat() < length) given->Fail("is shorter than the clip's keys and events");
        length = given->AsFloat();
    }
    return clip;
}

}  // namespace engine
