/*
 * Leads from a touched collider through its hit box to the designated object's IDamageable, looked
 * up anew on each call; a missing link yields nullptr.
 */
#include "HitBox.h"

void HitBox::describe(platform::ComponentDescribe<HitBox>& d) {
    d.field("targetDamageable", &HitBox::targetDamageable);
}

IDamageable* HitBox::GetDamageable() const {
    platform::SceneObject* target = targetDamageable.get();
    return target ? target->getComponent<IDamageable>() : nullptr;
}

IDamageable* HitBox::DamageableOf(const platform::Collider2D& touched) {
    HitBox* box = touched.object().getComponent<HitBox>();
    return box ? box->GetDamageable() : nullptr;
}
