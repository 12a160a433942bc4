/*
 * Connects the hooks of actors::deathItems() to plain containers inside the test object, so that a
 * test can set a scene, run a killing and read where things ended up. SetUp installs the hooks
 * after the base fixture has done its own work. Tests make items with item() and set their flags
 * through of(), and the hooks find the same record again from the pointer they are given. The
 * ground, the packs and the party are shared by the hooks and the test, so what one writes the
 * other sees at once. Most hooks hold a pointer to the fixture and can be called only while it
 * lives.
 */
#pragma once
// The actor tests' fixture with the items that wounds and deaths leave
// standing in for the item module: a stand-in item is a small record held
// through the item pointer type (never read as an item), the ground at the
// party's cell and each actor's pack are lists, and the party is a list of
// heroes with a carrier.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/death_items.h"
#include "actors/remains.h"

// The flags are the answers the hooks give about an item. inUse starts as true, so that a call
// that clears it can be noticed.
struct StandInItem {
  std::string name;
  bool natural = false, phantom = false, broken = false, stack = false, spentAmmo = false, inUse = true;
  actors::LeftItem left;  // what it was made from, when the rules made it
  std::shared_ptr<actors::Actor> owner;
  std::shared_ptr<actors::Remains> remains;
};

class DeathTest : public ActorTest {
 protected:
  using ItemPtr = std::shared_ptr<items::Item>;

  void SetUp() override {
    ActorTest::SetUp();
    actors::DeathItems& d = actors::deathItems();
    d.isNaturalWeapon.set([this](const ItemPtr& i) { return of(i).natural; });
    d.isPhantom.set([this](const ItemPtr& i) { return of(i).phantom; });
    d.isBroken.set([this](const ItemPtr& i) { return of(i).broken; });
    d.isStack.set([this](const ItemPtr& i) { return of(i).stack; });
    d.isSpentAmmo.set([this](const ItemPtr& i) { return of(i).spentAmmo; });
    d.name.set([this](const ItemPtr& i) { return of(i).name; });
    // The owner is copied out of the description, as it can be changed or cleared later while the
    // description stays as it was made.
    d.makeLeftItem.set([this](const actors::LeftItem& left) {
      auto i = item(left.name);
      of(i).left = left;
      of(i).owner = left.corpseOwner;
      return i;
    });
    d.toGround.set([this](const ItemPtr& i) { ground.push_back(i); });
    d.onGround.set([this](const ItemPtr& i) { return has(ground, i); });
    // Goes through all the parts without stopping at the first match, so an item held by two hands
    // leaves both. Held and worn are cleared apart, each together with its flag.
    d.takeOff.set([](actors::Actor& a, const ItemPtr& i) {
      for (const auto& p : a.body) {
        if (p->equipped == i) p->equipped = nullptr, p->wielding = false;
        if (p->worn == i) p->worn = nullptr, p->wearing = false;
      }
    });
    // Hands out a copy of the list, so removing items from the pack does not disturb a caller
    // looping over the result. An actor without a pack gets an empty one.
    d.inventoryOf.set([this](const actors::Actor& a) { return packs[&a]; });
    d.removeFromInventory.set([this](actors::Actor& a, const ItemPtr& i) { drop(packs[&a], i); });
    d.setInUse.set([this](const ItemPtr& i, bool inUse) { of(i).inUse = inUse; });
    // Reaches only the packs of those in the party list at that moment. A foe's pack is not
    // touched.
    d.removeFromHeroes.set([this](const ItemPtr& i) {
      for (const auto& h : heroes) drop(packs[h.get()], i);
    });
    d.removeFromParty.set([this](const ItemPtr& i) { removedFromParty.push_back(i); });
    d.partyCarrier.set([this] { return carrier; });
    d.giveTo.set([this](actors::Actor& c, const ItemPtr& i) { packs[&c].push_back(i); });
    d.leaveParty.set([this](const std::shared_ptr<actors::Actor>& a) { drop(heroes, a); });
    d.heroes.set([this] { return heroes; });
    d.corpseOwner.set([this](const ItemPtr& i) { return of(i).owner; });
    d.setCorpseOwner.set([this](const ItemPtr& i, const std::shared_ptr<actors::Actor>& a) { of(i).owner = a; });
    d.isCorpse.set([this](const ItemPtr& i) { return of(i).left.type == ItemType::Corpse; });
    d.remains.set([this](const ItemPtr& i) { return of(i).remains; });
    d.setRemains.set([this](const ItemPtr& i, const std::shared_ptr<actors::Remains>& r) { of(i).remains = r; });
  }

  // A new stand-in item.
  ItemPtr item(const std::string& name) {
    auto record = std::make_shared<StandInItem>();
    record->name = name;
    records.push_back(record);
    // The pointer shares ownership of the record but carries its address under the item type. It
    // keeps the record alive and compares by address, which is all the hooks need.
    return ItemPtr(record, reinterpret_cast<items::Item*>(record.get()));
  }
  // Undoes the cast made in item(), so it may be given only pointers that came from there, and not
  // null.
  StandInItem& of(const ItemPtr& i) { return *reinterpret_cast<StandInItem*>(i.get()); }

  template <typename T>
  static bool has(const std::vector<T>& list, const T& x) {
    return std::find(list.begin(), list.end(), x) != list.end();
  }
  template <typename T>
  static void drop(std::vector<T>& list, const T& x) {
    // Takes out all entries equal to x and keeps the order of the rest. A value that is not in the
    // list changes nothing.
    list.erase(std::remove(list.begin(), list.end(), x), list.end());
  }

  std::vector<std::shared_ptr<StandInItem>> records;
  std::vector<ItemPtr> ground;
  std::map<const actors::Actor*, std::vector<ItemPtr>> packs;
  std::vector<std::shared_ptr<actors::Actor>> heroes;
  std::shared_ptr<actors::Actor> carrier;
  std::vector<ItemPtr> removedFromParty;
};
