/*
 * Runs Bullet behind the engine's colliders, bodies and joints. Each component that joins gets a
 * proxy, and changes only mark proxies or the world as stale; `Sync` later carries them into
 * Bullet, colliders first, then bodies, then joints, since each stage reads what the one before it
 * left. The fixed `Step` syncs, applies pushes, sweeps what was moved by hand, simulates, writes
 * awake bodies back to their transforms and reports trigger contacts. Rays sync first too, so
 * Bullet is not queried in a stale state.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Roster.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

using Detail::BodyProxy;
using Detail::ColliderProxy;
using Detail::FromBullet;
using Detail::JointProxy;
using Detail::ToBullet;

namespace {

// Which of the world's objects a Bullet object stands for, kept in its user index.
enum ObjectKind { ColliderObject = 1, BodyObject = 2 };

// Bullet multiplies the friction of the two sides; this gives 0.6 between two ordinary colliders.
constexpr float Friction = 0.775f;

// A sync walks all the colliders rather than the moved ones when more than one in this many has moved.
constexpr std::size_t MovedShareOfWalk = 4;

// How far beyond its path a sweep's box reaches, against the rounding of the test along the path: so much, and this
// share of the distance from the origin.
constexpr btScalar SweepSlack = 0.01f;
// At a coordinate of 1000 the share adds another 0.01, for a slack of 0.02 in all.
constexpr btScalar SweepSlackShare = 1e-5f;

// A ray is cut at this length, so that an endless one keeps its precision.
constexpr float MaxRayLength = 10000;

// Places `b`, given in the space of `a`, in the space that `a` is given in. Scale plays no part.
Pose Compose(const Pose& a, const Pose& b)
{
    return {a.position + a.rotation * b.position, a.rotation * b.rotation};
}

// The pose that undoes `pose`: composing the two, in either order, gives no move and no turn.
// `Compose(Invert(a), b)` is thus `b` as seen from `a`.
Pose Invert(const Pose& pose)
{
    const Quaternion inverse = Inverse(pose.rotation);
    return {inverse * -pose.position, inverse};
}

Pose WorldPose(const Transform& transform)
{
    return {transform.Position(), transform.Rotation()};
}

Pose ShapePose(const Collider& collider)
{
    const Detail::PlacedShape placed = Detail::Place(collider);
    return {placed.center, placed.rotation};
}

// Within about a millionth of a unit and with nearly the same rotation. The dot product is taken
// without its sign because q and -q are one rotation. A rotation taken out of a matrix is not
// exactly of unit length, so a pose may even fail this test against itself.
bool IsNear(const btTransform& a, const btTransform& b)
{
    return a.getOrigin().distance2(b.getOrigin()) < 1e-12f &&
           std::abs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

// The number of ancestors: 0 for a root, 2 for a grandchild.
int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* node = transform.Parent(); node; node = node->Parent())
        ++depth;
    return depth;
}

// Layers index tables of 32 entries and pick bits of a mask, so one out of range is pulled in: 40
// counts as 31.
int LayerOf(const GameObject& object)
{
    return Clamp(object.Layer(), 0, 31);
}

// Marks, in its second user index, an object that only we move whose bounds in the broadphase are those of its pose
// now.
constexpr int BoundsSettled = 1;

// Static and kinematic objects are only ever moved by the world, each move with an update of its bounds; one whose
// bounds grew too large for Bullet is left to Bullet.
bool IsPlacedByHand(const btCollisionObject& object)
{
    return object.isStaticOrKinematicObject() && object.getActivationState() != DISABLE_SIMULATION;
}

/// Bullet's world, with the bounds of what only we move handed back as they stand rather than worked out again every
/// step. The broadphase sees the same updates, in the same order, so that it finds the same pairs in the same order.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override
    {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject& object = *m_collisionObjects[i];
            btBroadphaseProxy* handle = object.getBroadphaseHandle();
            // Settled bounds stay right when an object is moved by hand, because each such move
            // calls `updateSingleAabb`, which stores the new bounds in the same handle. The copies
            // are passed because the broadphase writes to that handle while it reads its
            // arguments.
            if (object.getUserIndex2() == BoundsSettled && IsPlacedByHand(object) && handle) {
                getBroadphase()->setAabb(handle, btVector3(handle->m_aabbMin), btVector3(handle->m_aabbMax),
                                         m_dispatcher1);
                continue;
            }
            updateSingleAabb(&object);
            // Until its first update it holds the bounds it was added with, which leave out the contact margin; and
            // what the simulation moves is worked out anew each time.
            object.setUserIndex2(IsPlacedByHand(object) ? BoundsSettled : 0);
        }
    }
};

// Lets Bullet's broadphase ask the world whether two objects may pair. A pair it already holds is
// not dropped when the answer changes, so whatever alters what `MayMeet` reads has to take the
// object out and add it again.
class OverlapFilter final : public btOverlapFilterCallback {
public:
    explicit OverlapFilter(const PhysicsWorld& world) : _world(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override
    {
        return _world.MayMeet(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                              *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    }

private:
    const PhysicsWorld& _world;
};

} // namespace

PhysicsWorld::PhysicsWorld()
    : _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _filter(std::make_unique<OverlapFilter>(*this)),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<DynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(), _configuration.get()))
{
    // Entry i holds the layers that layer i meets; at first every layer meets every other and
    // itself. `IgnoreLayerCollision` keeps the table symmetric.
    _collides.fill(AllLayers);
    // The rosters must outlive the world, and globals go in reverse order of creation.
    Roster<Collider>::Members();
    Roster<RigidBody>::Members();
    Roster<Joint>::Members();
    _broadphase->getOverlappingPairCache()->setOverlapFilterCallback(_filter.get());
    _world->setGravity(ToBullet(Physics::Gravity));
    // Joints in a chain of light bodies need more passes than the default to hold together.
    _world->getSolverInfo().m_numIterations = 20;
    Runtime::Current().On(Phase::Physics).Subscribe(*this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld()
{
    // Components can outlive the world. With their proxy pointers cleared, later setters find
    // nothing to notify instead of following a pointer into freed memory, and each earlier watch
    // of a transform is given back.
    for (Joint* joint : Roster<Joint>::Members())
        joint->_proxy = nullptr;
    for (RigidBody* body : Roster<RigidBody>::Members()) {
        body->GetTransform().Unwatch();
        body->_proxy = nullptr;
    }
    for (Collider* collider : Roster<Collider>::Members()) {
        collider->GetTransform().Unwatch();
        collider->_proxy = nullptr;
    }
    // Constraints refer to rigid bodies, so they leave before the bodies do.
    for (auto& [joint, proxy] : _joints) {
        if (proxy->constraint)
            _world->removeConstraint(proxy->constraint.get());
    }
    // Backward, because a removal puts the last object into the gap; a forward walk would skip
    // that one.
    for (int i = _world->getNumCollisionObjects() - 1; i >= 0; --i)
        _world->removeCollisionObject(_world->getCollisionObjectArray()[i]);
}

// Membership

void PhysicsWorld::Add(Collider& collider)
{
    // A second add would watch the transform twice and replace a proxy that others point at.
    if (collider._proxy)
        return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    collider._proxy = proxy.get();
    Watch(collider.GetTransform(), proxy.get(), nullptr);
    _colliders[&collider] = std::move(proxy);
    Roster<Collider>::Join(collider);
    // Only the records are made here. The next sync builds the Bullet object, so components
    // enabled one after another are taken up together.
    _isStructureStale = true;
    _isChanged = true;
}

void PhysicsWorld::Remove(Collider& collider)
{
    ColliderProxy* proxy = collider._proxy;
    if (!proxy)
        return;
    // Must come before the erase below, which frees the proxy: the body's list of children,
    // `_triggers` and `_awakeStatics` hold plain pointers to it. The transform's watch entry holds
    // one as well.
    Detach(*proxy);
    Unwatch(collider.GetTransform(), proxy, nullptr);
    Roster<Collider>::Leave(collider);
    collider._proxy = nullptr;
    _isChanged = true;
    _colliders.erase(&collider);
    _contacts.Drop(collider);
}

void PhysicsWorld::Add(RigidBody& body)
{
    if (body._proxy)
        return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->body = &body;
    body._proxy = proxy.get();
    Watch(body.GetTransform(), nullptr, proxy.get());
    _bodies[&body] = std::move(proxy);
    Roster<RigidBody>::Join(body);
    // A new body may take over colliders on or below its object that were static or moved with a
    // body higher up, so every collider has to look for its body again.
    _isStructureStale = true;
    _isChanged = true;
}

void PhysicsWorld::Remove(RigidBody& body)
{
    BodyProxy* proxy = body._proxy;
    if (!proxy)
        return;
    // Frees the constraints first, while the rigid body they refer to still exists.
    DropJoints(*proxy);
    // Released by hand rather than through `Detach`, which would erase from the very list being
    // walked. Being unplaced, they are rebuilt by the next sync for the next body up, or as static
    // ones.
    for (ColliderProxy* child : proxy->children) {
        child->body = nullptr;
        child->childIndex = -1;
        child->isPlaced = false;
    }
    // Triggers that moved with the body are rebuilt as static ones, or for the next body up.
    for (Collider* collider : Roster<Collider>::Members()) {
        if (collider->_proxy->body == proxy)
            Detach(*collider->_proxy);
    }
    if (proxy->rigid) {
        // The velocity goes back to the component, from where `BuildCompound` takes it if the body
        // is enabled again. A kinematic body keeps the values stored there.
        if (!proxy->isKinematic) {
            body._velocity = FromBullet(proxy->rigid->getLinearVelocity());
            body._angularVelocity = FromBullet(proxy->rigid->getAngularVelocity());
        }
        _world->removeRigidBody(proxy->rigid.get());
    }
    Unwatch(body.GetTransform(), nullptr, proxy);
    Roster<RigidBody>::Leave(body);
    body._proxy = nullptr;
    _bodies.erase(&body);
    _isStructureStale = true;
    _isChanged = true;
}

void PhysicsWorld::Add(Joint& joint)
{
    if (joint._proxy)
        return;
    auto proxy = std::make_unique<JointProxy>();
    proxy->joint = &joint;
    joint._proxy = proxy.get();
    _joints[&joint] = std::move(proxy);
    Roster<Joint>::Join(joint);
    // No transform is watched for a joint: it depends on its two bodies, whose proxies `SyncJoint`
    // compares by identity and generation.
    _isChanged = true;
}

void PhysicsWorld::Remove(Joint& joint)
{
    JointProxy* proxy = joint._proxy;
    if (!proxy)
        return;
    if (proxy->constraint)
        _world->removeConstraint(proxy->constraint.get());
    Roster<Joint>::Leave(joint);
    joint._proxy = nullptr;
    _joints.erase(&joint);
    _isChanged = true;
}

// Records which proxies hang on a transform, so that `SyncMoved` gets from a moved transform to
// its colliders and bodies. Each component calls this once, so an object with a collider and a
// body is watched twice and must be unwatched twice.
void PhysicsWorld::Watch(Transform& transform, ColliderProxy* collider, BodyProxy* body)
{
    Detail::Watched& watched = _watched[&transform];
    if (collider)
        watched.colliders.push_back(collider);
    if (body)
        watched.bodies.push_back(body);
    transform.Watch();
}

void PhysicsWorld::Unwatch(Transform& transform, ColliderProxy* collider, BodyProxy* body)
{
    const auto found = _watched.find(&transform);
    if (found == _watched.end())
        return;
    // One of the two pointers is null in each call; null is not stored by `Watch`, so that erase
    // removes nothing.
    std::erase(found->second.colliders, collider);
    std::erase(found->second.bodies, body);
    if (found->second.colliders.empty() && found->second.bodies.empty())
        _watched.erase(found);
    transform.Unwatch();
}

// Dropping the placed mark makes the next sync rebuild the collider from scratch, whether its
// shape or its trigger setting changed.
void PhysicsWorld::ChangeShape(Collider& collider)
{
    if (collider._proxy) {
        collider._proxy->isPlaced = false;
        _isChanged = true;
    }
}

// The new settings reach Bullet through `ApplyFlags` in the next sync; several changes before it
// cost one pass.
void PhysicsWorld::ChangeBody(RigidBody& body)
{
    if (body._proxy) {
        body._proxy->isFlagStale = true;
        _isChanged = true;
    }
}

// A stale joint gets a new constraint in the next sync. Without `reframe` the stored frames
// survive, if they were taken at all, so the bodies are still held in their first pose and not in
// the one they have bent to.
void PhysicsWorld::ChangeJoint(Joint& joint, bool reframe)
{
    if (JointProxy* proxy = joint._proxy) {
        proxy->isStale = true;
        proxy->isFramed = proxy->isFramed && !reframe;
        _isChanged = true;
    }
}

// Null while the body is not in the world. A body whose rigid body is not built yet forces a sync;
// one that has it gets it at once, so changes still waiting for a sync may not show in it.
btRigidBody* PhysicsWorld::RigidOf(RigidBody& body)
{
    if (!body._proxy)
        return nullptr;
    if (!body._proxy->rigid)
        Sync();
    return body._proxy ? body._proxy->rigid.get() : nullptr;
}

// Meant for colliders with an object of their own and no body. `SyncCollider` wakes such a one
// when it moves, and `Step` puts it back to sleep after the simulation. A collider that moves with
// a body gives false.
bool PhysicsWorld::IsAwake(const Collider& collider) const
{
    const ColliderProxy* proxy = collider._proxy;
    return proxy && proxy->object && !proxy->body && proxy->object->isActive();
}

// Layers

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    // Unlike an object's layer, which `LayerOf` clamps, a layer out of range is refused here
    // before it can index the table.
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        throw std::out_of_range("Layers run from 0 to 31");
    // Applied both ways round, so that the order of the layers does not matter: ignoring 3 and 8
    // takes 8 out of entry 3 and 3 out of entry 8.
    const auto set = [&](int a, int b) {
        if (ignore)
            _collides[std::size_t(a)] &= ~MaskOf(b);
        else
            _collides[std::size_t(a)] |= MaskOf(b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Bullet holds on to pairs it found under the old table. This makes the next sync rebuild the
    // colliders and add the bodies again, so that each pair is asked about anew.
    _isFilterStale = true;
    _isChanged = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const
{
    if (layer1 < 0 || layer1 > 31 || layer2 < 0 || layer2 > 31)
        throw std::out_of_range("Layers run from 0 to 31");
    return !LayersMeet(layer1, layer2);
}

// The rule for whole Bullet objects. Parts of one body do not meet. A trigger needs a body on at
// least one side, kinematic or not; two solids need a dynamic body on at least one side, so a
// kinematic body and a static wall make no pair. Last, one matching pair of layers is enough,
// where a body counts with the layers of all its solid colliders.
bool PhysicsWorld::MayMeet(const btCollisionObject& a, const btCollisionObject& b) const
{
    const auto layersOf = [](const btCollisionObject& object) {
        if (object.getUserIndex() == BodyObject)
            return static_cast<const BodyProxy*>(object.getUserPointer())->layers;
        return MaskOf(static_cast<const ColliderProxy*>(object.getUserPointer())->layer);
    };
    // The body a Bullet object moves with, and whether it is a trigger.
    const auto describe = [](const btCollisionObject& object) -> std::pair<const BodyProxy*, bool> {
        if (object.getUserIndex() == BodyObject)
            return {static_cast<const BodyProxy*>(object.getUserPointer()), false};
        const auto* proxy = static_cast<const ColliderProxy*>(object.getUserPointer());
        return {proxy->body, proxy->isTrigger};
    };
    const auto [bodyA, isTriggerA] = describe(a);
    const auto [bodyB, isTriggerB] = describe(b);
    // The null test matters: two objects without bodies are not parts of the same body.
    if (bodyA && bodyA == bodyB)
        return false;
    if (isTriggerA || isTriggerB) {
        if (!bodyA && !bodyB)
            return false;
    } else {
        // Solids meet only when one of them is moved by the simulation.
        const bool isDynamicA = bodyA && !bodyA->isKinematic;
        const bool isDynamicB = bodyB && !bodyB->isKinematic;
        if (!isDynamicA && !isDynamicB)
            return false;
    }
    const LayerMask layersA = layersOf(a);
    const LayerMask layersB = layersOf(b);
    for (int layer = 0; layer < 32; ++layer) {
        if ((layersA >> layer & 1u) != 0 && LayersMeetAny(layer, layersB))
            return true;
    }
    return false;
}

// Keeping Bullet up to date

void PhysicsWorld::AddObject(btCollisionObject& object, bool isBody)
{
    // Clears a mark left from an earlier stay in the world, so the next `updateAabbs` works out
    // the bounds once more instead of handing back the ones it was added with.
    object.setUserIndex2(0);
    if (isBody)
        _world->addRigidBody(static_cast<btRigidBody*>(&object));
    else
        _world->addCollisionObject(&object);
}

void PhysicsWorld::RemoveObject(btCollisionObject& object)
{
    if (object.getUserIndex() == BodyObject)
        _world->removeRigidBody(static_cast<btRigidBody*>(&object));
    else
        _world->removeCollisionObject(&object);
}

// Removal drops the pairs Bullet holds for the body, and adding it finds them again through the
// filter. The rigid body must already be in the world.
void PhysicsWorld::Readd(BodyProxy& proxy)
{
    RemoveObject(*proxy.rigid);
    AddObject(*proxy.rigid, true);
}

// Undoes what `SyncCollider` built and leaves the proxy with no object, no body and no place. It
// reads the trigger setting and layer that the collider was built with, so the proxy must still
// hold the old values when this runs; with new ones the count of triggers on a layer would go
// wrong.
void PhysicsWorld::Detach(ColliderProxy& proxy)
{
    if (proxy.isAwake) {
        std::erase(_awakeStatics, &proxy);
        proxy.isAwake = false;
    }
    if (proxy.object) {
        RemoveObject(*proxy.object);
        proxy.object.reset();
        if (proxy.isTrigger) {
            --_triggersOnLayer[std::size_t(proxy.layer)];
            std::erase(_triggers, &proxy);
        }
    }
    if (proxy.body) {
        std::erase(proxy.body->children, &proxy);
        // An index below zero means the compound does not hold this collider, as with a trigger,
        // and needs no rebuilding for it. Otherwise the compound still lists the old solid until
        // `SyncBody` replaces it, which is why Bullet is stepped and queried only after a sync.
        proxy.body->isShapeStale = proxy.body->isShapeStale || proxy.childIndex >= 0;
    }
    proxy.body = nullptr;
    proxy.childIndex = -1;
    proxy.isPlaced = false;
}

// The same upward walk as `AttachedRigidBody`, but it goes by which bodies have a proxy, since
// only those can carry a collider in Bullet.
BodyProxy* PhysicsWorld::BodyFor(const Collider& collider) const
{
    for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
        BodyProxy* found = nullptr;
        node->GetGameObject().ForEachComponent<RigidBody>([&](RigidBody& body) {
            if (!found && body._proxy)
                found = body._proxy;
        });
        if (found)
            return found;
    }
    return nullptr;
}

// Brings one collider up to date in one of three ways: nothing when nothing it depends on changed,
// a rebuild when its body, shape, scale, layer or trigger setting did, and otherwise just a new
// pose. A rebuilt solid with a body only joins the body's children here; `SyncBody` makes the
// compound afterwards.
void PhysicsWorld::SyncCollider(ColliderProxy& proxy)
{
    Collider& collider = *proxy.collider;
    const Transform& transform = collider.GetTransform();
    const unsigned version = transform.WorldVersion();
    const bool hasMoved = !proxy.isPlaced || version != proxy.version;
    // The layer is compared on its own, because a change of layer need not move the transform's
    // version.
    if (!hasMoved && !_isStructureStale && !_isFilterStale && proxy.layer == LayerOf(collider.GetGameObject()))
        return;

    BodyProxy* body = BodyFor(collider);
    const Vector3 scale = glm::abs(transform.WorldScale());
    const bool isTrigger = collider.IsTrigger();
    const int layer = LayerOf(collider.GetGameObject());
    // Scale counts as a change of shape, since the solid is made at its scaled size. A stale
    // filter forces a rebuild even with equal values, to have the pairs found anew.
    const bool isRebuilt = !proxy.isPlaced || body != proxy.body || isTrigger != proxy.isTrigger ||
                           layer != proxy.layer || scale != proxy.scale || collider.Shape() != proxy.shape ||
                           _isFilterStale;
    proxy.version = version;
    const btTransform pose = ToBullet(ShapePose(collider));

    if (isRebuilt) {
        _isRebuilt = true;
        // Before the new values are stored, because `Detach` needs the old layer, trigger setting
        // and body to undo its records.
        Detach(proxy);
        proxy.shape = collider.Shape();
        proxy.scale = scale;
        proxy.isTrigger = isTrigger;
        proxy.layer = layer;
        proxy.body = body;
        proxy.solid = Detail::MakeSolid(collider);
        // Solids of a body become parts of its one compound. Triggers stay objects of their own
        // even with a body, so that the compound as a whole can still push back.
        if (body && !isTrigger) {
            body->children.push_back(&proxy);
            body->isShapeStale = true;
        } else {
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(proxy.solid.get());
            object->setUserPointer(&proxy);
            object->setUserIndex(ColliderObject);
            object->setFriction(Friction);
            object->setWorldTransform(pose);
            int flags = isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
            if (body) {
                // A trigger that moves with a body is placed by the world, like a kinematic one.
                flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
                // Kept from falling asleep, so that its overlaps are tested at each step even when
                // it rests.
                object->setActivationState(DISABLE_DEACTIVATION);
            } else {
                flags |= btCollisionObject::CF_STATIC_OBJECT;
                // A static collider starts asleep; a later move wakes it for one step.
                object->setActivationState(ISLAND_SLEEPING);
            }
            object->setCollisionFlags(flags);
            proxy.object = std::move(object);
            AddObject(*proxy.object, false);
            if (isTrigger) {
                ++_triggersOnLayer[std::size_t(layer)];
                _triggers.push_back(&proxy);
            }
        }
        proxy.isPlaced = true;
        // Both poses are set alike, so a collider that was just made or rebuilt is not swept from
        // wherever it stood before.
        proxy.lastPose = pose;
        proxy.pose = pose;
        proxy.isPoseNearItself.reset();
        return;
    }

    proxy.pose = pose;
    proxy.isPoseNearItself.reset();
    if (proxy.object) {
        proxy.object->setWorldTransform(pose);
        // A static collider that moves must meet sleeping bodies too, for the step that sees the move; after it,
        // the pairs it holds with bodies at rest stand as that step left them.
        if (!proxy.body) {
            proxy.object->setActivationState(ACTIVE_TAG);
            if (!proxy.isAwake) {
                proxy.isAwake = true;
                _awakeStatics.push_back(&proxy);
            }
        }
        // Outside the step nothing else refreshes the bounds, and rays and sweeps would look for
        // the collider in its old place.
        _world->updateSingleAabb(proxy.object.get());
    } else if (body && !body->isShapeStale && &collider.GetGameObject() != &body->body->GetGameObject()) {
        // A collider on an object below its body's may move against it, as an animated part does.
        const Pose relative = Compose(Invert(WorldPose(body->body->GetTransform())), ShapePose(collider));
        // Children lie relative to the centre of mass, where Bullet keeps a body's origin, not
        // relative to the object.
        const btTransform child = ToBullet(Pose{relative.position - body->centerOfMass, relative.rotation});
        // When body and part moved together, only rounding differs and the compound is left alone.
        // A real move shifts the child but keeps the centre of mass and the inertia that the body
        // was built with.
        if (!IsNear(child, body->compound->getChildTransform(proxy.childIndex))) {
            body->compound->updateChildTransform(proxy.childIndex, child);
            _world->updateSingleAabb(body->rigid.get());
        }
    }
}

// Makes the body's compound from its children and works out centre of mass, inertia and layers
// with it. The first call also creates the rigid body; later calls give the existing one a new
// shape and leave its velocity as it is. The children must have been synced, since their solids
// and layers are read here.
void PhysicsWorld::BuildCompound(BodyProxy& proxy)
{
    RigidBody& body = *proxy.body;
    // Children arrive in the order they were rebuilt. Sorting by creation makes the compound the
    // same whatever that order was, and fixes the indices by which `ColliderAt` finds a child.
    std::sort(proxy.children.begin(), proxy.children.end(), [](const ColliderProxy* a, const ColliderProxy* b) {
        return a->collider->InstanceID() < b->collider->InstanceID();
    });

    const Pose bodyPose = WorldPose(body.GetTransform());
    const Pose toBody = Invert(bodyPose);
    std::vector<Pose> relatives;
    Vector3 weighted{0, 0, 0};
    float volume = 0;
    // A body without solid colliders has no child to take a layer from, so its own object's layer
    // stands in.
    proxy.layers = proxy.children.empty() ? MaskOf(LayerOf(body.GetGameObject())) : 0;
    for (const ColliderProxy* child : proxy.children) {
        relatives.push_back(Compose(toBody, ShapePose(*child->collider)));
        // Each collider weighs by its volume, as if all had one density. The floor keeps flat or
        // empty shapes from making the sum zero.
        const float share = std::max(Detail::Volume(*child->collider), 1e-9f);
        weighted += relatives.back().position * share;
        volume += share;
        proxy.layers |= MaskOf(child->layer);
    }
    // With volumes 1 and 3 at x = 0 and x = 4 the centre is (0 * 1 + 4 * 3) / 4 = 3; the children
    // then sit at -3 and 1 from it.
    proxy.centerOfMass = volume > 0 ? weighted / volume : Vector3{0, 0, 0};

    auto compound = std::make_unique<btCompoundShape>(true, int(proxy.children.size()));
    for (std::size_t i = 0; i < proxy.children.size(); ++i) {
        const Pose child{relatives[i].position - proxy.centerOfMass, relatives[i].rotation};
        compound->addChildShape(ToBullet(child), proxy.children[i]->solid.get());
        proxy.children[i]->childIndex = int(i);
    }
    // Stands for a body without colliders, whose empty compound has no extent to take an inertia
    // from.
    btVector3 inertia(1, 1, 1);
    if (!proxy.children.empty())
        compound->calculateLocalInertia(1, inertia);
    // Kept for a mass of 1, so that a change of mass only needs a multiplication in `ApplyFlags`.
    proxy.unitInertia = FromBullet(inertia);

    const btTransform pose = ToBullet(Compose(bodyPose, Pose{proxy.centerOfMass, NoRotation}));
    if (!proxy.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(body._mass, nullptr, compound.get(), inertia * body._mass);
        info.m_startWorldTransform = pose;
        info.m_friction = Friction;
        proxy.rigid = std::make_unique<btRigidBody>(info);
        proxy.rigid->setUserPointer(&proxy);
        proxy.rigid->setUserIndex(BodyObject);
        proxy.rigid->setFlags(proxy.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        proxy.rigid->setSleepingThresholds(0.1f, 0.2f);
        proxy.compound = std::move(compound);
        // Set the other way, so that the flags are applied in full.
        proxy.isKinematic = !body._isKinematic;
        // Added before the flags are applied, because `ApplyFlags` ends a toggle with `Readd`,
        // which first takes the body out of the world.
        AddObject(*proxy.rigid, true);
        ApplyFlags(proxy);
        // After `ApplyFlags`, which sets the velocity to zero on a toggle.
        if (!body._isKinematic) {
            proxy.rigid->setLinearVelocity(ToBullet(body._velocity));
            proxy.rigid->setAngularVelocity(ToBullet(body._angularVelocity));
        }
    } else {
        // The rigid body must point at the new compound before the move below frees the old one.
        proxy.rigid->setCollisionShape(compound.get());
        proxy.compound = std::move(compound);
        proxy.rigid->setWorldTransform(pose);
        proxy.rigid->setInterpolationWorldTransform(pose);
        Readd(proxy);
    }
    proxy.version = body.GetTransform().WorldVersion();
    proxy.isShapeStale = false;
    // `SyncBody` applies the flags right after this, which gives an existing rigid body the
    // inertia of its new shape.
    proxy.isFlagStale = true;
    // Tells joints that the centre of mass, and with it their frames in Bullet, may have changed.
    ++proxy.generation;
}

// Carries mass, gravity, frozen axes and the kinematic setting from the component to Bullet.
// Velocity, activation and pairs are touched only when the body turns from dynamic to kinematic or
// back, so changing the mass of a flying body does not stop it.
void PhysicsWorld::ApplyFlags(BodyProxy& proxy)
{
    RigidBody& body = *proxy.body;
    btRigidBody& rigid = *proxy.rigid;
    proxy.isFlagStale = false;
    const bool isToggled = body._isKinematic != proxy.isKinematic;
    proxy.isKinematic = body._isKinematic;
    if (proxy.isKinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        // No mass would make it static to Bullet, which then stops working out its velocity from its moves.
        rigid.setCollisionFlags((rigid.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        rigid.setMassProps(body._mass, ToBullet(proxy.unitInertia * body._mass));
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    // After the mass is set, because Bullet turns this acceleration into a force with the mass it
    // holds at that moment. The flag set in `BuildCompound` keeps Bullet from putting the world's
    // gravity in its place when the body is added again.
    rigid.setGravity(body._useGravity && !proxy.isKinematic ? ToBullet(Physics::Gravity) : btVector3(0, 0, 0));
    const Freeze freeze = body._constraints;
    // A factor of 0 cancels motion along that world axis: with `PositionY` frozen the factors are
    // (1, 0, 1).
    rigid.setLinearFactor(btVector3(Has(freeze, Freeze::PositionX) ? 0 : 1, Has(freeze, Freeze::PositionY) ? 0 : 1,
                                    Has(freeze, Freeze::PositionZ) ? 0 : 1));
    rigid.setAngularFactor(btVector3(Has(freeze, Freeze::RotationX) ? 0 : 1, Has(freeze, Freeze::RotationY) ? 0 : 1,
                                     Has(freeze, Freeze::RotationZ) ? 0 : 1));
    rigid.updateInertiaTensor();
    if (!isToggled)
        return;
    if (proxy.isKinematic) {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because the plain setter leaves an object alone whose deactivation is disabled,
        // as it is for a kinematic body.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.activate(true);
    }
    rigid.setLinearVelocity(btVector3(0, 0, 0));
    rigid.setAngularVelocity(btVector3(0, 0, 0));
    // The pose it has now is where a kinematic body's next move starts.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    // Whom it may meet has changed.
    Readd(proxy);
    // Joints are made only when a side is dynamic, so they must look at the body again.
    ++proxy.generation;
}

// Takes up what has piled up for one body: first a new compound, then the flags, then a pose set
// from outside. The flags need the rigid body and the inertia that the compound step leaves.
void PhysicsWorld::SyncBody(BodyProxy& proxy)
{
    if (proxy.isShapeStale)
        BuildCompound(proxy);
    if (proxy.isFlagStale)
        ApplyFlags(proxy);
    const Transform& transform = proxy.body->GetTransform();
    const unsigned version = transform.WorldVersion();
    // Equal as well after `BuildCompound` and `WriteBack`, which record the version they leave, so
    // a move made by the simulation does not come back as one made by hand.
    if (version == proxy.version)
        return;
    proxy.version = version;
    const btTransform pose = ToBullet(Compose(WorldPose(transform), Pose{proxy.centerOfMass, NoRotation}));
    btRigidBody& rigid = *proxy.rigid;
    // For a kinematic body only this pose changes. Bullet takes its velocity from the gap to the
    // interpolation pose, so setting both would make it push nothing along.
    rigid.setWorldTransform(pose);
    if (!proxy.isKinematic) {
        // Moved by hand: a dynamic body goes on from its new place.
        rigid.setInterpolationWorldTransform(pose);
        rigid.activate(true);
    }
    _world->updateSingleAabb(&rigid);
}

// Takes down the constraints on a body that is leaving. The frames taken when the joint was made
// stay, so a body that comes back is held in the same pose as before.
void PhysicsWorld::DropJoints(BodyProxy& body)
{
    for (Joint* joint : Roster<Joint>::Members()) {
        JointProxy& proxy = *joint->_proxy;
        if (proxy.bodyA != &body && proxy.bodyB != &body)
            continue;
        if (proxy.constraint)
            _world->removeConstraint(proxy.constraint.get());
        proxy.constraint.reset();
        proxy.bodyA = proxy.bodyB = nullptr;
        proxy.isStale = true;
    }
}

// Makes a joint's constraint again when either body was replaced, rebuilt or toggled, or when the
// joint itself changed. The joint frames are taken once and kept across such rebuilds, so a joint
// does not slowly take on the pose it has sagged into.
void PhysicsWorld::SyncJoint(JointProxy& proxy)
{
    Joint& joint = *proxy.joint;
    const Ref<RigidBody> owner = joint.Body();
    // A body without a rigid body counts as missing. Once it has one, the pointer differs from the
    // stored one and the joint is tried again.
    BodyProxy* a = owner && owner->_proxy && owner->_proxy->rigid ? owner->_proxy : nullptr;
    RigidBody* connected = joint._connectedBody.Get();
    BodyProxy* b = connected && connected->_proxy && connected->_proxy->rigid ? connected->_proxy : nullptr;
    if (b == a)
        b = nullptr;
    if (!proxy.isStale && a == proxy.bodyA && b == proxy.bodyB && (!a || a->generation == proxy.generationA) &&
        (!b || b->generation == proxy.generationB))
        return;

    // Out of Bullet's list first, then freed; the other way round the world would hold a pointer
    // to freed memory.
    if (proxy.constraint)
        _world->removeConstraint(proxy.constraint.get());
    proxy.constraint.reset();
    proxy.bodyA = a;
    proxy.bodyB = b;
    proxy.generationA = a ? a->generation : 0;
    proxy.generationB = b ? b->generation : 0;
    proxy.isStale = false;
    if (!a)
        return;

    // The joint holds the two in the pose they have when they are joined, kept relative to their objects.
    if (!proxy.isFramed || proxy.framedFor != connected) {
        const Transform& transform = owner->GetTransform();
        // The joint's frame in the owner's space; carried through the world, it gives the same
        // place as the connected object sees it, or as the world does when there is none.
        proxy.frameA = Detail::JointFrame(joint);
        const Pose world = Compose(WorldPose(transform), proxy.frameA);
        proxy.frameB = connected ? Compose(Invert(WorldPose(connected->GetTransform())), world) : world;
        proxy.framedFor = connected;
        proxy.isFramed = true;
    }

    // Two sides that the simulation cannot move need no constraint. If one turns dynamic,
    // `ApplyFlags` raises its generation and the joint comes back here.
    const bool isDynamicA = !a->isKinematic;
    const bool isDynamicB = b && !b->isKinematic;
    if (!isDynamicA && !isDynamicB)
        return;

    // The stored frame counts from the object's origin and Bullet's from the centre of mass: an
    // anchor at height 1 with the centre at 0.25 lies at 0.75.
    const btTransform inA = ToBullet(Pose{proxy.frameA.position - a->centerOfMass, proxy.frameA.rotation});
    btRigidBody& rigidB = b ? *b->rigid : btTypedConstraint::getFixedBody();
    const btTransform inB =
        b ? ToBullet(Pose{proxy.frameB.position - b->centerOfMass, proxy.frameB.rotation}) : ToBullet(proxy.frameB);

    proxy.constraint = Detail::MakeConstraint(joint, *a->rigid, rigidB, inA, inB);
    // The second argument turns off collisions between the two joined bodies, which usually
    // overlap at the joint.
    _world->addConstraint(proxy.constraint.get(), true);
    a->rigid->activate(true);
    if (b)
        b->rigid->activate(true);
}

// Picks the cheapest way to bring Bullet up to date, down to nothing at all when no change was
// marked and no watched transform moved.
void PhysicsWorld::Sync()
{
    // With 100 colliders, 25 moves still go one by one, as 25 * 4 is not above 100, while 26 lead
    // to a full walk.
    const std::size_t moved = Transform::Moved().size();
    // Finding the moved ones and putting them in order costs more, each, than a look at one in a walk of them all.
    if (_isChanged || _layerChanges != GameObject::LayerChanges() ||
        moved * MovedShareOfWalk > Roster<Collider>::Members().size())
        SyncAll();
    else if (moved > 0)
        SyncMoved();
}

void PhysicsWorld::SyncAll()
{
    // Every transform is read here, so none has moved since.
    Transform::ClearMoved();
    // Colliders first, as they choose their bodies and mark compounds stale; then bodies, which
    // build those compounds; then joints, which need finished rigid bodies and their generations.
    for (Collider* collider : Roster<Collider>::Members())
        SyncCollider(*collider->_proxy);
    for (RigidBody* body : Roster<RigidBody>::Members())
        SyncBody(*body->_proxy);
    // Colliders with objects of their own were already rebuilt for the new filter; this does the
    // same for bodies, including those without colliders.
    if (_isFilterStale) {
        for (RigidBody* body : Roster<RigidBody>::Members())
            Readd(*body->_proxy);
    }
    for (Joint* joint : Roster<Joint>::Members())
        SyncJoint(*joint->_proxy);
    // Cleared at the end, because `SyncCollider` reads the first two for each collider of the
    // walk.
    _isStructureStale = false;
    _isFilterStale = false;
    _isChanged = false;
    _layerChanges = GameObject::LayerChanges();
}

// The quick sync for a few moved transforms. It relies on nothing else having changed, which
// `Sync` checks, and so it can leave joints out: a mere move does not alter a body's generation.
void PhysicsWorld::SyncMoved()
{
    _movedColliders.clear();
    _movedBodies.clear();
    for (const Transform* transform : Transform::Moved()) {
        const auto found = _watched.find(transform);
        if (found == _watched.end())
            continue;
        _movedColliders.insert(_movedColliders.end(), found->second.colliders.begin(), found->second.colliders.end());
        _movedBodies.insert(_movedBodies.end(), found->second.bodies.begin(), found->second.bodies.end());
    }
    // After the loop above, which is still reading that list.
    Transform::ClearMoved();
    // In the rosters' order, as a whole sync goes, so that Bullet sees the same changes in the same order.
    std::sort(_movedColliders.begin(), _movedColliders.end(), [](const ColliderProxy* a, const ColliderProxy* b) {
        return a->collider->InstanceID() < b->collider->InstanceID();
    });
    std::sort(_movedBodies.begin(), _movedBodies.end(),
              [](const BodyProxy* a, const BodyProxy* b) { return a->body->InstanceID() < b->body->InstanceID(); });
    // `SyncCollider` raises this when it has to rebuild, and the code below then widens the sync.
    _isRebuilt = false;
    for (ColliderProxy* collider : _movedColliders)
        SyncCollider(*collider);
    if (!_isRebuilt) {
        for (BodyProxy* body : _movedBodies)
            SyncBody(*body);
        return;
    }
    // A collider that was rebuilt (its scale changed) leaves its bodies to be rebuilt, and their joints to join anew.
    for (RigidBody* body : Roster<RigidBody>::Members())
        SyncBody(*body->_proxy);
    for (Joint* joint : Roster<Joint>::Members())
        SyncJoint(*joint->_proxy);
}

// The fixed step

void PhysicsWorld::ApplyPushes(float seconds)
{
    for (RigidBody* body : Roster<RigidBody>::Members()) {
        BodyProxy& proxy = *body->_proxy;
        // The push is taken and cleared in one go, also for a kinematic body, so that pushes it
        // cannot follow do not pile up and burst out once it turns dynamic.
        const RigidBody::Push push = std::exchange(body->_push, {});
        if (proxy.isKinematic)
            continue;
        btRigidBody& rigid = *proxy.rigid;
        // Only a real push wakes a sleeping body; without this test each body would be kept awake
        // for good.
        if (push.velocity != Vector3{0, 0, 0} || push.torqueImpulse != Vector3{0, 0, 0} ||
            push.angularVelocity != Vector3{0, 0, 0}) {
            rigid.activate(true);
            // The inertia in world axes depends on the rotation, which the sync may just have
            // changed, and the torque below is divided by it.
            rigid.updateInertiaTensor();
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBullet(push.velocity) * rigid.getLinearFactor());
            const btVector3 spin =
                rigid.getInvInertiaTensorWorld() * ToBullet(push.torqueImpulse) + ToBullet(push.angularVelocity);
            rigid.setAngularVelocity(rigid.getAngularVelocity() + spin * rigid.getAngularFactor());
        }
        if (!rigid.isActive())
            continue;
        // Dividing keeps strong drag from turning the motion round. With a drag of 100 and a step
        // of 0.02 s a speed of 10 becomes 10 / 3, where 10 * (1 - 2) would give -10.
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1 + body->_drag * seconds));
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1 + body->_angularDrag * seconds));
    }
}

// Shortens a spin that is too fast and keeps its axis. `Step` calls it before the simulation,
// against pushes, and after it, against what collisions and joints added.
void PhysicsWorld::CapSpin()
{
    for (RigidBody* body : Roster<RigidBody>::Members()) {
        if (body->_proxy->isKinematic)
            continue;
        btRigidBody& rigid = *body->_proxy->rigid;
        const btScalar speed = rigid.getAngularVelocity().length();
        if (speed > RigidBody::MaxAngularSpeed)
            rigid.setAngularVelocity(rigid.getAngularVelocity() * (RigidBody::MaxAngularSpeed / speed));
    }
}

// Copies the poses of dynamic bodies that are awake to their transforms. Sleeping ones are left
// out, so their transforms do not count as moved.
void PhysicsWorld::WriteBack()
{
    _awake.clear();
    for (RigidBody* body : Roster<RigidBody>::Members()) {
        BodyProxy& proxy = *body->_proxy;
        // `order` is the place in the roster. It settles ties in depth, since the sort alone does
        // not keep equal elements in order.
        if (!proxy.isKinematic && proxy.rigid->isActive())
            _awake.push_back({Depth(body->GetTransform()), int(_awake.size()), &proxy});
    }
    // Parents first, so that placing a parent does not move a child that is already in place; the rest as they come.
    std::sort(_awake.begin(), _awake.end(), [](const Detail::AwakeBody& a, const Detail::AwakeBody& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
    });
    for (const Detail::AwakeBody& awake : _awake) {
        const Pose pose = FromBullet(awake.proxy->rigid->getWorldTransform());
        Transform& transform = awake.proxy->body->GetTransform();
        // Bullet's pose is that of the centre of mass. With the centre at (0, 1, 0) and an
        // unturned body at (0, 3, 0) the object goes to (0, 2, 0).
        transform.SetPosition(pose.position - pose.rotation * awake.proxy->centerOfMass);
        transform.SetRotation(pose.rotation);
    }
    // A second loop, because placing one transform can change the version of others below it. Read
    // too early, a version would make the next sync take the body for one moved by hand.
    for (const Detail::AwakeBody& awake : _awake)
        awake.proxy->version = awake.proxy->body->GetTransform().WorldVersion();
}

// Finds the collider behind a Bullet hit. For a body the index picks one of its children, whose
// order is that of the compound; an index out of range, such as -1, gives null.
ColliderProxy* PhysicsWorld::ColliderAt(const btCollisionObject& object, int childIndex) const
{
    if (object.getUserIndex() == ColliderObject)
        return static_cast<ColliderProxy*>(object.getUserPointer());
    if (object.getUserIndex() != BodyObject)
        return nullptr;
    const auto* body = static_cast<const BodyProxy*>(object.getUserPointer());
    return childIndex >= 0 && std::size_t(childIndex) < body->children.size() ? body->children[std::size_t(childIndex)]
                                                                              : nullptr;
}

// Spares the sweep of a solid whose layer meets no trigger at the moment.
bool PhysicsWorld::MayMeetTrigger(int layer) const
{
    for (int other = 0; other < 32; ++other) {
        if (_triggersOnLayer[std::size_t(other)] > 0 && LayersMeet(layer, other))
            return true;
    }
    return false;
}

// The rule for a single pair of colliders, stricter than `MayMeet`: at least one trigger, at least
// one body, not the same body, and exactly these two layers must meet.
bool PhysicsWorld::CanTouch(const ColliderProxy& a, const ColliderProxy& b) const
{
    return &a != &b && (a.isTrigger || b.isTrigger) && (a.body || b.body) && a.body != b.body &&
           LayersMeet(a.layer, b.layer);
}

void PhysicsWorld::Touch(ColliderProxy& a, ColliderProxy& b, TriggerContacts::Found& found) const
{
    if (CanTouch(a, b))
        found.Add(*a.collider, *b.collider);
}

// Finds trigger pairs along the way from a collider's last pose to its present one. The simulation
// sees only where things end up, so without this a thin trigger could be jumped over in one step.
void PhysicsWorld::Sweep(ColliderProxy& proxy, TriggerContacts::Found& touching)
{
    struct Callback final : btCollisionWorld::ConvexResultCallback {
        Callback(const PhysicsWorld& world, ColliderProxy& self, TriggerContacts::Found& touching)
            : world(world), self(self), touching(touching)
        {}

        // Only what could make a trigger pair with the swept collider is worth the cast.
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == BodyObject) {
                const auto* body = static_cast<const BodyProxy*>(object->getUserPointer());
                // A compound holds no triggers, so only a swept trigger can make a pair with it.
                return self.isTrigger && body != self.body && world.LayersMeetAny(self.layer, body->layers);
            }
            const auto* other = static_cast<const ColliderProxy*>(object->getUserPointer());
            return other != &self && world.CanTouch(self, *other);
        }

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override
        {
            // For a compound Bullet puts the child's index in the triangle index; a plain shape
            // has none.
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            if (ColliderProxy* other = world.ColliderAt(*result.m_hitCollisionObject, child))
                world.Touch(self, *other, touching);
            // Every hit along the way counts, not only the first, so the order of the casts does not matter.
            return m_closestHitFraction;
        }

        const PhysicsWorld& world;
        ColliderProxy& self;
        TriggerContacts::Found& touching;
    };

    Callback callback(*this, proxy, touching);
    // A trigger that moves with a body may meet anything; walking the tree of bounds is the quickest way to all.
    if (proxy.isTrigger && proxy.body) {
        // The callback turns away the unsuitable objects that this walk comes upon.
        _world->convexSweepTest(proxy.solid.get(), proxy.lastPose, proxy.pose, callback);
        return;
    }

    // Anything else meets triggers alone, or (a trigger that stands still in the world) what moves with a body:
    // a short list, taken before the sweeps. Each is tested against the sweep's bounds as the walk of the tree would
    // test it, so that the same ones are cast against.
    const LayerMask meets = _collides[std::size_t(proxy.layer)];
    const btTransform& from = proxy.lastPose;
    const btTransform& to = proxy.pose;
    // The bounds of the swept solid and its path, worked out as Bullet's own sweep does.
    btVector3 linear;
    btVector3 angular;
    // Taken over a time of 1, so `angular` is the whole turn of the sweep; the bounds below must
    // cover the solid through all of it.
    btTransformUtil::calculateVelocity(from, to, 1, linear, angular);
    btTransform rotation = btTransform::getIdentity();
    rotation.setRotation(from.getRotation());
    btVector3 castMin;
    btVector3 castMax;
    proxy.solid->calculateTemporalAabb(rotation, btVector3(0, 0, 0), angular, 1, castMin, castMax);
    const btVector3 path = to.getOrigin() - from.getOrigin();
    // A collider that only turned has no path. The zero direction makes the length 0 and leaves a
    // test of bounds around the spot.
    const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        // A huge number stands in for one divided by zero on an axis without movement, as the slab
        // test expects.
        inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
        signs[axis] = inverse[axis] < 0 ? 1 : 0;
    }
    const btScalar length = direction.dot(path);

    // Whatever the test along the path lets through overlaps the box around the whole sweep. The box is widened
    // beyond the rounding of that test, so that it only ever turns away what the test would.
    btVector3 low = from.getOrigin();
    btVector3 high = from.getOrigin();
    low.setMin(to.getOrigin());
    high.setMax(to.getOrigin());
    low += castMin;
    high += castMax;
    // The size of the largest coordinate decides the slack, because float rounding grows with
    // distance from the origin.
    const btVector3 lowSize = low.absolute();
    const btVector3 highSize = high.absolute();
    const btScalar slack =
        SweepSlack + std::max(lowSize[lowSize.maxAxis()], highSize[highSize.maxAxis()]) * SweepSlackShare;
    low -= btVector3(slack, slack, slack);
    high += btVector3(slack, slack, slack);

    const auto cast = [&](const Detail::SweepTarget& target) {
        // Growing the target by the solid's bounds lets the solid be tested as a point. A target
        // from 4 to 6 and a solid from -1 to 1 give 3 to 7, so a path from 0 to 5 enters at 3.
        const btVector3 bounds[2] = {target.min - castMax, target.max - castMin};
        btScalar enter = 1;
        if (!btRayAabb2(from.getOrigin(), inverse, signs, bounds, enter, 0, length) ||
            !callback.needsCollision(target.object->getBroadphaseHandle()))
            return;
        btCollisionWorld::objectQuerySingle(proxy.solid.get(), from, to, target.object,
                                            target.object->getCollisionShape(), target.object->getWorldTransform(),
                                            callback, 0);
    };
    // The cheap tests first: layers, a body on at least one side, and the box around the whole
    // sweep. What passes still faces the test along the path.
    const auto mayMeet = [&](const Detail::SweepTarget& target) {
        return (target.layers & meets) != 0 && (proxy.body || target.hasBody) && target.max.x() >= low.x() &&
               target.min.x() <= high.x() && target.max.y() >= low.y() && target.min.y() <= high.y() &&
               target.max.z() >= low.z() && target.min.z() <= high.z();
    };
    for (const Detail::SweepTarget& trigger : _sweepTriggers) {
        if ((!proxy.isTrigger || trigger.hasBody) && mayMeet(trigger))
            cast(trigger);
    }
    // Solids report nothing to each other, so bodies matter only to a swept trigger.
    if (proxy.isTrigger) {
        for (const Detail::SweepTarget& body : _sweepBodies) {
            if (mayMeet(body))
                cast(body);
        }
    }
}

// Copies the bounds of each trigger and body from the leaves of the broadphase's tree, the same
// bounds that a walk of the tree would test. They hold as long as nothing in Bullet moves, so they
// are taken once a step, just before the first sweep that may need them.
void PhysicsWorld::TakeSweepTargets()
{
    const auto take = [](std::vector<Detail::SweepTarget>& targets, btCollisionObject& object, LayerMask layers,
                         bool hasBody) {
        const auto* handle = static_cast<const btDbvtProxy*>(object.getBroadphaseHandle());
        if (handle && handle->leaf)
            targets.push_back({handle->leaf->volume.Mins(), handle->leaf->volume.Maxs(), &object, layers, hasBody});
    };
    _sweepTriggers.clear();
    _sweepBodies.clear();
    for (ColliderProxy* trigger : _triggers)
        take(_sweepTriggers, *trigger->object, MaskOf(trigger->layer), trigger->body != nullptr);
    for (RigidBody* body : Roster<RigidBody>::Members()) {
        if (body->_proxy->rigid)
            take(_sweepBodies, *body->_proxy->rigid, body->_proxy->layers, true);
    }
}

// Reads trigger pairs from the contacts that the last simulation step left. For a body the
// contact's index names the child, so the pair is one of colliders and not of whole bodies.
void PhysicsWorld::FindContacts(TriggerContacts::Found& touching)
{
    for (int i = 0, count = _dispatcher->getNumManifolds(); i < count; ++i) {
        const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(i);
        const btCollisionObject& object0 = *manifold.getBody0();
        const btCollisionObject& object1 = *manifold.getBody1();
        // Two sides that both push back hold no trigger.
        if (object0.hasContactResponse() && object1.hasContactResponse())
            continue;
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Bullet also keeps points that are merely close, within its margin; only a negative
            // distance is an overlap.
            if (point.getDistance() >= 0)
                continue;
            ColliderProxy* a = ColliderAt(object0, point.m_index0);
            ColliderProxy* b = ColliderAt(object1, point.m_index1);
            if (a && b)
                Touch(*a, *b, touching);
        }
    }
}

// One fixed step. The sweeps come before the simulation, while the poses of the last step and of
// this sync are both at hand, and add to the same set of pairs as the contacts found after it.
void PhysicsWorld::Step()
{
    const float seconds = Time::FixedDelta;
    Sync();
    ApplyPushes(seconds);
    CapSpin();

    TriggerContacts::Found touching;
    bool isTargetTaken = false;
    for (Collider* collider : Roster<Collider>::Members()) {
        ColliderProxy& proxy = *collider->_proxy;
        // Solids of a dynamic body are moved by the simulation and are not swept; triggers on such
        // a body are.
        const bool isDynamic = proxy.body && !proxy.body->isKinematic && !proxy.isTrigger;
        // Most have not moved at all, and a rotation is dear to take out of a matrix.
        bool isStill = false;
        // Equal poses skip the costly comparison. What it would say for a pose against itself is
        // worked out once and kept until the pose changes, so the outcome is the same as without
        // the shortcut.
        if (proxy.lastPose.getOrigin() == proxy.pose.getOrigin() &&
            proxy.lastPose.getBasis() == proxy.pose.getBasis()) {
            if (!proxy.isPoseNearItself)
                proxy.isPoseNearItself = IsNear(proxy.pose, proxy.pose);
            isStill = *proxy.isPoseNearItself;
        } else {
            isStill = IsNear(proxy.lastPose, proxy.pose);
        }
        if (!isDynamic && !isStill && (proxy.isTrigger || MayMeetTrigger(proxy.layer))) {
            // Nothing moves in Bullet while the sweeps are made, so what they may meet is taken once.
            if (!isTargetTaken) {
                TakeSweepTargets();
                isTargetTaken = true;
            }
            Sweep(proxy, touching);
        }
        // Updated for unswept colliders too, or a later sweep would start from a place left long
        // ago.
        proxy.lastPose = proxy.pose;
    }

    // With no substeps allowed Bullet advances by exactly this time in one go, without saving up
    // time or interpolating.
    _world->stepSimulation(seconds, 0, seconds);
    // Ends the single step for which `SyncCollider` woke the static colliders that moved.
    for (ColliderProxy* proxy : _awakeStatics) {
        proxy->object->setActivationState(ISLAND_SLEEPING);
        proxy->isAwake = false;
    }
    _awakeStatics.clear();
    // Before the poses are written back, so that the next step starts from a capped spin.
    CapSpin();
    WriteBack();
    FindContacts(touching);
    _contacts.Update(std::move(touching));
}

// Rays

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask)
{
    // Takes in moves made since the last step, so that a ray meets things where their transforms
    // are now.
    Sync();
    const float length = std::min(maxDistance, MaxRayLength);
    // Written as a negation so that a distance that is not a number is turned away too, along with
    // zero and negative ones.
    if (!(length > 0) || ray.direction == Vector3{0, 0, 0})
        return std::nullopt;

    struct Callback final : btCollisionWorld::RayResultCallback {
        Callback(const PhysicsWorld& world, Vector3 origin, LayerMask mask) : world(world), origin(origin), mask(mask)
        {}

        // A first choice by whole objects: a body passes if any of its layers is in the mask. The
        // exact collider is judged at the hit.
        bool needsCollision(btBroadphaseProxy* proxy) const override
        {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object->getUserIndex() == BodyObject)
                return (static_cast<const BodyProxy*>(object->getUserPointer())->layers & mask) != 0;
            const auto* collider = static_cast<const ColliderProxy*>(object->getUserPointer());
            return !collider->isTrigger && (MaskOf(collider->layer) & mask) != 0;
        }

        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool isNormalInWorldSpace) override
        {
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            ColliderProxy* collider = world.ColliderAt(*result.m_collisionObject, child);
            // A collider around the ray's origin is passed over, so a ray can start inside one and
            // still see what lies beyond. Returning the present fraction leaves the search as it
            // was.
            if (!collider || collider->isTrigger || (MaskOf(collider->layer) & mask) == 0 ||
                collider->collider->Contains(origin))
                return m_closestHitFraction;
            hit = collider;
            // Shortens the rest of the search to this distance, so later hits can only be nearer.
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            normal = isNormalInWorldSpace
                         ? result.m_hitNormalLocal
                         : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            return result.m_hitFraction;
        }

        const PhysicsWorld& world;
        Vector3 origin;
        LayerMask mask;
        ColliderProxy* hit = nullptr;
        btVector3 normal{0, 0, 0};
    };

    const Vector3 end = ray.PointAt(length);
    Callback callback(*this, ray.origin, mask);
    _world->rayTest(ToBullet(ray.origin), ToBullet(end), callback);
    if (!callback.hit)
        return std::nullopt;

    Collider& collider = *callback.hit->collider;
    RaycastHit hit;
    hit.collider = &collider;
    hit.rigidBody = callback.hit->body ? callback.hit->body->body : nullptr;
    // A hit on a part of a body reports the body's object, not the object that carries the
    // collider.
    hit.gameObject = hit.rigidBody ? &hit.rigidBody->GetGameObject() : &collider.GetGameObject();
    // The hit comes as a share of the ray that was cast: 0.25 of a length of 40 is a distance of
    // 10.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = ray.PointAt(hit.distance);
    hit.normal = Normalized(FromBullet(callback.normal));
    return hit;
}

} // namespace Engine
