#pragma once

// Private: the Bullet world behind the physics components. Only the physics' own .cpp files include this.

#include "platform/Physics.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/JointConstraint.h"
#include "platform/physics/PlacedShape.h"
#include "platform/physics/TriggerContacts.h"
#include "platform/runtime/Global.h"

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace Detail {

struct BodyProxy;

/// What the world knows of a collider, as last synchronised.
struct ColliderProxy {
    Collider* collider;
    ColliderShape shape;
    Vector3 scale{1, 1, 1};
    std::unique_ptr<btConvexShape> solid;
    /// Its own object when it is static or a trigger; otherwise it is a child of its body's compound.
    std::unique_ptr<btCollisionObject> object;
    BodyProxy* body = nullptr;
    int childIndex = -1;
    int layer = 0;
    bool isTrigger = false;
    unsigned version = 0;
    bool isPlaced = false;
    /// A static collider that moved is awake until the end of the next fixed step.
    bool isAwake = false;
    /// The solid's world pose after the last fixed step, where a sweep starts.
    btTransform lastPose = btTransform::getIdentity();
    btTransform pose = btTransform::getIdentity();
    /// Whether the pose, set against itself, counts as unmoved (the rotation read back from it may be a hair off);
    /// worked out when first needed.
    std::optional<bool> isPoseNearItself;
};

struct BodyProxy {
    RigidBody* body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderProxy*> children;
    /// Relative to the body's object, without its scale.
    Vector3 centerOfMass{0, 0, 0};
    LayerMask layers = 0;
    unsigned version = 0;
    /// Rises whenever the Bullet body is rebuilt, so that joints know to join anew.
    unsigned generation = 0;
    /// The inertia of a mass of 1, about the centre of mass.
    Vector3 unitInertia{1, 1, 1};
    bool isShapeStale = true;
    bool isFlagStale = true;
    bool isKinematic = false;
};

struct JointProxy {
    Joint* joint;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyProxy* bodyA = nullptr;
    BodyProxy* bodyB = nullptr;
    unsigned generationA = 0;
    unsigned generationB = 0;
    /// The joint's frame on each side, relative to the objects of the two bodies (or to the world, for none).
    Pose frameA;
    Pose frameB;
    const RigidBody* framedFor = nullptr;
    bool isFramed = false;
    bool isStale = true;
};

/// A Bullet object that a sweep may meet, with its bounds as the tree of bounds holds them.
struct SweepTarget {
    btVector3 min;
    btVector3 max;
    btCollisionObject* object;
    LayerMask layers;
    bool hasBody;
};

/// A body that the simulation moves, with its depth below the root and its place in the roster.
struct AwakeBody {
    int depth;
    int order;
    BodyProxy* proxy;
};

/// The proxies that mirror one transform.
struct Watched {
    std::vector<ColliderProxy*> colliders;
    std::vector<BodyProxy*> bodies;
};

} // namespace Detail

/// The running engine's physics: keeps Bullet in step with the components, runs the fixed steps and reports the
/// trigger contacts.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);
    void Add(Joint& joint);
    void Remove(Joint& joint);

    /// Something that decides which colliders belong to which body has changed.
    void Restructure()
    {
        _isStructureStale = true;
        _isChanged = true;
    }
    void ChangeShape(Collider& collider);
    void ChangeBody(RigidBody& body);
    /// A joint that is `reframe`d joins its bodies anew in the pose they have now.
    void ChangeJoint(Joint& joint, bool reframe);

    /// Brings Bullet up to date with the components. When only transforms have moved since the last time, it looks
    /// at theirs alone.
    void Sync();
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask);

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

    /// Whether Bullet may bring the two together at all.
    bool MayMeet(const btCollisionObject& a, const btCollisionObject& b) const;

    btRigidBody* RigidOf(RigidBody& body);
    /// Whether a collider without a body is awake to Bullet, which then meets it with bodies at rest too.
    bool IsAwake(const Collider& collider) const;

private:
    void Step();
    void SyncAll();
    void SyncMoved();
    void Watch(Transform& transform, Detail::ColliderProxy* collider, Detail::BodyProxy* body);
    void Unwatch(Transform& transform, Detail::ColliderProxy* collider, Detail::BodyProxy* body);
    void SyncCollider(Detail::ColliderProxy& proxy);
    void SyncBody(Detail::BodyProxy& proxy);
    void SyncJoint(Detail::JointProxy& proxy);
    Detail::BodyProxy* BodyFor(const Collider& collider) const;
    void ApplyFlags(Detail::BodyProxy& proxy);
    void CapSpin();
    void BuildCompound(Detail::BodyProxy& proxy);
    void DropJoints(Detail::BodyProxy& body);
    void Detach(Detail::ColliderProxy& proxy);
    void RemoveObject(btCollisionObject& object);
    void AddObject(btCollisionObject& object, bool isBody);
    void Readd(Detail::BodyProxy& proxy);
    void ApplyPushes(float seconds);
    void WriteBack();
    void TakeSweepTargets();
    void Sweep(Detail::ColliderProxy& proxy, TriggerContacts::Found& touching);
    void FindContacts(TriggerContacts::Found& touching);
    void Touch(Detail::ColliderProxy& a, Detail::ColliderProxy& b, TriggerContacts::Found& touching) const;
    bool CanTouch(const Detail::ColliderProxy& a, const Detail::ColliderProxy& b) const;

    Detail::ColliderProxy* ColliderAt(const btCollisionObject& object, int childIndex) const;
    bool LayersMeet(int layer1, int layer2) const { return (_collides[std::size_t(layer1)] >> layer2 & 1u) != 0; }
    bool LayersMeetAny(int layer, LayerMask layers) const { return (_collides[std::size_t(layer)] & layers) != 0; }
    /// Whether any trigger lies on a layer that meets this one.
    bool MayMeetTrigger(int layer) const;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btOverlapFilterCallback> _filter;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    // Ownership only: every walk goes through the rosters, in order of creation.
    std::unordered_map<const Collider*, std::unique_ptr<Detail::ColliderProxy>> _colliders;
    std::unordered_map<const RigidBody*, std::unique_ptr<Detail::BodyProxy>> _bodies;
    std::unordered_map<const Joint*, std::unique_ptr<Detail::JointProxy>> _joints;

    std::unordered_map<const Transform*, Detail::Watched> _watched;
    // Kept from one sync to the next, so that a sync allocates nothing.
    std::vector<Detail::ColliderProxy*> _movedColliders;
    std::vector<Detail::BodyProxy*> _movedBodies;
    /// The bodies the simulation moves in a fixed step.
    std::vector<Detail::AwakeBody> _awake;

    std::array<LayerMask, 32> _collides;
    TriggerContacts _contacts;
    std::array<int, 32> _triggersOnLayer{};
    /// The triggers that have an object of their own in the world, which is all of them once synchronised.
    std::vector<Detail::ColliderProxy*> _triggers;
    /// The static colliders that moved since the last fixed step, which sleep again once it has seen them.
    std::vector<Detail::ColliderProxy*> _awakeStatics;
    // What the sweeps of a fixed step may meet, kept from one step to the next.
    std::vector<Detail::SweepTarget> _sweepTriggers;
    std::vector<Detail::SweepTarget> _sweepBodies;
    bool _isStructureStale = true;
    bool _isFilterStale = false;
    /// Something other than a transform has changed since the last sync: it must look at everything.
    bool _isChanged = true;
    /// A collider was rebuilt in this sync, which its bodies and joints must follow.
    bool _isRebuilt = false;
    unsigned _layerChanges = 0;
};

} // namespace Engine
