/*
 * Lists the saved state of an item by handing a visitor each stored name with a reference to its
 * member. The visitor decides what happens to the value, and the type of self is deduced, so one
 * list can serve both a constant item and one being filled. The strings, not the member names, tie
 * a value to its save, so a member can be renamed as long as its string stays. Base values and the
 * results worked out from them are both listed.
 */
#pragma once
// The saved fields of an item, by their stored names (part of the save
// format). The spoken name and other values worked out from these are not
// fields.
#include "items/item.h"

namespace items {

template <typename Visitor, typename Self>
void Item::fields(Visitor& v, Self& self) {
  v("id", self.id);
  // The two names are stored apart because calculateEffects puts effect words into identifiedName
  // alone, while name_ may carry the unidentified prefix.
  v("name_", self.name_);
  v("identifiedName", self.identifiedName);
  v("identified_", self.identified_);
  v("type", self.type);
  v("wearType", self.wearType);
  v("stackType", self.stackType);
  v("level", self.level);
  v("rarity", self.rarity);
  v("isMagic", self.isMagic);
  v("isPhantom", self.isPhantom);
  v("body", self.body);
  v("contains", self.contains);
  v("hp", self.hp);
  // The total is saved, and calculateMass adds to it, so running that on a loaded item needs mass
  // set to 0 first.
  v("mass", self.mass);
  v("size", self.size);
  v("goldContained", self.goldContained);
  v("baseDamage_", self.baseDamage_);
  v("damage", self.damage);
  v("baseAccuracy_", self.baseAccuracy_);
  v("accuracy", self.accuracy);
  v("baseWorth_", self.baseWorth_);
  v("worth_", self.worth_);
  v("speedPenalty", self.speedPenalty);
  v("attackFrequency", self.attackFrequency);
  v("percentageOfRoundTakenPerAttack", self.percentageOfRoundTakenPerAttack);
  v("baseBlockPercentage", self.baseBlockPercentage);
  v("baseDamageAfterBlock", self.baseDamageAfterBlock);
  v("element", self.element);
  v("parameters", self.parameters);
  v("useSkill", self.useSkill);
  v("requiredSkill", self.requiredSkill);
  v("usesAmmo", self.usesAmmo);
  v("ammoType", self.ammoType);
  v("thrownWeapon", self.thrownWeapon);
  v("additionalHandsUsedWhenHeld", self.additionalHandsUsedWhenHeld);
  v("isBodyWeapon", self.isBodyWeapon);
  v("bodyItem", self.bodyItem);
  v("sourcePart", self.sourcePart);
  v("corpseOwner", self.corpseOwner);
  v("remains", self.remains);
  v("equippedBy", self.equippedBy);
  v("inUse", self.inUse);
  v("inStack", self.inStack);
  v("stackable", self.stackable);
  v("fragile", self.fragile);
  v("isBroken", self.isBroken);
  v("perksApplied", self.perksApplied);
  v("perksHost", self.perksHost);
  v("seenOnGround", self.seenOnGround);
  v("floorGenerated", self.floorGenerated);
  v("alchemistMade", self.alchemistMade);
  // Belongs with identifiedName: calculateEffects removes these words from it before adding them
  // anew. Without the list a reloaded item would gain its effect words a second time.
  v("effectAdjectives", self.effectAdjectives);
  v("activateable", self.activateable);
  v("expendible", self.expendible);
  v("permanentlyLostWhenUsed", self.permanentlyLostWhenUsed);
  v("activatesWhenThrown", self.activatesWhenThrown);
  v("activatesOnPickUp", self.activatesOnPickUp);
  v("activatesWhenBought", self.activatesWhenBought);
  v("breaksMenu", self.breaksMenu);
  v("doesntRequireTarget", self.doesntRequireTarget);
  v("hasAdditionalMenus", self.hasAdditionalMenus);
  v("disposition", self.disposition);
  v("worksOn", self.worksOn);
  v("notSellable", self.notSellable);
  v("stationary", self.stationary);
  v("openable", self.openable);
  v("lockDifficulty", self.lockDifficulty);
  v("useSound", self.useSound);
  v("struckSound", self.struckSound);
  v("missSound", self.missSound);
}

}  // namespace items
