/*
 * Fills a GameDatabase from JSON files, one readTable call per file. readTable fetches the bytes
 * from the given source, parses them and hands each array element to a row reader, which picks the
 * columns by name and returns a typed row. An error thrown anywhere along that path ends the whole
 * load, so a half-filled database is never returned. gameDatabase runs the load once over the
 * embedded files and keeps the result.
 */
#include "content/game_database.h"

#include <string>

#include "core/json_fields.h"
#include "core/embedded.h"

namespace db {

namespace {

// Appends to out instead of replacing it, which is what lets two files fill one table. An empty
// list is accepted and adds nothing.
template <typename Row, typename ReadRow>
void readTable(const FileSource& files, const char* path, std::vector<Row>& out, ReadRow readRow) {
  // The prefixed name serves the error messages only; the source is asked for the bare path. For
  // db/Fabrics.json a message speaks of data/db/Fabrics.json.
  std::string name = std::string("data/") + path;
  auto bytes = files(path);
  if (!bytes) throw DataError(name + ": file is missing");
  JsonTree doc = JsonTree::parse(*bytes, name);
  if (doc.kind(doc.root()) != JsonTree::Kind::Array) throw DataError(name + ": must be a list of rows");
  uint32_t count = doc.size(doc.root());
  // Counts the rows already there as well, so a second file read into the same table reserves room
  // for both.
  out.reserve(out.size() + count);
  for (uint32_t i = 0; i < count; ++i) {
    // Rows are numbered from 1 for messages: element 0 of the list is reported as row 1.
    Fields f(doc, doc.element(doc.root(), i), name, "row", static_cast<int32_t>(i + 1), false);
    out.push_back(readRow(f));
  }
}

// Fills the row by member name, so the order of these lines need not follow the struct. The
// readers that return a braced list do depend on it.
JobMasterRow jobMaster(const Fields& f) {
  JobMasterRow r;
  r.job_id = f.member<JobType>("job_id");
  r.job_name = f.text("job_name");
  r.strength = f.number("strength");
  r.intelligence = f.number("intelligence");
  r.creativity = f.number("creativity");
  r.speed = f.number("speed");
  r.fitness = f.number("fitness");
  r.coordination = f.number("coordination");
  r.fortune = f.number("fortune");
  r.must_unlock = f.flag("must_unlock");
  r.hp_growth = f.number("hp_growth");
  r.mp_growth = f.number("mp_growth");
  r.starting_mp = f.whole("starting_mp");
  r.starting_ap = f.whole("starting_ap");
  r.ai_only = f.flag("ai_only");
  return r;
}

// The values must stand in the order of the struct's members. Neighbours often share a type, so
// two swapped columns would still compile. A braced list is evaluated left to right, so the first
// bad cell in this order is the one that throws.
SkillMasterRow skillMaster(const Fields& f) {
  return {f.member<SkillType>("skill_id"), f.text("skill_name"), f.whole("default_value"), f.flag("weapon_skill"),
          f.flag("armor_skill")};
}

// The column is spelled must_aquire here and must_acquire in raceSkillDistro. Each spelling is a
// lookup key, so it can only change together with its file.
SkillDistroRow skillDistro(const Fields& f) {
  return {f.member<SkillType>("skill_id"), f.member<JobType>("job_id"), f.whole("max_power"), f.whole("cost"),
          f.whole("acquire_cost"), f.flag("must_aquire"), f.whole("level")};
}

RaceSkillDistroRow raceSkillDistro(const Fields& f) {
  return {f.member<SkillType>("skill_id"), f.member<MonsterType>("race_id"), f.whole("max_power"), f.whole("cost"),
          f.whole("acquire_cost"), f.flag("must_acquire")};
}

// Reads both material files, so a column added here is asked of the base rows and the additions
// alike.
MaterialMasterRow materialMaster(const Fields& f) {
  MaterialMasterRow r;
  r.name = f.text("name");
  r.type = f.member<MaterialType>("type");
  r.makeup = f.member<MakeUp>("makeup");
  r.hardness = f.number("hardness");
  r.durability = f.number("durability");
  r.density = f.number("density");
  r.rarity = f.number("rarity");
  r.worth = f.number("worth");
  r.sophistication = f.whole("sophistication");
  r.fragile = f.flag("fragile");
  r.isGem = f.flag("isGem");
  r.usedInArmor = f.flag("usedInArmor");
  r.usedInWeapons = f.flag("usedInWeapons");
  r.usedInShields = f.flag("usedInShields");
  r.usedInTreasure = f.flag("usedInTreasure");
  r.usedInAmmo = f.flag("usedInAmmo");
  r.usedInBlades = f.flag("usedInBlades");
  r.usedInGrips = f.flag("usedInGrips");
  r.usedInGuards = f.flag("usedInGuards");
  r.usedInLeatherAndHides = f.flag("usedInLeatherAndHides");
  r.authoredOnly = f.flag("authoredOnly");
  return r;
}

LeatherAndHidesRow leatherAndHides(const Fields& f) {
  LeatherAndHidesRow r;
  // A null cell means the row names no monster, and monster_type then keeps the default of its
  // struct.
  if (!f.isNull("monster_type")) r.monster_type = f.member<MonsterType>("monster_type");
  r.name = f.text("name");
  r.animal = f.flag("animal");
  r.id = f.whole("id");
  r.rarity = f.number("rarity");
  return r;
}

}  // namespace

// The tables do not depend on one another while loading, so their order is free, except for the
// two files that share MaterialMaster.
GameDatabase loadGameDatabase(const FileSource& files) {
  GameDatabase d;
  readTable(files, "db/AbilityDistro.json", d.AbilityDistro, [](const Fields& f) {
    return AbilityDistroRow{f.member<AbilityId>("ability_id"), f.member<JobType>("job_id"), f.whole("level")};
  });
  readTable(files, "db/AbilityMaster.json", d.AbilityMaster, [](const Fields& f) {
    return AbilityMasterRow{f.member<AbilityId>("ability_id"), f.text("ability_name")};
  });
  readTable(files, "db/ExperienceTable.json", d.ExperienceTable, [](const Fields& f) {
    return ExperienceRow{f.whole("level"), f.whole("experience_needed")};
  });
  readTable(files, "db/Fabrics.json", d.Fabrics, [](const Fields& f) {
    return FabricsRow{f.whole("id"), f.text("name"), f.number("rarity")};
  });
  readTable(files, "db/ItemRarity.json", d.ItemRarity, [](const Fields& f) {
    return ItemRarityRow{f.member<StackType>("id"), f.whole("id_type"), f.number("rarity"), f.whole("min_stack"),
                         f.whole("max_stack")};
  });
  readTable(files, "db/JobMaster.json", d.JobMaster, jobMaster);
  // race_id is a plain number here, like the race_id of RaceMaster. The race ability and race
  // skill tables have a column of the same name but read it as a MonsterType, so the two must not
  // be compared.
  readTable(files, "db/JobRaces.json", d.JobRaces, [](const Fields& f) {
    return JobRacesRow{f.member<JobType>("job_id"), f.whole("race_id")};
  });
  readTable(files, "db/JobRestrictedArmor.json", d.JobRestrictedArmor, [](const Fields& f) {
    return JobRestrictedArmorRow{f.member<JobType>("job_id"), f.member<ArmorType>("armor_type")};
  });
  readTable(files, "db/KeyItemDistro.json", d.KeyItemDistro, [](const Fields& f) {
    return KeyItemDistroRow{f.member<MonsterType>("monster_type"), f.whole("treasure_type")};
  });
  readTable(files, "db/KeyItemUnlockables.json", d.KeyItemUnlockables, [](const Fields& f) {
    return KeyItemUnlockablesRow{f.whole("id"), f.text("name"), f.number("drop_percentage")};
  });
  readTable(files, "db/LeatherAndHides.json", d.LeatherAndHides, leatherAndHides);
  readTable(files, "db/MaterialMaster.json", d.MaterialMaster, materialMaster);
  // Must follow the base file. Material lookups let the last row of a type win, so an addition
  // with the type of a base row replaces it; read the other way round, the base row would win.
  readTable(files, "db/MaterialAdditions.json", d.MaterialMaster, materialMaster);
  readTable(files, "db/MonsterGrowth.json", d.MonsterGrowth, [](const Fields& f) {
    return MonsterGrowthRow{f.member<MonsterType>("monster_id"), f.number("strength"), f.number("intelligence"),
                            f.number("creativity"),           f.number("speed"),    f.number("coordination"),
                            f.number("hp_growth")};
  });
  readTable(files, "db/RaceAbilityDistro.json", d.RaceAbilityDistro, [](const Fields& f) {
    return RaceAbilityDistroRow{f.member<AbilityId>("ability_id"), f.member<MonsterType>("race_id"), f.whole("level")};
  });
  readTable(files, "db/RaceMaster.json", d.RaceMaster, [](const Fields& f) {
    return RaceMasterRow{f.whole("race_id"), f.text("race_name"), f.member<MonsterType>("race_monster_type"),
                         f.flag("must_unlock")};
  });
  readTable(files, "db/RaceSkillDistro.json", d.RaceSkillDistro, raceSkillDistro);
  readTable(files, "db/SkillDistro.json", d.SkillDistro, skillDistro);
  readTable(files, "db/SkillMaster.json", d.SkillMaster, skillMaster);
  return d;
}

const GameDatabase& gameDatabase() {
  // Initialized once, even if several threads arrive together. If loading throws, the static stays
  // uninitialized and the next call tries again. Nothing changes the object afterwards, so
  // pointers to its rows stay valid while the program runs.
  static const GameDatabase kDatabase = loadGameDatabase(embeddedFile);
  return kDatabase;
}

}  // namespace db
