/*
 * Matches the bank's waves to recipes, renders them on several threads and then brings the folder
 * and the records file into line with the result. Workers draw job numbers from a shared atomic
 * counter and fill separate record slots, so only the error text needs a lock. Clean-up and
 * records come after the join and the error check: a failed render throws before old files are
 * removed or records rewritten.
 */
#include "sounds.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "codec.h"
#include "png.h"
#include "synth.h"

namespace soundmaker {
namespace {

using Json = nlohmann::ordered_json;

Json readJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return Json::parse(in);
}

// A recipe written as {"like": other, ...} takes the other's fields, with
// its own on top.
nlohmann::json resolve(const Json& recipes, const std::string& name, int depth = 0) {
  // Up to eight "like" links are followed; a circle such as a, b, a runs past that and throws
  // instead of recursing without end.
  if (depth > 8) throw std::runtime_error("recipe " + name + ": \"like\" goes round in a circle");
  auto it = recipes.find(name);
  if (it == recipes.end()) throw std::runtime_error("no recipe " + name);
  // The trip through text turns ordered_json into plain json, which sorts its keys, so the order
  // of fields in the recipe file does not reach the dump that renderRecipe takes its seed from.
  nlohmann::json own = nlohmann::json::parse(it->dump());
  if (!own.contains("like")) return own;
  nlohmann::json base = resolve(recipes, own["like"].get<std::string>(), depth + 1);
  // The merge is shallow: a recipe with its own "layers" replaces the whole inherited list.
  for (auto& [key, value] : own.items())
    if (key != "like") base[key] = value;
  return base;
}

struct Job {
  std::string wave;
  std::string file;  // ".wav" name from the bank
  nlohmann::json recipe;
  int take = 1;
};

}  // namespace

int renderSounds(const std::string& bankPath, const std::string& recipesPath, const std::string& folder,
                 const std::string& recordsPath) {
  Json bank = readJson(bankPath);
  Json recipes = readJson(recipesPath).at("sounds");
  std::vector<Job> jobs;
  for (const auto& [wave, file] : bank.at("waves").items()) {
    std::string name = wave;
    int take = 1;
    // A recipe under the full name wins. Otherwise "step-2" becomes take 2 of "step", split at the
    // last dash.
    if (!recipes.contains(name)) {
      auto dash = name.rfind('-');
      if (dash == std::string::npos || !recipes.contains(name.substr(0, dash))) continue;  // a wave left silent
      take = std::stoi(name.substr(dash + 1));
      name = name.substr(0, dash);
    }
    jobs.push_back({wave, file.get<std::string>(), resolve(recipes, name), take});
  }

  std::filesystem::create_directories(folder);
  // Sized before the threads start, so the vector never moves while they write to it.
  std::vector<Json> records(jobs.size());
  std::atomic<size_t> next{0};
  std::mutex errorLock;
  std::string error;
  auto worker = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      // An exception leaving a thread would end the program, so it is kept as text. The other jobs
      // still run, and the last error stored is the one reported.
      try {
        const Job& job = jobs[i];
        Pcm pcm{1, kRate, renderRecipe(job.recipe, job.take)};
        std::string stem = job.file.substr(0, job.file.size() - 4);
        writeFile(folder + "/" + stem + ".ogg", encodeOgg(pcm, static_cast<float>(job.recipe.value("quality", 0.1))));
        // The hash is taken over the rendered wave, not the Ogg bytes.
        records[i] = {{"sha1", sha1Hex(waveBytes(pcm))}, {"frames", pcm.frames()}, {"rate", pcm.rate}};
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> hold(errorLock);
        error = jobs[i].wave + ": " + e.what();
      }
    }
  };
  std::vector<std::thread> threads;
  // hardware_concurrency may return 0 when the number is unknown; one worker is started even then.
  unsigned count = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (!error.empty()) throw std::runtime_error(error);

  // Files of waves that no longer have a recipe must not linger.
  std::map<std::string, bool> wanted;
  // Whatever else lies in the folder is removed, so it must be used for this output alone.
  for (const auto& job : jobs) wanted[job.file.substr(0, job.file.size() - 4) + ".ogg"] = true;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (!wanted.count(entry.path().filename().string())) std::filesystem::remove(entry.path());

  std::string text = "{\n";
  for (size_t i = 0; i < jobs.size(); ++i)
    text += "  " + Json(jobs[i].file).dump() + ": " + records[i].dump() + (i + 1 < jobs.size() ? ",\n" : "\n");
  text += "}\n";
  // Rewritten only when it changes, so that nothing rebuilds for nothing.
  std::ifstream old(recordsPath);
  // A missing records file reads as empty text, which never equals the new text, so it gets
  // written.
  std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (before != text) {
    std::ofstream out(recordsPath);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + recordsPath);
  }
  return static_cast<int>(jobs.size());
}

}  // namespace soundmaker
