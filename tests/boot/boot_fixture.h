#pragma once
// The page as the boot finds it (every fixed element of the document), an
// optional scripted host that answers the commands the boot and the game
// send, and the lines the game says.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/boot.h"
#include "menus/modal_stack.h"
#include "boot/boot_slots.h"
#include "page/document.h"
#include "page/sim/document.h"
#include "page/sim/element_events.h"
#include "page/sim/fields.h"
#include "page/sim/keys.h"
#include "page/sim/sim.h"
#include "saves/edition.h"
#include "speech/speech_manager.h"
#include "support/sim_page.h"
#include "text/text.h"

class BootTest : public SimPageTest {
 protected:
  void SetUp() override {
    SimPageTest::SetUp();
    // The document's fixed elements, nested as the page has them.
    page::Element app = page::sim::addElement("app", "main");
    app.setAttribute("inert", "");
    page::Element offer = page::sim::addChildElement(app, "direct-touch-offer", "section");
    offer.setHidden(true);
    page::sim::addChildElement(offer, "direct-touch-about", "p");
    page::sim::addChildElement(offer, "direct-touch", "button");
    page::Element top = page::sim::addChildElement(app, "top", "header");
    page::sim::addChildElement(top, "intro", "p");
    page::sim::addChildElement(top, "start", "button");
    page::sim::addChildElement(top, "status", "p").setAttribute("role", "status");
    for (const char* box : {"show-view", "first-person"}) {
      page::Element option = page::sim::addChildElement(top, std::string(box) + "-option", "p");
      option.addClass("option");
      page::sim::addChildElement(option, box, "input").setAttribute("type", "checkbox");
    }
    page::sim::addChildElement(app, "live", "div");
    page::sim::addChildElement(app, "modal-root", "div");
    page::Element stage = page::sim::addChildElement(app, "stage", "div");
    page::Element wrap = page::sim::addChildElement(stage, "transcript-wrap", "div");
    page::sim::addChildElement(wrap, "transcript", "section").setAttribute("tabindex", "0");
    page::Element panel = page::sim::addChildElement(stage, "view-panel", "aside");
    panel.setHidden(true);
    page::sim::addChildElement(panel, "view", "canvas");
    page::sim::addChildElement(stage, "game-interface", "section").setHidden(true);
    speech::speechManager().onSpeak([this](const std::string& line) { said.push_back(line); });
    // The game the boot builds, as soon as it is built (its interface is
    // made right after), so that a test can fill its seams.
    boot::bootSlots().createGameInterface.fill([this](game::Game& g, boot::InterfaceQuestions) {
      built.push_back(&g);
      if (onBuilt) onBuilt(g);
    });
  }

  // The desktop host: storage and speech answer, everything recorded.
  void useHost(double latencyMs = 5) {
    page::sim::setHostTraits(page::hostTraitsFor("linux"));
    page::sim::setHost(
        [this](const std::string& command, const std::string& argsJson) -> page::HostReply {
          commands.push_back(command);
          calls.emplace_back(command, argsJson);
          nlohmann::json args = nlohmann::json::parse(argsJson);
          if (command == "speech_speak") spokenByHost.push_back(args.value("text", ""));
          auto failure = failures.find(command);
          if (failure != failures.end()) return {false, failure->second};
          auto answer = answers.find(command);
          if (answer != answers.end()) return {true, answer->second};
          if (command == "storage_load") return {true, "{}"};
          if (command == "speech_info") return {true, R"({"backend":"Speech Dispatcher","screenReader":false})"};
          if (command == "speech_speak")
            return {true, R"({"backend":"Speech Dispatcher","screenReader":false,"tracked":false})"};
          if (command == "speech_voices") return {true, "[]"};
          if (command == "speech_screen_reader_running" || command == "speech_is_speaking") return {true, "false"};
          return {true, "null"};
        },
        latencyMs);
  }

  bool heard(const std::string& line) const {
    for (const auto& l : said)
      if (l == line) return true;
    return false;
  }
  int count(const std::vector<std::string>& lines, const std::string& line) const {
    int n = 0;
    for (const auto& l : lines) n += l == line;
    return n;
  }
  bool console(const std::string& level, const std::string& prefix) const {
    for (const auto& l : page::sim::consoleLines())
      if (l.level == level && l.text.rfind(prefix, 0) == 0) return true;
    return false;
  }
  static std::string welcome() {
    return text::text("game.welcome", {{"title", std::string(saves::EDITION_TITLE)}, {"version", "2.0.78"}});
  }
  static page::sim::SimKey key(const char* code, const char* value, bool ctrl = false) {
    page::sim::SimKey k(code, value);
    k.ctrl = ctrl;
    return k;
  }
  game::Game* running() { return boot::bootPage().currentGame.get(); }
  // The element of that id in the document; failing the test when there is none.
  static page::Element element(const char* id) {
    std::optional<page::Element> e = page::getElementById(id);
    if (!e) throw std::logic_error(std::string("no element with the id ") + id);
    return *e;
  }
  // The paragraph of a view-flag check box.
  static page::Element optionOf(const char* box) { return *element(box).parent(); }
  // Opens a list modal that hears its keys and pad presses; the returned
  // function closes it.
  std::function<void()> openModal(std::vector<std::string>* heard = nullptr) {
    struct Listening : menus::ViewController {
      std::vector<std::string>* heard;
      explicit Listening(std::vector<std::string>* h) : heard(h) {}
      void onKey(menus::ModalKeyEvent& e) override {
        if (heard) heard->push_back(e.key);
      }
    };
    auto close = std::make_shared<std::function<void(int)>>();
    modalTask = menus::openModal<int>([close, heard](std::function<void(int)> c, menus::ModalControls) {
      *close = std::move(c);
      return std::make_shared<Listening>(heard);
    });
    return [close] { (*close)(0); };
  }
  core::Task<int> modalTask;
  // The argument records sent with a command, in order.
  std::vector<std::string> sent(const std::string& command) const {
    std::vector<std::string> out;
    for (const auto& [c, args] : calls)
      if (c == command) out.push_back(args);
    return out;
  }

  std::vector<std::string> said, commands, spokenByHost;
  std::vector<std::pair<std::string, std::string>> calls;
  std::map<std::string, std::string> failures, answers;  // command -> error text, result
  std::vector<game::Game*> built;
  std::function<void(game::Game&)> onBuilt;
};
