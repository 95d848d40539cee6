/*
 * Turns shares of several clips into one value for each animated property and writes it to the
 * objects. `Bind` resolves the clips' paths and gives every distinct property a channel, which
 * curves from different clips share. In a frame, `Begin` clears the channels, `Add` and
 * `AddFrozen` gather weighted values, `End` fills up with the rest and stores the pose, and
 * `Apply` writes it out. `_channels`, `_pose` and `_frozen` run in parallel by channel index.
 * Clips and their curves are held by plain pointer, so they must outlive their use here and stay
 * where they are.
 */
#include "platform/animation/AnimatorPose.h"

#include "platform/animation/AnimatedFloats.h"
#include "platform/math/Rotation.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Vector4 ToVector(Quaternion q)
{
    return {q.x, q.y, q.z, q.w};
}

// Scales a weighted sum back to unit length, as a sum of unit quaternions is generally shorter.
// Rotations that cancel out leave almost no length to divide by and give no rotation. Note the
// order: the vector keeps w last, the constructor takes it first.
Quaternion ToQuaternion(Vector4 v)
{
    const float length = std::sqrt(Dot(v, v));
    return length > 1e-6f ? Quaternion(v.w / length, v.x / length, v.y / length, v.z / length) : NoRotation;
}

/// The object at a path of child names under `root`, or null.
Transform* Resolve(Transform& root, std::string_view path)
{
    // An empty path is the root itself. For "Hips/Spine" the first round looks for "Hips" and
    // leaves "Spine"; the second finds no slash, looks for "Spine" and leaves nothing, which ends
    // the loop.
    Transform* node = &root;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const auto& children = node->Children();
        const auto found = std::find_if(children.begin(), children.end(),
                                        [&](const Transform* child) { return child->GetGameObject().Name() == name; });
        // A missing child makes the node null, which also ends the loop; of children with the same
        // name the first is taken.
        node = found != children.end() ? *found : nullptr;
    }
    return node;
}

} // namespace

int AnimatorPose::AddClip(const AnimationClip& clip)
{
    // Clips are told apart by address, not by name or content. A clip already known returns early
    // and leaves the binding valid.
    for (std::size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].clip == &clip)
            return int(i);
    }
    _clips.push_back({&clip, {}});
    // The new clip has no curves until the next `Bind`.
    _isBound = false;
    return int(_clips.size() - 1);
}

void AnimatorPose::ClearClips()
{
    // `_channels` stays, because `Bind` reads the rests from it.
    _clips.clear();
    _isBound = false;
}

int AnimatorPose::ChannelFor(Kind kind, Component& target, AnimatedFloats* floats, int index,
                             const std::vector<Channel>& before)
{
    // Kind, target and index together identify a property. Transforms pass -1 as the index, so
    // there the kind alone separates position, rotation and scale.
    const auto matches = [&](const Channel& channel) {
        return channel.kind == kind && channel.target.Get() == &target && channel.index == index;
    };
    if (const auto known = std::find_if(_channels.begin(), _channels.end(), matches); known != _channels.end())
        return int(known - _channels.begin());

    Channel channel{kind, Ref<Component>(target), floats, index};
    // By the time of a second bind the object may already stand in an animated pose. Reading it
    // again would turn that pose into the rest, so a rest known from the last bind wins.
    if (const auto known = std::find_if(before.begin(), before.end(), matches); known != before.end()) {
        channel.rest = known->rest;
    } else if (kind == Kind::Float) {
        channel.rest.x = floats->GetAnimatedFloat(index);
    } else {
        const auto& transform = static_cast<const Transform&>(target);
        channel.rest = kind == Kind::Position ? Vector4(transform.LocalPosition(), 0)
                       : kind == Kind::Scale  ? Vector4(transform.LocalScale(), 0)
                                              : ToVector(transform.LocalRotation());
    }
    _channels.push_back(channel);
    return int(_channels.size() - 1);
}

void AnimatorPose::Bind(Transform& root)
{
    // The old channels are set aside for their rests while the list is rebuilt from nothing, so
    // channels that no clip drives any longer drop out and indices may change. Every clip's curves
    // are therefore rebuilt too.
    const std::vector<Channel> before = std::move(_channels);
    _channels.clear();
    for (BoundClip& bound : _clips) {
        bound.curves.clear();
        for (const BoneTrack& bone : bound.clip->bones) {
            Transform* node = Resolve(root, bone.path);
            // A clip may animate objects that this hierarchy does not have; those tracks are
            // skipped.
            if (!node)
                continue;
            const auto add = [&](const std::optional<Vector3Curve>& curve, Kind kind) {
                // The curve pointer leads into the clip's own track, not to a copy.
                if (curve)
                    bound.curves.push_back({&*curve, nullptr, kind, ChannelFor(kind, *node, nullptr, -1, before)});
            };
            add(bone.position, Kind::Position);
            add(bone.rotation, Kind::Rotation);
            add(bone.scale, Kind::Scale);
        }
        for (const FloatTrack& track : bound.clip->floats) {
            Transform* node = Resolve(root, track.path);
            if (!node)
                continue;
            // The first component that has the number takes it.
            bool isFound = false;
            node->GetGameObject().ForEachComponent<AnimatedFloats>([&](AnimatedFloats& floats) {
                // The walk cannot be stopped from inside, so once a component has taken the track,
                // the later ones get -1 and return at once.
                const int index = isFound ? -1 : floats.FindAnimatedFloat(track.property);
                if (index < 0)
                    return;
                isFound = true;
                // `AnimatedFloats` is not itself known as a component, so this casts across to the
                // object's component side, which the channel's `Ref` needs. A class that has no
                // such side would throw `std::bad_cast`.
                auto& owner = dynamic_cast<Component&>(floats);
                bound.curves.push_back(
                    {nullptr, &track.curve, Kind::Float, ChannelFor(Kind::Float, owner, &floats, index, before)});
            });
        }
    }
    // The pose starts at the rests, so an `Apply` before the first blend gives the objects their
    // rest values.
    _pose.resize(_channels.size());
    for (std::size_t i = 0; i < _channels.size(); ++i)
        _pose[i] = _channels[i].rest;
    // `AddFrozen` reads one frozen value per channel, so the lengths must agree.
    if (_frozen.size() != _pose.size())
        _frozen = _pose;
    _isBound = true;
}

void AnimatorPose::AddTo(Channel& channel, Vector4 value, float share)
{
    // The weight counts what the clips have covered, from which `End` works out the share left to
    // the rest.
    channel.weight += share;
    // Rotations add up on one side of the sphere, so that their sum stays a fair average.
    if (channel.kind == Kind::Rotation && Dot(channel.sum, value) < 0)
        value = -value;
    channel.sum += value * share;
}

void AnimatorPose::Begin()
{
    // Without this the last frame's sums would carry over into the new one.
    for (Channel& channel : _channels) {
        channel.sum = Vector4(0);
        channel.weight = 0;
    }
}

void AnimatorPose::Add(int clip, double passes, float share)
{
    // Written as a negation so that NaN is turned away along with zero and negative shares.
    if (!(share > 0))
        return;
    const BoundClip& bound = _clips[std::size_t(clip)];
    // At 2.25 passes a looping clip is a quarter through and any other stays at its end. At -0.25
    // the looping clip is three quarters through, since `floor` rounds down to -1, and the other
    // is at its start.
    const double within = bound.clip->isLooping ? passes - std::floor(passes) : std::clamp(passes, 0.0, 1.0);
    const auto time = float(within * bound.clip->Length());
    for (const Curve& curve : bound.curves) {
        Channel& channel = _channels[std::size_t(curve.channel)];
        switch (curve.kind) {
        case Kind::Position:
        case Kind::Scale: AddTo(channel, Vector4(curve.vector->Evaluate(time), 0), share); break;
        // Rotation curves hold Euler angles. They become quaternions before they are blended,
        // because `AddTo` and `End` work on quaternion components.
        case Kind::Rotation: AddTo(channel, ToVector(Euler(curve.vector->Evaluate(time))), share); break;
        case Kind::Float: AddTo(channel, {curve.number->Evaluate(time), 0, 0, 0}, share); break;
        }
    }
}

void AnimatorPose::AddFrozen(float share)
{
    if (!(share > 0))
        return;
    for (std::size_t i = 0; i < _channels.size(); ++i)
        AddTo(_channels[i], _frozen[i], share);
}

void AnimatorPose::End()
{
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        // With clips covering 0.75 of a channel, its rest is added with 0.25; a channel that no
        // clip touched becomes its rest entirely. Sums are not divided by their weight, so shares
        // totalling more than 1 would overshoot in positions, scales and floats.
        if (channel.weight < 1)
            AddTo(channel, channel.rest, 1 - channel.weight);
        _pose[i] = channel.kind == Kind::Rotation ? ToVector(ToQuaternion(channel.sum)) : channel.sum;
    }
}

void AnimatorPose::Apply()
{
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        Component* target = channel.target.Get();
        // The target may have gone since the bind. The test also guards `channel.floats`, which
        // points into that same object.
        if (!target)
            continue;
        const Vector4 value = _pose[i];
        switch (channel.kind) {
        case Kind::Position: static_cast<Transform*>(target)->SetLocalPosition(Vector3(value)); break;
        case Kind::Scale: static_cast<Transform*>(target)->SetLocalScale(Vector3(value)); break;
        case Kind::Rotation: static_cast<Transform*>(target)->SetLocalRotation(ToQuaternion(value)); break;
        case Kind::Float: channel.floats->SetAnimatedFloat(channel.index, value.x); break;
        }
    }
}

} // namespace Engine
