#include "engine/physics/contact_events.h"

#include <algorithm>
#include <bit>

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/physics/area.h"
#include "engine/physics/contact.h"
#include "engine/physics/pose.h"

namespace engine {

// Box2D keeps a fixture's user data as an integer; the game's fixtures hold their Area.
Area* areaOf(b2Fixture* f) { return std::bit_cast<Area*>(f->GetUserData().pointer); }

namespace {

bool samePair(Area* a, Area* b, Area* c, Area* d) {
    return (a == c && b == d) || (a == d && b == c);
}

}  // namespace

bool ContactEvents::otherTouch(b2Contact* contact, Area* a, Area* b) {
    if (a->fixtureCount_ == 1 && b->fixtureCount_ == 1) return false;  // one pair only
    // The dynamic side's list is the short one (a static ground touches everything).
    b2Body* body = contact->GetFixtureA()->GetBody();
    if (body->GetType() == b2_staticBody) body = contact->GetFixtureB()->GetBody();
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (c != contact && c->IsTouching() &&
            samePair(areaOf(c->GetFixtureA()), areaOf(c->GetFixtureB()), a, b))
            return true;
    }
    return false;
}

ContactEvents::ContactEvents(const Project& project) : project_(project) {
    events_.reserve(kReserved);
}

bool ContactEvents::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Area* a = areaOf(fa);
    Area* b = areaOf(fb);
    if (!a || !b) return b2ContactFilter::ShouldCollide(fa, fb);
    int la = a->builtLayer_, lb = b->builtLayer_;
    if (la < 0 || la >= Project::kMaxLayers || lb < 0 || lb >= Project::kMaxLayers) return false;
    return (project_.collides[la] >> lb) & 1u;
}

void ContactEvents::BeginContact(b2Contact* contact) {
    Area* a = areaOf(contact->GetFixtureA());
    Area* b = areaOf(contact->GetFixtureB());
    if (!a || !b || otherTouch(contact, a, b)) return;
    Event e;
    e.a = a;
    e.b = b;
    e.kind = Kind::Begin;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    if (!e.trigger) {
        b2WorldManifold m;
        contact->GetWorldManifold(&m);
        int n = contact->GetManifold()->pointCount;
        b2Vec2 p(0, 0);
        for (int i = 0; i < n; ++i) p += m.points[i];
        if (n > 0) p *= 1.0f / static_cast<float>(n);
        e.normal = m.normal;
        e.point = p;
        e.velocityA = contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(p);
        e.velocityB = contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(p);
    }
    events_.push_back(e);
}

void ContactEvents::EndContact(b2Contact* contact) {
    Area* a = areaOf(contact->GetFixtureA());
    Area* b = areaOf(contact->GetFixtureB());
    if (!a || !b || otherTouch(contact, a, b)) return;
    if (!contact->GetFixtureA()->IsSensor() && !contact->GetFixtureB()->IsSensor()) return;
    Event e;
    e.a = a;
    e.b = b;
    e.kind = Kind::End;
    e.trigger = true;
    // Ended while its begin is being delivered, or before that begin's turn came (a
    // handler took one side out): the components that heard the begin, and only they,
    // hear the end. Which ones is known once that begin's delivery is over (deliver
    // fills it in).
    if (delivering_) {
        for (size_t i = next_ > 0 ? next_ - 1 : 0; i < events_.size(); ++i) {
            const Event& begin = events_[i];
            if (begin.kind == Kind::Begin && samePair(begin.a.get(), begin.b.get(), a, b)) {
                e.a = begin.a;
                e.b = begin.b;
                e.endsBegin = i;
                break;
            }
        }
    }
    events_.push_back(e);
}

bool ContactEvents::live(const Event& e) const {
    Area* a = e.a.get();
    Area* b = e.b.get();
    if (!a || !b || a->removed() || b->removed()) return false;
    return !a->gameObject().removed() && !b->gameObject().removed();
}

// A begin of the step reaches each side for as long as its own area is in the world: a
// handler that takes an area out (a shot that bursts on an enemy, an enemy killed by
// the first of two shots, a coin that removes itself) keeps the touch from that side
// only, whether its own delivery was under way or still to come. An end needs both
// sides still there.
bool ContactEvents::hears(const Event& e, Side side) const {
    if (e.kind == Kind::End) return live(e);
    Area* self = (side == kSideA ? e.a : e.b).get();
    Area* other = (side == kSideA ? e.b : e.a).get();
    if (!self || !other || self->removed() || self->gameObject().removed()) return false;
    return self->inWorld();
}

size_t ContactEvents::deliverTo(const Event& e, Side side) {
    // An end recorded outside a delivery (an object removed by code between steps) can
    // outlive the area it names.
    if (!hears(e, side)) return 0;
    // Index loop over a count taken first: handlers may add components.
    size_t count = (side == kSideA ? e.a : e.b)->gameObject().components().size();
    count = std::min(count, side == kSideA ? e.heardA : e.heardB);
    for (size_t i = 0; i < count; ++i) {
        if (!hears(e, side)) return i;
        Area& self = *(side == kSideA ? e.a : e.b);
        Area& other = *(side == kSideA ? e.b : e.a);
        const auto& components = self.gameObject().components();
        if (i >= components.size()) return i;
        Component& c = *components[i];
        if (!c.isActiveAndEnabled() || !c.started()) continue;
        if (e.kind == Kind::End) {
            c.onOverlapEnd(other);
        } else if (e.trigger) {
            c.onOverlapBegin(other);
        } else {
            b2Vec2 n = side == kSideA ? -e.normal : e.normal;
            b2Vec2 v = side == kSideA ? e.velocityA - e.velocityB : e.velocityB - e.velocityA;
            c.onContactBegin(Contact{self, other, fromB2(n), fromB2(e.point), fromB2(v)});
        }
    }
    return count;
}

void ContactEvents::deliver() {
    delivering_ = true;
    while (next_ < events_.size()) {
        // A copy: handlers may record more events and so move the buffer.
        const size_t index = next_++;
        Event e = events_[index];
        if (e.kind == Kind::End && !live(e)) continue;
        size_t heardA = deliverTo(e, kSideA);
        size_t heardB = deliverTo(e, kSideB);
        if (e.kind == Kind::Begin)
            for (size_t i = index + 1; i < events_.size(); ++i)
                if (events_[i].endsBegin == index) {
                    events_[i].heardA = heardA;
                    events_[i].heardB = heardB;
                }
    }
    events_.clear();
    next_ = 0;
    delivering_ = false;
}

}  // namespace engine
