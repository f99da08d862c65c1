/*
 * Runs a blast on two timers set when it is enabled: one switches the damage area on, the other
 * removes the object. Contacts in between go through HitBox to find a damageable target.
 */
#include "Boom.h"

#include "HitBox.h"

using namespace platform;
using Tanglewick::EnumSets::HostilityIdentifier;

void Boom::describe(ComponentDescribe<Boom>& d) {
    // onEnable passes the two method names to invoke as strings, so the spellings must stay equal
    // in both places.
    d.field("lifeTime", &Boom::lifeTime)
        .field("delayTime", &Boom::delayTime)
        .field("damage", &Boom::damage)
        .field("boxCollider", &Boom::boxCollider)
        .method("DelayBoxCollider", &Boom::DelayBoxCollider)
        .method("LifeTime", &Boom::LifeTime);
}

void Boom::onEnable() {
    // Starts with the area off, whatever the template has, so nothing is hit before delayTime.
    if (BoxCollider2D* box = boxCollider.get()) box->setEnabled(false);
    else Log::error("Boom on " + object().name() + ": no boxCollider, so the blast has no area");
    invoke("DelayBoxCollider", delayTime);
    invoke("LifeTime", lifeTime);
}

void Boom::DelayBoxCollider() {
    if (BoxCollider2D* box = boxCollider.get()) box->setEnabled(true);
}

void Boom::LifeTime() {
    object().setActive(false);
    Engine::current().destroy(object());
}

void Boom::DeleteBullet() { object().setActive(false); }

void Boom::onTriggerEnter(Collider2D& other) {
    if (IDamageable* target = HitBox::DamageableOf(other)) DoDamage(*target, damage, kForce);
}

void Boom::DoDamage(IDamageable& damageable, int, float force) {
    if (damageable.GetHostility() != HostilityIdentifier::Hostile) return;
    damageable.DamageTaken(damage, force);
}
